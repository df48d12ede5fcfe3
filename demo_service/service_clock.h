#pragma once

#include <QDateTime>
#include <QElapsedTimer>

#include <optional>

// The service's notion of now. It starts at a given moment (or the real time) and runs with
// the real time, unless frozen; the control path can move it forward. A fixed start and a
// frozen clock make every answer reproducible.
class ServiceClock {
public:
    ServiceClock(std::optional<QDateTime> start, bool frozen);

    [[nodiscard]] QDateTime now() const;
    // Whole minutes since the Unix epoch: prices change from one minute to the next.
    [[nodiscard]] qint64 currentMinute() const;

    void advance(qint64 seconds);

    [[nodiscard]] static qint64 minuteOf(const QDateTime& time);
    [[nodiscard]] static QDateTime startOfMinute(qint64 minute);

private:
    QDateTime m_start;
    bool m_frozen;
    QElapsedTimer m_running;
    qint64 m_advancedMs = 0;
};
