/*
 * Moves a background figure each frame by the camera's travel times its speed, while a routine
 * begun at start re-places it once it has gone too far. The move is made in world space and the
 * distance test in local space.
 */
#include "runner/level/VekkBackgroundScript.h"

#include <cmath>
#include <glm/gtc/constants.hpp>

#include "core/ui/InsideUnitSphere.h"
#include "platform/system/Random.h"
#include "runner/level/SceneryCamera.h"

namespace zarn {

void VekkBackgroundScript::describe(Schema<VekkBackgroundScript>& s) {
    s.field("tileWidth", &VekkBackgroundScript::tileWidth)
        .field("speed", &VekkBackgroundScript::speed)
        .field("minScale", &VekkBackgroundScript::minScale)
        .field("maxScale", &VekkBackgroundScript::maxScale);
}

void VekkBackgroundScript::onStart() {
    SceneryCamera::take(cameraTransform, lastCameraX);
    start("checkIfReset", checkRoutine());
}

void VekkBackgroundScript::onFrame() {
    x_move = SceneryCamera::travel(cameraTransform, lastCameraX) * speed;
    transform().setPosition(transform().position() + glm::vec3(x_move, 0.0f, 0.0f));
}

Routine VekkBackgroundScript::checkRoutine() {
    for (;;) {
        co_await seconds(0.3f);
        checkIfReset();
    }
}

void VekkBackgroundScript::checkIfReset() {
    // Either side of the parent counts. The new x stays within this limit: with a tile width of 10
    // the limit is 20 and the new x lies from 10 to 20.
    if (std::abs(transform().localPosition().x) <= 2.0f * tileWidth) return;
    Random& random = effectsRandom();
    const float x = random.range(tileWidth, 2.0f * tileWidth);
    const float s = random.range(minScale, maxScale);
    const bool turned = random.range(0, 2) == 1;
    transform().setLocalPosition(glm::vec3(x, -2.7f, 0.0f));
    transform().setLocalScale(glm::vec3(s, s, 1.0f));
    // The unturned case must be written too, or an earlier half turn would stay.
    transform().setRotation(turned ? glm::angleAxis(glm::pi<float>(), glm::vec3(0.0f, 1.0f, 0.0f))
                                   : glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

}  // namespace zarn
