/*
 * Reads the main camera's world x and turns its change between two calls into a travel for
 * scenery.
 */
#include "runner/level/SceneryCamera.h"

#include "platform/render/Camera.h"

namespace zarn {

bool SceneryCamera::take(Ref<Object>& camera, float& lastX) {
    Camera* main = Camera::main();
    if (!main) return false;
    camera = main->object().self();
    lastX = main->transform().position().x;
    return true;
}

float SceneryCamera::travel(Ref<Object>& camera, float& lastX) {
    if (!camera) {
        take(camera, lastX);
        return 0.0f;
    }
    const float now = camera->transform().position().x;
    // Old less new: a camera going from 10 to 12 gives -2. `lastX` then moves to 12, or the same
    // travel would count again.
    const float d = lastX - now;
    lastX = now;
    return d;
}

float SceneryCamera::x(const Ref<Object>& camera) { return camera ? camera->transform().position().x : 0.0f; }

}  // namespace zarn
