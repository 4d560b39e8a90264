#pragma once

#include "platform/system/LocalDateTime.h"

namespace zarn {

/// Where the game reads the time of day and the passing of real time. The game and the playtest driver hand the
/// platform one of these, so that a scripted run sees the very same dates and durations every time.
class Clock {
public:
    virtual ~Clock() = default;

    /// The local date and time now.
    virtual LocalDateTime now() const = 0;
    /// Seconds of real time since the clock was made: never goes back, and ignores the game's time scale.
    virtual double realSeconds() const = 0;
};

}  // namespace zarn
