#pragma once

namespace zarn {

/// What the run rules of the hero record tell the runner scene's run controller, which implements it beside
/// being a component. The record finds it in the active scene by type; outside the runner scene there is none
/// and the calls are skipped.
class IRunListener {
public:
    virtual ~IRunListener() = default;

    /// A progress bar is full: the level's end comes.
    virtual void RunBarFilledUp() = 0;
    /// The run bar emptied in a chase or escape level.
    virtual void ChasingEnd() = 0;
    /// Tough skin absorbed a hit.
    virtual void ToughSkinEffect() = 0;
    /// Life ran out: the run ends after `delay` seconds, with blood when `isBlood`.
    virtual void GameOver(float delay, bool isBlood) = 0;
};

}  // namespace zarn
