/*
 * Slides a background object along x by the camera's travel times `speed`, and from a timed
 * routine moves it ahead again once it has drifted out of its stretch. Start takes the camera's x
 * before any frame runs, because each frame measures travel from the stored value. The two halves
 * share only the transform.
 */
#include "runner/level/MountainScript.h"

#include "core/ui/InsideUnitSphere.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/system/Random.h"
#include "runner/level/SceneryCamera.h"

namespace zarn {

void MountainScript::describe(Schema<MountainScript>& s) {
    s.field("speed", &MountainScript::speed)
        .field("tileWidth", &MountainScript::tileWidth)
        .field("Mountain", &MountainScript::Mountain)
        .field("colors", &MountainScript::colors);
}

void MountainScript::onStart() {
    SceneryCamera::take(cameraTransform, lastCameraX);
    start("checkIfReset", checkRoutine());
}

void MountainScript::onFrame() {
    const float d = SceneryCamera::travel(cameraTransform, lastCameraX);
    transform().setPosition(transform().position() + glm::vec3(d * speed, 0.0f, 0.0f));
}

Routine MountainScript::checkRoutine() {
    for (;;) {
        co_await seconds(0.3f);
        checkIfReset();
    }
}

void MountainScript::checkIfReset() {
    const float x = transform().localPosition().x;
    // With a tileWidth of 10, x = -10 is already out while x = 20 is still in. Re-entry lands
    // between 10 and 20, so the next test leaves it alone.
    if (x > -tileWidth && x <= 2.0f * tileWidth) return;
    // Scenery draws from the effects' stream: what the background looks like never changes the run's draws.
    Random& random = effectsRandom();
    transform().setLocalPosition(glm::vec3(random.range(tileWidth, 2.0f * tileWidth), 0.0f, 0.0f));
    if (colors.empty()) return;
    // The index relies on the integer range leaving out its upper end, and on the empty list
    // having returned above.
    const Color tint = colors[static_cast<size_t>(random.range(0, static_cast<int>(colors.size())))];
    if (Mountain)
        if (auto* sprite = Mountain->getInChildren<SpriteRenderer>(true)) sprite->color = tint;
}

}  // namespace zarn
