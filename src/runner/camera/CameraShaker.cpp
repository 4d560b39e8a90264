/*
 * Moves camTransform to random points around the local position noted in onEnable until the shake
 * time runs out, then puts it back there. Shake and StopShake arrive as messages and control one
 * named routine, which reads the shared fields at each step.
 */
#include "runner/camera/CameraShaker.h"

#include "core/state/GameManagerScript.h"
#include "core/ui/InsideUnitSphere.h"
#include "platform/scene/World.h"

namespace zarn {

namespace {
constexpr const char* routineName = "MakeShake";
}

void CameraShaker::describe(Schema<CameraShaker>& s) {
    s.field("camTransform", &CameraShaker::camTransform)
        .field("shakeAmount", &CameraShaker::shakeAmount)
        .field("decreaseFactor", &CameraShaker::decreaseFactor)
        .method("Shake", &CameraShaker::Shake)
        .method("StopShake", &CameraShaker::StopShake);
}

void CameraShaker::onEnable() {
    if (Object* cam = camTransform.tryGet()) originalPos = cam->transform().localPosition();
}

void CameraShaker::Shake(float duration, float amount, float decrease) {
    shake = duration;
    shakeAmount = amount;
    decreaseFactor = decrease;
    makeShake = true;
    const GameManagerScript* manager = GameManagerScript::Instance();
    // The fields are set even when the setting is off; only the routine is held back.
    if (manager && manager->settings.CameraShakeEnabled) start(routineName, MakeShake());
}

void CameraShaker::StopShake() {
    stop(routineName);
    makeShake = false;
}

Routine CameraShaker::MakeShake() {
    if (!makeShake) co_return;
    while (shake > 0.0f) {
        const double noted = World::current().time().realTime;
        co_await seconds(stepSeconds);
        if (Object* cam = camTransform.tryGet())
            cam->transform().setLocalPosition(originalPos + insideUnitSphere(effectsRandom()) * shakeAmount);
        // The wait is game time but the run-out is real time: at normal game speed a 0.5 s shake
        // takes about 10 steps with a factor of 1 and about 5 with a factor of 2.
        shake -= static_cast<float>(World::current().time().realTime - noted) * decreaseFactor;
    }
    if (Object* cam = camTransform.tryGet()) cam->transform().setLocalPosition(originalPos);
    makeShake = false;
}

}  // namespace zarn
