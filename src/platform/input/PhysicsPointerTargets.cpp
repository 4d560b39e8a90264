/*
 * Goes from screen point to world point to collider to its object, and gives null as soon as one
 * of these steps has nothing to work with.
 */
#include "platform/input/PhysicsPointerTargets.h"

#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"

namespace zarn {

Object* PhysicsPointerTargets::objectAt(glm::vec2 screenPoint) {
    if (!Physics::exists()) return nullptr;
    Camera* camera = Camera::main();
    if (!camera) return nullptr;
    Collider* hit = Physics::current().overlapPoint(camera->screenToWorld(screenPoint));
    return hit ? &hit->object() : nullptr;
}

}  // namespace zarn
