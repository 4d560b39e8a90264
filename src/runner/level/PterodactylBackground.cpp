/*
 * Moves one background flyer by the camera's travel and, once it has crossed its tile, sends it
 * back with a newly drawn place, size and speed.
 */
#include "runner/level/PterodactylBackground.h"

#include "core/ui/InsideUnitSphere.h"
#include "platform/animation/Animator.h"
#include "platform/system/Random.h"
#include "runner/level/SceneryCamera.h"

namespace zarn {

void PterodactylBackground::describe(Schema<PterodactylBackground>& s) {
    s.field("animationSpeed", &PterodactylBackground::animationSpeed)
        .field("tileWidth", &PterodactylBackground::tileWidth)
        .field("speed", &PterodactylBackground::speed)
        .field("minScale", &PterodactylBackground::minScale)
        .field("maxScale", &PterodactylBackground::maxScale);
}

void PterodactylBackground::onStart() {
    SceneryCamera::take(cameraTransform, lastCameraX);
    if (auto* animator = object().getInChildren<Animator>()) animator->speed = animationSpeed;
}

void PterodactylBackground::onFrame() {
    x_move = SceneryCamera::travel(cameraTransform, lastCameraX) * speed;
    transform().setPosition(transform().position() + glm::vec3(x_move, 0.0f, 0.0f));
    // The drift is applied in world space but the limit is tested on the local x, so a parent
    // carrying the object along brings it no nearer to the limit.
    if (transform().localPosition().x < tileWidth) return;
    Random& random = effectsRandom();
    // The factor multiplies the current speed, so changes build up: 2.0 may become 2.4, and the
    // next crossing then varies 2.4.
    speed *= random.range(0.8f, 1.2f);
    const float x = random.range(-3.5f * tileWidth, -0.5f * tileWidth);
    const float s = random.range(minScale, maxScale);
    const float y = random.range(0.0f, 3.0f);
    transform().setLocalPosition(glm::vec3(x, y, 0.0f));
    transform().setLocalScale(glm::vec3(s, s, 1.0f));
}

}  // namespace zarn
