#pragma once

#include "platform/system/Clock.h"

#include <chrono>

namespace zarn {

/// The machine's own clock: the local time of the system's time zone and a monotonic real-time count.
class SystemClock final : public Clock {
public:
    SystemClock();

    LocalDateTime now() const override;
    double realSeconds() const override;

private:
    std::chrono::steady_clock::time_point start_;
};

}  // namespace zarn
