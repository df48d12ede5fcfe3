#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

// A date-time to the microsecond (QDateTime stops at the millisecond), as candle times arrive.
class PreciseDateTime {
public:
    PreciseDateTime() = default;
    PreciseDateTime(QDateTime dateTime, int extraMicroseconds = 0)
        : m_dateTime(std::move(dateTime))
        , m_extraMicroseconds(extraMicroseconds) {}

    // Accepts a date of year, month and day (YYYY-MM-DD, dashes optional), optionally followed
    // by "T" or one space and a time: hours, optional minutes, optional seconds (colons
    // optional), an optional fraction of seconds after "." or ",", and an optional zone, "Z",
    // "z" or a sign with two-digit hours and optional minutes. Without a zone the value is local
    // time; one that falls in a spring-forward gap of the local zone is the moment the clocks
    // show after the change (moved forward by the gap's length). With a zone it is converted to
    // UTC. Throws FormatError for anything else, also for a date or time that does not exist
    // (month 13, 25 o'clock) and for one that UTC carries out of the years 1 to 9999.
    [[nodiscard]] static PreciseDateTime parse(QStringView text);

    // ISO 8601 extended form with milliseconds, microseconds too when they are not zero, "Z" at
    // the end for UTC and no zone for local time. A local time read out of a gap is written as
    // it was given, so that it reads back to the same moment.
    [[nodiscard]] QString toIsoString() const;

    [[nodiscard]] const QDateTime& dateTime() const { return m_dateTime; }
    // The time of day as the text gave it: dateTime()'s, but for a local time moved out of a
    // daylight-saving gap, the hour and minute that were written.
    [[nodiscard]] QTime writtenTime() const {
        return m_writtenInGap ? m_writtenInGap->time() : m_dateTime.time();
    }
    // The microseconds beyond the millisecond of dateTime(), 0 to 999.
    [[nodiscard]] int extraMicroseconds() const { return m_extraMicroseconds; }

private:
    QDateTime m_dateTime;
    int m_extraMicroseconds = 0;
    // The wall-clock date and time as written (in a UTC QDateTime, which has no gaps) when they
    // fell in a gap of the local zone.
    std::optional<QDateTime> m_writtenInGap;
};
