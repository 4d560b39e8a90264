/*
 * Offsets a target around a stored rest pose until a countdown is spent, then restores the pose.
 * onEnable records the pose, Shake or content sets the countdown going, and onFrame does the
 * moving.
 */
#include "menus/intro/ObjectShaker.h"

#include "core/ui/InsideUnitSphere.h"
#include "platform/scene/Schema.h"
#include "platform/scene/World.h"
#include "platform/system/Random.h"

namespace zarn {

void ObjectShaker::describe(Schema<ObjectShaker>& s) {
    s.field("objTransform", &ObjectShaker::objTransform)
        .field("shake", &ObjectShaker::shake)
        .field("shakeAmount", &ObjectShaker::shakeAmount)
        .field("rotationAmount", &ObjectShaker::rotationAmount)
        .field("decreaseFactor", &ObjectShaker::decreaseFactor)
        .field("shakeEnabled", &ObjectShaker::shakeEnabled)
        .field("shakeRotationEnabled", &ObjectShaker::shakeRotationEnabled)
        .field("destroyAfter", &ObjectShaker::destroyAfter)
        .method("Shake", &ObjectShaker::Shake);
}

Transform& ObjectShaker::target() const {
    Object* o = objTransform.tryGet();
    return o ? o->transform() : transform();
}

void ObjectShaker::onEnable() {
    originalPos = target().localPosition();
    originalRotation = target().rotation();
    originalLocalRotation_ = target().localRotation();
}

// A call during a running shake replaces what is left of it rather than adding to it.
void ObjectShaker::Shake(float duration, float amount, float decrease) {
    shake = duration;
    shakeAmount = amount;
    decreaseFactor = decrease;
    shakeEnabled = true;
}

void ObjectShaker::onFrame() {
    if (!shakeEnabled) return;
    Transform& t = target();
    if (shake > 0.0f) {
        Random& random = effectsRandom();
        // Each offset starts from the rest position, not the last one, so the target cannot drift
        // away.
        t.setLocalPosition(originalPos + insideUnitSphere(random) * shakeAmount);
        if (shakeRotationEnabled) {
            t.setRotation(originalRotation);
            const float degrees = random.range(-rotationAmount, rotationAmount);
            transform().setRotation(transform().rotation() *
                                    glm::angleAxis(glm::radians(degrees), glm::vec3(0.0f, 0.0f, 1.0f)));
        }
        // A duration of 5 with a decrease of 2 lasts about 2.5 seconds.
        shake -= World::current().time().delta * decreaseFactor;
        return;
    }
    // Cleared so that the pose is restored once; later frames return at the top until the next
    // Shake.
    shakeEnabled = false;
    t.setLocalPosition(originalPos);
    t.setLocalRotation(originalLocalRotation_);
    if (destroyAfter) destroy(object());
}

}  // namespace zarn
