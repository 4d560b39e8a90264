/*
 * Stretches the count-down clip to the wanted time through the player's speed, rewinds it at each
 * enabling and passes the clip's end event on to the dialog's EndTime.
 */
#include "runner/hud/ResurrectionClock.h"

#include <string>

#include "platform/animation/Animation.h"
#include "platform/animation/Animator.h"
#include "runner/hud/ResurrectionDialogScript.h"

namespace zarn {

void ResurrectionClock::describe(Schema<ResurrectionClock>& s) {
    s.field("timeClock", &ResurrectionClock::timeClock).method("AnimatorEndTime", &ResurrectionClock::AnimatorEndTime);
}

void ResurrectionClock::setSpeed() {
    // With timeClock 5 the speed is 0.2, so a 1 s clip takes 5 s; zero or less gives speed 1
    // instead of a division by zero.
    if (auto* player = object().get<AnimationPlayer>()) player->speed = timeClock > 0.0f ? 1.0f / timeClock : 1.0f;
}

void ResurrectionClock::onStart() {
    controller = Ref<ResurrectionDialogScript>(object().getInParent<ResurrectionDialogScript>());
    setSpeed();
}

void ResurrectionClock::onEnable() {
    // Every showing counts down the whole time again.
    setSpeed();
    if (auto* animator = object().get<Animator>()) {
        if (const std::string state = animator->currentState(); !state.empty()) animator->play(state, 0, 0.0f);
    } else if (auto* animation = object().get<Animation>())
        animation->play();
}

void ResurrectionClock::AnimatorEndTime() {
    // Looks the dialog up again when onStart has not found it or it is gone.
    if (!controller.tryGet())
        controller = Ref<ResurrectionDialogScript>(object().getInParent<ResurrectionDialogScript>());
    if (ResurrectionDialogScript* dialog = controller.tryGet()) dialog->EndTime();
}

}  // namespace zarn
