/*
 * Builds a RunOptions from named text variables, starting from the struct's defaults, so that an
 * unset or malformed variable leaves its option at the default.
 */
#include "core/settings/run_options.h"

using namespace Qt::StringLiterals;

RunOptions RunOptions::fromEnvironment() {
    return load([](const char* name) { return qEnvironmentVariable(name); });
}

RunOptions RunOptions::load(const std::function<QString(const char*)>& env) {
    RunOptions options;
    // Only the exact text 1 turns a flag on; "true" or "yes" leaves it off.
    options.exitAfterFirstFrame = env("ZOLVEK_EXIT_AFTER_FIRST_FRAME") == u"1"_s;
    options.reportBoardTiming = env("ZOLVEK_REPORT_BOARD_TIMING") == u"1"_s;
    bool ok = false;
    // Anything but a positive whole number keeps the product's period.
    if (const int period = env("ZOLVEK_REFRESH_PERIOD_MS").toInt(&ok); ok && period > 0)
        options.refreshPeriod = std::chrono::milliseconds(period);
    return options;
}
