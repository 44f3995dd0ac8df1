// SPDX-FileCopyrightText: 2026 The Kelvora team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the start-up probes share: the moment the first frame is painted and
// the peak memory at that moment, printed as one line for bench/run.sh.

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <unistd.h>

namespace kelvora::bench {

inline long long unixNanoseconds() {
    timespec ts{};
    clock_gettime(CLOCK_REALTIME, &ts);
    return static_cast<long long>(ts.tv_sec) * 1000000000LL + ts.tv_nsec;
}

// Milliseconds since this process started, from its start time in
// /proc/self/stat (clock ticks after boot) and the time since boot.
inline double msSinceProcessStart() {
    std::ifstream statFile("/proc/self/stat");
    std::string stat((std::istreambuf_iterator<char>(statFile)), std::istreambuf_iterator<char>());
    // The command name may hold spaces; the fields after it do not.
    std::istringstream rest(stat.substr(stat.rfind(')') + 2));
    std::string field;
    unsigned long long startTicks = 0;
    for (int i = 3; i <= 22 && rest >> field; ++i)
        if (i == 22) startTicks = std::stoull(field);
    timespec boot{};
    clock_gettime(CLOCK_BOOTTIME, &boot);
    const double sinceBootMs = boot.tv_sec * 1000.0 + boot.tv_nsec / 1e6;
    return sinceBootMs - startTicks * 1000.0 / sysconf(_SC_CLK_TCK);
}

// Watches a widget for its first paint. Once that paint has been handled
// and the frame handed to the display, prints the time and the peak
// resident size and quits the application.
class FirstPaint : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            // Runs when the event loop is next free: after this paint and
            // the flush that follows it.
            QTimer::singleShot(0, this, [] {
                const long long paintedAt = unixNanoseconds();
                const double sinceStart = msSinceProcessStart();
                rusage usage{};
                getrusage(RUSAGE_SELF, &usage);
                std::printf("first_paint_unix_ns=%lld since_start_ms=%.1f maxrss_kb=%ld\n", paintedAt, sinceStart,
                            usage.ru_maxrss);
                std::fflush(stdout);
                QCoreApplication::exit(0);
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool seen_ = false;
};

inline bool hasFlag(int argc, char** argv, const std::string& flag) {
    for (int i = 1; i < argc; ++i)
        if (argv[i] == flag) return true;
    return false;
}

// With "--stay" a probe keeps its window open until it is closed or killed,
// so its idle cost can be measured.
inline bool stayOpen(int argc, char** argv) { return hasFlag(argc, argv, "--stay"); }

}  // namespace kelvora::bench
