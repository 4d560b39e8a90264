#pragma once

#include <memory>
#include <vector>

#include "platform/animation/AnimationTargets.h"
#include "platform/animation/AnimationUpdate.h"
#include "platform/scene/Component.h"

namespace zarn {

struct ClipEvent;

/// What Animator and Animation share: a place in the animation system's step while enabled, a clock, a
/// speed, the targets their clips move, and the firing of clip events.
class AnimationPlayer : public Component {
public:
    ~AnimationPlayer() override;

    /// Runs the player for a frame of `seconds` on its own clock (AnimationSystem picks the clock).
    virtual void animate(float seconds) = 0;

    float speed = 1.0f;  ///< Playback rate; 0 holds the pose, below 0 counts as 0.
    AnimationUpdate updateMode = AnimationUpdate::Normal;

protected:
    template <class T>
    static void describePlayer(Schema<T>& s) {
        s.field("speed", &AnimationPlayer::speed).field("updateMode", &AnimationPlayer::updateMode);
    }

    void onEnable() override;
    void onDisable() override;

    /// The object's targets, found on first use.
    AnimationTargets& targets();
    /// Calls each event's method on the components of the object, in order. A method that throws is logged
    /// with the object's path, and the next event still fires.
    void fire(const std::vector<const ClipEvent*>& events);

private:
    std::unique_ptr<AnimationTargets> targets_;
};

}  // namespace zarn
