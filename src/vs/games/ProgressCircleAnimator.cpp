/*
 * Plays one ring through its animator and passes the outcome to the quick-tap game above it. Each
 * enable takes over the game's loading speed, resets the ring and starts "Loading". From there
 * either a tap arrives as Clicked and ends in ClosePoint, or the clip's end event leads to
 * EndTime.
 */
#include "vs/games/ProgressCircleAnimator.h"

#include <glm/gtc/quaternion.hpp>

#include "core/CoreServices.h"
#include "core/sound/SoundNames.h"
#include "core/state/GameManagerScript.h"
#include "platform/physics/Collider.h"
#include "platform/system/SystemServices.h"
#include "vs/games/GameQuickTap.h"

namespace zarn {

namespace {
// The search starts at the parent and the nearest game wins; without one the ring still plays but
// reports nothing.
GameQuickTap* gameAbove(Object& object) {
    for (Object* o = object.parent(); o; o = o->parent())
        if (auto* game = o->get<GameQuickTap>()) return game;
    return nullptr;
}
glm::quat turnedBy(float degrees) { return glm::angleAxis(glm::radians(degrees), glm::vec3(0.0f, 0.0f, 1.0f)); }
}  // namespace

void ProgressCircleAnimator::describe(Schema<ProgressCircleAnimator>& s) {
    s.field("speed", &ProgressCircleAnimator::speed);
    s.method("Reset", &ProgressCircleAnimator::Reset)
        .method("StartProgress", &ProgressCircleAnimator::StartProgress)
        .method("Clicked", &ProgressCircleAnimator::Clicked)
        .method("AnimatorFullProgress", &ProgressCircleAnimator::AnimatorFullProgress);
}

void ProgressCircleAnimator::onEnable() {
    if (!controller) controller = gameAbove(object());
    if (!anim) anim = object().get<Animator>();
    if (controller) speed = controller->GetLoadingSpeed();
    Reset();
    StartProgress();
}

void ProgressCircleAnimator::Reset() {
    transform().setLocalRotation(turnedBy(0.0f));
    if (anim) anim->play("Idle");
}

void ProgressCircleAnimator::StartProgress() {
    // Clicked switches the collider off, so a slot used in an earlier round would not take taps
    // without this.
    if (auto* collider = object().get<Collider>()) collider->setEnabled(true);
    if (!anim) return;
    anim->speed = speed;
    anim->play("Loading");
}

void ProgressCircleAnimator::Clicked() {
    // Read before "PawAttack" is played: afterwards the animator's time would no longer be that of
    // the loading.
    const float t = anim ? anim->normalizedTime(0) : 0.0f;
    if (auto* collider = object().get<Collider>()) collider->setEnabled(false);
    // Whole degrees from 0 to 359.
    const int degrees = CoreServices::current().system.gameRandom.range(0, 360);
    transform().setLocalRotation(turnedBy(static_cast<float>(degrees)));
    if (anim) {
        // The loading speed must not carry over to the paw strike, which plays at its normal pace.
        anim->speed = 1.0f;
        anim->play("PawAttack");
    }
    if (GameManagerScript* manager = GameManagerScript::Instance())
        manager->PlaySoundEffect(SoundNames::VSGameQuickTap);
    // Comes last, since the last ring's call ends the round and hides the game.
    if (controller) controller->ClosePoint(t);
}

void ProgressCircleAnimator::AnimatorFullProgress() {
    if (controller) controller->EndTime();
}

}  // namespace zarn
