/*
 * Jitters an object around a rest pose recorded once at creation, one random offset per step, and
 * puts it back at the end. Shake, or creation with shakeEnabled set, starts a single named routine
 * that sleeps, checks the flag and what is left of `shake`, then moves the object. BackToBasePos
 * reaches that routine only through shakeEnabled.
 */
#include "core/ui/ObjectLevelShaker.h"

#include "core/ui/InsideUnitSphere.h"
#include "platform/scene/World.h"
#include "platform/system/Random.h"

namespace zarn {

namespace {
constexpr const char* routineName = "shaking";
}

void ObjectLevelShaker::describe(Schema<ObjectLevelShaker>& s) {
    s.field("shake", &ObjectLevelShaker::shake)
        .field("shakeAmount", &ObjectLevelShaker::shakeAmount)
        .field("rotationAmount", &ObjectLevelShaker::rotationAmount)
        .field("decreaseFactor", &ObjectLevelShaker::decreaseFactor)
        .field("shakeEnabled", &ObjectLevelShaker::shakeEnabled)
        .field("shakeRotationEnabled", &ObjectLevelShaker::shakeRotationEnabled)
        .field("destroyAfter", &ObjectLevelShaker::destroyAfter)
        .method("Shake", &ObjectLevelShaker::Shake)
        .method("BackToBasePos", &ObjectLevelShaker::BackToBasePos);
}

void ObjectLevelShaker::onCreate() {
    originalPos = transform().localPosition();
    originalRotation = transform().rotation();
    if (shakeEnabled) start(routineName, shaking());
}

void ObjectLevelShaker::Shake(float shake_, float shakeAmount_, float rotationAmount_, float decreaseFactor_) {
    shake = shake_;
    shakeAmount = shakeAmount_;
    rotationAmount = rotationAmount_;
    decreaseFactor = decreaseFactor_;
    shakeEnabled = true;
    // Two routines at once would run `shake` down twice as fast.
    stop(routineName);
    start(routineName, shaking());
}

void ObjectLevelShaker::BackToBasePos() {
    shakeAmount = 0.0f;
    rotationAmount = 0.0f;
    decreaseFactor = 0.0f;
    shakeEnabled = false;
    rest();
}

Routine ObjectLevelShaker::shaking() {
    for (;;) {
        co_await seconds(stepInterval);
        // Taken after BackToBasePos, which clears the flag but leaves the routine asleep;
        // returning here skips the destroyAfter step.
        if (!shakeEnabled) co_return;
        // With shake 2 and decreaseFactor 1, frames of 1/60 s give about 120 jitters, frames of
        // 1/30 s about 60.
        if (shake <= 0.0f) break;
        Random& random = effectsRandom();
        // Offset from the rest position, not the current one, so jitters never add up to a drift.
        transform().setLocalPosition(originalPos + insideUnitSphere(random) * shakeAmount);
        if (shakeRotationEnabled) {
            const float tilt = random.range(-rotationAmount, rotationAmount);
            transform().setRotation(originalRotation * glm::angleAxis(glm::radians(tilt), glm::vec3(0, 0, 1)));
        }
        // The frame's real step, not the step interval: how long a shake lasts follows the frame rate.
        shake -= World::current().time().unscaledDelta * decreaseFactor;
    }
    shakeEnabled = false;
    rest();
    if (destroyAfter) destroy(object());
}

void ObjectLevelShaker::rest() {
    transform().setLocalPosition(originalPos);
    transform().setRotation(originalRotation);
}

}  // namespace zarn
