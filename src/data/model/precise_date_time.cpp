#include "data/model/precise_date_time.h"

#include "utils/json/format_error.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

PreciseDateTime PreciseDateTime::parse(QStringView text) {
    static const QRegularExpression grammar(
        uR"(^([0-9]{4})-?([0-9]{2})-?([0-9]{2}))"
        uR"((?:[T ]([0-9]{2})(?::?([0-9]{2})(?::?([0-9]{2})(?:[.,]([0-9]+))?)?)?)"
        uR"(([zZ]|([+-])([0-9]{2})(?::?([0-9]{2}))?)?)?$)"_s);
    const auto refuse = [&] {
        throw FormatError(u"not a date-time: \""_s + text.toString() + u'"');
    };
    const QRegularExpressionMatch match = grammar.match(text);
    if (!match.hasMatch())
        refuse();

    const auto number = [&](int group) { return match.capturedView(group).toInt(); };
    const QDate date(number(1), number(2), number(3));
    const int hours = number(4);
    const int minutes = number(5);
    const int seconds = number(6);
    // Digits beyond the microsecond are dropped.
    const QString fraction = match.captured(7).left(6).leftJustified(6, u'0');
    const int micros = fraction.toInt();
    const QTime time(hours, minutes, seconds, micros / 1000);
    if (!date.isValid() || !time.isValid())
        refuse();

    if (match.capturedView(8).isEmpty()) {
        const QDateTime local(date, time, Qt::LocalTime);
        if (local.isValid())
            return {local, micros % 1000};
        // Qt 6.4 makes a wall-clock time in a spring-forward gap invalid. Such a time never
        // happened: read it with the offset in force before the change, which lands the gap's
        // length later on the clocks after it.
        const QDateTime written(date, time, Qt::UTC);
        const int offsetBefore = QDateTime(date.addDays(-1), time, Qt::LocalTime).offsetFromUtc();
        const QDateTime moved = written.addSecs(-offsetBefore).toLocalTime();
        if (!moved.isValid())
            refuse();
        PreciseDateTime result(moved, micros % 1000);
        result.m_writtenInGap = written;
        return result;
    }
    int offsetSeconds = 0;
    if (!match.capturedView(9).isEmpty()) {
        const int offsetHours = number(10);
        const int offsetMinutes = number(11);
        if (offsetHours > 23 || offsetMinutes > 59)
            refuse();
        offsetSeconds = (offsetHours * 60 + offsetMinutes) * 60;
        if (match.capturedView(9) == u"-")
            offsetSeconds = -offsetSeconds;
    }
    const QDateTime utc = QDateTime(date, time, Qt::UTC).addSecs(-offsetSeconds);
    // The zone may carry it out of the four-digit years that toIsoString() writes.
    if (utc.date().year() < 1 || utc.date().year() > 9999)
        refuse();
    return {utc, micros % 1000};
}

QString PreciseDateTime::toIsoString() const {
    QString text = m_writtenInGap.value_or(m_dateTime).toString(u"yyyy-MM-ddTHH:mm:ss.zzz"_s);
    if (m_extraMicroseconds != 0)
        text += QString::number(m_extraMicroseconds).rightJustified(3, u'0');
    if (m_dateTime.timeSpec() == Qt::UTC)
        text += u'Z';
    return text;
}
