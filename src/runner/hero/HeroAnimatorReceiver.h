#pragma once

#include "platform/scene/Component.h"

namespace zarn {

class PlatformerCharacter2D;

/// Sits on a loaded hero body, which carries the animator and so hears the clips' events, and hands them on to
/// the hero's motor on the root.
class HeroAnimatorReceiver final : public Component {
public:
    static void describe(Schema<HeroAnimatorReceiver>& s);

    Ref<PlatformerCharacter2D> controller;  ///< The scene's motor, found when the receiver is created.

    void AnimatorStepSound();
    void AnimatorStepSwampSound();
    void AnimatorRoarSound();
    void setIsAttack(int value);
    /// The feet touch down.
    void landEffect();

private:
    void onCreate() override;
};

}  // namespace zarn
