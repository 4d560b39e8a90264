/*
 * Recycles a plant of a scrolling layer: a timed routine compares its world x with the camera's
 * and moves it ahead once it is too far behind. Start measures the sprites, which the height
 * correction needs later, and subscribes to the layer above, whose wraps would otherwise carry the
 * plant along.
 */
#include "runner/level/PalmBehaviourScript.h"

#include <glm/gtc/constants.hpp>
#include <vector>

#include "core/ui/InsideUnitSphere.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/system/Random.h"
#include "runner/level/ParalaxBackgroundScript.h"
#include "runner/level/SceneryCamera.h"

namespace zarn {

void PalmBehaviourScript::describe(Schema<PalmBehaviourScript>& s) {
    s.field("tileWidth", &PalmBehaviourScript::tileWidth)
        .field("minScale", &PalmBehaviourScript::minScale)
        .field("maxScale", &PalmBehaviourScript::maxScale)
        .field("maxRandomY", &PalmBehaviourScript::maxRandomY)
        .method("OnParentResetView", &PalmBehaviourScript::OnParentResetView);
}

void PalmBehaviourScript::onStart() {
    SceneryCamera::take(cameraTransform, lastCameraX_);
    initSize = 0.0f;
    if (auto* own = object().get<SpriteRenderer>()) initSize += own->bounds().size().y;
    std::vector<SpriteRenderer*> all;
    object().getAllInChildren(all, true);
    for (auto* sprite : all) initSize += sprite->bounds().size().y;
    start("CheckIfReset", checkRoutine());
    if (Object* parent = object().parent())
        if (auto* layer = parent->getInParent<ParalaxBackgroundScript>())
            layer->onResetView.subscribe(this, [this](float xMove) { OnParentResetView(xMove); });
}

// The layer raises its event before it jumps. For a wrap of +20 the palm first steps back 20, and
// the layer's own move then brings it to where it was.
void PalmBehaviourScript::OnParentResetView(float xMove) {
    tmpVector3 = transform().position();
    tmpVector3.x -= xMove;
    transform().setPosition(tmpVector3);
}

Routine PalmBehaviourScript::checkRoutine() {
    for (;;) {
        co_await seconds(0.5f);
        CheckIfReset();
    }
}

void PalmBehaviourScript::CheckIfReset() {
    // The camera may not have been there at start, so each test tries again and leaves the palm
    // alone until there is one.
    if (!cameraTransform) SceneryCamera::take(cameraTransform, lastCameraX_);
    if (!cameraTransform) return;
    const float cameraX = SceneryCamera::x(cameraTransform);
    if (transform().position().x >= cameraX - tileWidth) return;
    Random& random = effectsRandom();
    const float s = random.range(minScale, maxScale);
    transform().setLocalScale(glm::vec3(s, s, 1.0f));
    // The half turn is added to the present rotation, so a second one restores the first facing.
    if (random.value() > 0.5f)
        transform().setLocalRotation(transform().localRotation() *
                                     glm::angleAxis(glm::pi<float>(), glm::vec3(0.0f, 1.0f, 0.0f)));
    if (maxRandomY <= 0.0f) {
        // Undo the last correction and make the new one, so the foot stays where the palm first stood.
        const float e = (initSize - s * initSize) * 0.5f;
        glm::vec3 p = transform().localPosition();
        // With `initSize` 4, a scale of 1.2 gives e = -0.4 and raises the palm 0.4. A following
        // scale of 0.8 gives e = 0.4 and moves it by -0.8, which leaves it 0.4 below its first
        // height.
        p.y += lastMove - e;
        transform().setLocalPosition(p);
        lastMove = e;
    }
    tmpVector3 = transform().position();
    tmpVector3.x = cameraX + random.range(tileWidth, 3.0f * tileWidth);
    transform().setPosition(tmpVector3);
}

}  // namespace zarn
