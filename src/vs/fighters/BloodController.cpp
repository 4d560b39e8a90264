/*
 * Gives a blow that landed its blood: one call draws a splash, turns it, restarts its clip and
 * picks its sound, keeping nothing for the next call.
 */
#include "vs/fighters/BloodController.h"

#include <glm/gtc/quaternion.hpp>

#include "core/CoreServices.h"
#include "core/state/GameManagerScript.h"
#include "platform/animation/Animator.h"
#include "platform/scene/Schema.h"
#include "platform/system/SystemServices.h"

namespace zarn {

void BloodController::describe(Schema<BloodController>& s) {
    s.field("bloodArray", &BloodController::bloodArray).method("showRandomBlood", &BloodController::showRandomBlood);
}

void BloodController::showRandomBlood() {
    // An empty list leaves no index to draw. The upper end of range is left out: three splashes
    // give 0, 1 or 2.
    if (bloodArray.empty()) return;
    auto& random = CoreServices::current().system.gameRandom;
    Object* splash = bloodArray[static_cast<size_t>(random.range(0, static_cast<int>(bloodArray.size())))].tryGet();
    if (!splash) return;
    const int degrees = random.range(0, 360);
    // The angle (0 to 359) replaces the splash's earlier one, so turns do not add up.
    splash->transform().setLocalEulerAngles(glm::vec3(0.0f, 0.0f, static_cast<float>(degrees)));
    if (Animator* anim = splash->get<Animator>()) anim->play("show");
    // Without a game manager the splash is still seen, only silent.
    GameManagerScript* manager = GameManagerScript::Instance();
    if (!manager) return;
    if (splash->name() == "blood_2")
        manager->PlaySoundEffect(SoundNames::ClawSound_1);
    else
        manager->PlayRandomBloodSound();
}

}  // namespace zarn
