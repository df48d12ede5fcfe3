/*
 * Gives the length of a move rule's window, and reduces a rule's pause and state to one status,
 * where the first match wins.
 */
#include "data/alerts/alert_rule.h"

std::chrono::minutes windowLength(AlertWindow window) {
    switch (window) {
    case AlertWindow::oneHour:
        return std::chrono::hours(1);
    case AlertWindow::oneDay:
        break;
    }
    return std::chrono::hours(24);
}

AlertStatus statusOf(const AlertRule& rule) {
    if (rule.paused)
        return AlertStatus::paused;
    if (rule.state.rowMissing)
        return AlertStatus::rowMissing;
    // Move rules keep no armed side, so one that has just fired still shows as armed.
    if (!rule.isLineRule())
        return AlertStatus::armed;
    if (!rule.state.armed)
        return AlertStatus::waitingForPrice;
    return *rule.state.armed ? AlertStatus::armed : AlertStatus::waitingForReturn;
}
