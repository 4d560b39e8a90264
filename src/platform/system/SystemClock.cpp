/*
 * Serves two separate clocks: the system clock converted to local calendar fields for dates, and a
 * steady clock counted from construction for elapsed time, which setting the system's date does
 * not move.
 */
#include "platform/system/SystemClock.h"

#include <ctime>

namespace zarn {

SystemClock::SystemClock() : start_(std::chrono::steady_clock::now()) {}

LocalDateTime SystemClock::now() const {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    const auto sinceSecond = now - std::chrono::system_clock::from_time_t(seconds);
    const auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(sinceSecond).count();
    // tm counts years from 1900 and months from 0, so 125 and 0 become 2025 and 1.
    return LocalDateTime::fromFields(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                                     local.tm_sec, static_cast<int>(millis));
}

double SystemClock::realSeconds() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
}

}  // namespace zarn
