/*
 * Shrinks a pickup frame by frame and recycles it, looking its handle up again after each wait, so
 * a pickup destroyed meanwhile simply ends the routine.
 */
#include "runner/pickups/ScaleToZero.h"

#include <glm/glm.hpp>

#include "core/ui/ObjectPoolExtensions.h"
#include "platform/scene/World.h"

namespace zarn {

namespace {

glm::vec3 moveTowardsZero(glm::vec3 v, float distance) {
    const float length = glm::length(v);
    // Snapping to exact zero lets the caller's equality test succeed and avoids dividing by zero.
    if (length <= distance || length == 0.0f) return glm::vec3(0.0f);
    return v - v / length * distance;
}

}  // namespace

Routine ScaleToZero(Ref<Object> pickup) {
    co_await nextFrame();
    for (;;) {
        Object* o = pickup.tryGet();
        if (!o) co_return;
        const glm::vec3 scale = moveTowardsZero(o->transform().localScale(), pickupShrinkSpeed * world().time().delta);
        o->transform().setLocalScale(scale);
        if (scale == glm::vec3(0.0f)) {
            // Recycling deactivates the pickup, which ends this routine.
            Recycle(pickup);
            co_return;
        }
        co_await nextFrame();
    }
}

}  // namespace zarn
