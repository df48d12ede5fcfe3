/*
 * Computes the time on each call as the start moment, plus the run time since construction unless
 * frozen, plus all advances, which also move a frozen clock.
 */
#include "service_clock.h"

ServiceClock::ServiceClock(std::optional<QDateTime> start, bool frozen)
    : m_start(start ? start->toUTC() : QDateTime::currentDateTimeUtc())
    , m_frozen(frozen) {
    m_running.start();
}

QDateTime ServiceClock::now() const {
    const qint64 runMs = m_frozen ? 0 : m_running.elapsed();
    return m_start.addMSecs(runMs + m_advancedMs);
}

qint64 ServiceClock::currentMinute() const {
    return minuteOf(now());
}

void ServiceClock::advance(qint64 seconds) {
    m_advancedMs += seconds * 1000;
}

// At -1 ms this gives -(60000 / 60000) = -1, where plain division would give 0.
qint64 ServiceClock::minuteOf(const QDateTime& time) {
    const qint64 ms = time.toMSecsSinceEpoch();
    // Floor, also before 1970.
    return ms >= 0 ? ms / 60'000 : -((-ms + 59'999) / 60'000);
}

QDateTime ServiceClock::startOfMinute(qint64 minute) {
    return QDateTime::fromMSecsSinceEpoch(minute * 60'000, Qt::UTC);
}
