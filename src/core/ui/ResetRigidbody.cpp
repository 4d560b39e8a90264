/*
 * Records the local pose in onCreate() and writes it back in every onEnable().
 */
#include "core/ui/ResetRigidbody.h"

#include "platform/physics/Rigidbody.h"

namespace zarn {

void ResetRigidbody::onCreate() {
    initPosition = transform().localPosition();
    initRotation = transform().localEulerAngles();
}

void ResetRigidbody::onEnable() {
    transform().setLocalPosition(initPosition);
    transform().setLocalEulerAngles(initRotation);
    if (auto* body = object().get<Rigidbody>()) {
        // Moving the transform does not stop the body, so spin and speed are cleared separately.
        body->setAngularVelocity(0.0f);
        body->setVelocity(glm::vec2(0.0f));
    }
}

}  // namespace zarn
