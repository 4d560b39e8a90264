#pragma once

namespace zarn {

/// The clock of the run being played, as the mission tracker reads it. The runner scene's controller implements
/// it; the tracker finds it in the active scene by type, and where there is none no run is being played.
class IRunClock {
public:
    virtual ~IRunClock() = default;

    /// Seconds of scaled game time since the run began, less the time spent in battles.
    virtual float RunClockTime() const = 0;
    /// The hero is running: the run has started and has not ended (won, lost, or waiting for a resurrection).
    virtual bool IsRunGoing() const = 0;
};

}  // namespace zarn
