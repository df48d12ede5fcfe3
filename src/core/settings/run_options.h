#pragma once

#include <QString>

#include <chrono>
#include <functional>

// What a run may change about the program's timings and its exit, for start-up measurements,
// soak runs and tests that start the whole program. Read once at start; the product keeps the
// defaults.
struct RunOptions {
    static constexpr std::chrono::milliseconds productRefreshPeriod{60000};
    static constexpr std::chrono::milliseconds productSplashDelay{3000};

    // ZOLVEK_EXIT_AFTER_FIRST_FRAME=1: print the start-up time at the first drawn frame, quit.
    bool exitAfterFirstFrame = false;
    // ZOLVEK_REPORT_BOARD_TIMING=1: print the time from the board route opening to the first
    // frame that shows its rows, quit.
    bool reportBoardTiming = false;
    // ZOLVEK_REFRESH_PERIOD_MS: the board's and the chart's refresh period.
    std::chrono::milliseconds refreshPeriod = productRefreshPeriod;
    // zolvek --hidden (the session's autostart entry): the window stays hidden while a tray
    // item can be shown; without one it shows as always.
    bool hidden = false;
    // Not from the environment: tests that start the program many times shorten the splash.
    std::chrono::milliseconds splashDelay = productSplashDelay;

    [[nodiscard]] static RunOptions fromEnvironment();
    // The same from an explicit source, for tests.
    [[nodiscard]] static RunOptions load(const std::function<QString(const char*)>& env);
};
