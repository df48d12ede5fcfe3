#pragma once

#include <QByteArray>
#include <QList>
#include <QtGlobal>

#include <cstdio>
#include <ctime>
#include <unistd.h>

namespace ProcessClock {

// Milliseconds since the kernel created this process, from /proc (start time in clock ticks
// since boot against the boot-time clock now); -1 when /proc cannot be read. Header-only, so
// that the bare program of the start-up benchmark measures the same way without linking Zolvek.
inline qint64 msSinceProcessStart() {
    FILE* stat = std::fopen("/proc/self/stat", "r");
    if (!stat)
        return -1;
    char buffer[1024] = {};
    const size_t read = std::fread(buffer, 1, sizeof buffer - 1, stat);
    std::fclose(stat);
    // Field 22 (starttime) follows the command name, which ends at the last ')'.
    const QByteArray line(buffer, qsizetype(read));
    const auto fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 20)
        return -1;
    const qint64 startTicks = fields.at(19).toLongLong();
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    const qint64 nowMs = qint64(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
    return nowMs - startTicks * 1000 / sysconf(_SC_CLK_TCK);
}

// The line a program prints at its first drawn frame when asked to measure its start, in the
// form benchmarks/startup_ratio.py reads from Zolvek and from the bare program alike.
inline void printFirstFrameLine(qint64 msSinceMain) {
    std::printf("first_frame_ms_main=%lld first_frame_ms_proc=%lld\n",
                static_cast<long long>(msSinceMain), static_cast<long long>(msSinceProcessStart()));
    std::fflush(stdout);
}

} // namespace ProcessClock
