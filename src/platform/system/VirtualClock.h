#pragma once

#include "platform/system/Clock.h"

namespace zarn {

/// A clock that stands still until it is told to move: it starts at a fixed local date and time and advances only
/// through `advance`, for playtests and tests that need the same dates on every run.
class VirtualClock final : public Clock {
public:
    explicit VirtualClock(LocalDateTime start) : start_(start) {}

    LocalDateTime now() const override;
    double realSeconds() const override { return elapsed_; }

    /// Moves both the date and the real-time count forward by `seconds` (ignored unless positive).
    void advance(double seconds);

private:
    LocalDateTime start_;
    double elapsed_ = 0;
};

}  // namespace zarn
