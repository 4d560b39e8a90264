#pragma once

#include <vector>

#include "platform/animation/AnimatorController.h"
#include "platform/animation/Pose.h"

namespace zarn {

class AnimationTargets;

/// One layer of an Animator as it plays: the state it is in, the state (or frozen pose) it is fading from,
/// and the choice of the next transition. Times are in passes of a state: 0.5 is halfway through the first
/// pass, 2.5 halfway through the third of a looping state.
///
/// The current state is the one entered last, also while the cross-fade into it runs. The state fading out
/// goes on playing, and its events go on firing, until its weight is gone, so an event at the very end of a
/// clip fires even when a transition with an earlier exit time leaves it. A transition that interrupts a
/// cross-fade fades from the pose last shown.
class AnimatorLayer {
public:
    AnimatorLayer(const AnimatorController& controller, size_t index);

    /// Starts a state at once, `passes` into it, cancelling any cross-fade.
    void play(int state, double passes);
    /// Advances by `seconds` (already scaled by the animator's speed), adds the events passed, and takes at
    /// most one transition. Returns whether a state was entered.
    bool update(float seconds, std::vector<float>& parameters, std::vector<const ClipEvent*>& events);
    /// The layer's pose for this frame, settled (see AnimationTargets::settle).
    void sample(AnimationTargets& targets, const std::vector<float>& parameters, Pose& pose);

    int current() const { return current_.state; }
    double passes() const { return current_.passes; }
    bool fading() const { return fading_; }
    float weight = 1.0f;

private:
    using State = AnimatorController::State;
    using Transition = AnimatorController::Transition;
    struct Playback {
        int state = -1;
        double passes = 0.0;
        bool fresh = false;  ///< Just entered: events at its very start fire too.
    };

    void advance(Playback& p, float seconds, const std::vector<float>& parameters,
                 std::vector<const ClipEvent*>& events);
    const Transition* choose(const std::vector<float>& parameters, double before, double after) const;
    bool holds(const Transition& t, const std::vector<float>& parameters) const;
    bool exitReached(const Transition& t, double before, double after) const;
    void begin(const Transition& t, std::vector<float>& parameters);
    /// The weight of each motion of a blend for the parameter's value now.
    const std::vector<float>& blend(const State& s, const std::vector<float>& parameters) const;
    /// Seconds one pass of a state lasts at speed 1.
    double passLength(const State& s, const std::vector<float>& parameters) const;
    void add(const Playback& p, float weight, AnimationTargets& targets, const std::vector<float>& parameters,
             Pose& pose) const;

    const AnimatorController& controller_;
    const AnimatorController::Layer& layer_;
    Playback current_;
    Playback previous_;
    bool fading_ = false;
    bool frozen_ = false;  ///< Fading from frozenPose_ rather than from previous_.
    float fade_ = 0.0f;    ///< Seconds the cross-fade lasts, and how far it has come.
    float faded_ = 0.0f;
    Pose shown_;  ///< The pose of the last sample, frozen when a transition interrupts.
    Pose frozenPose_;
    mutable std::vector<float> weights_;
};

}  // namespace zarn
