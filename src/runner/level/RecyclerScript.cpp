#include "runner/level/RecyclerScript.h"

#include <cmath>

#include "core/ui/ObjectPoolExtensions.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"

namespace zarn {

void RecyclerScript::describe(Schema<RecyclerScript>& s) {
    s.field("RecycleTime", &RecyclerScript::RecycleTime)
        .field("recycleType", &RecyclerScript::recycleType)
        .field("destroyCollider", &RecyclerScript::destroyCollider)
        .method("PlatformColliderRecycler", &RecyclerScript::PlatformColliderRecycler);
}

void RecyclerScript::onEnable() {
    Camera* camera = Camera::main();
    cameraTransform = camera ? Ref<Object>(camera->object()) : Ref<Object>();
    if (recycleType == RecycleType::Time_ || recycleType == RecycleType::TimeOrDistance)
        start("RecycleByTime", RecycleByTime());
    if (recycleType == RecycleType::Distance || recycleType == RecycleType::TimeOrDistance)
        start("CheckIfOutside", CheckIfOutside(0.0f));
}

void RecyclerScript::onDisable() {
    // Going back to the pool deactivates the object, which ends the routines; the strip's collider goes with it,
    // so that pooled copies never gather colliders.
    // An object on its way out takes its collider along.
    if (!destroyCollider || object().destroyed()) return;
    if (auto* box = object().get<BoxCollider>()) destroy(*box);
    destroyCollider = false;
}

void RecyclerScript::PlatformColliderRecycler(float distance) {
    stopAll();
    start("CheckIfOutside", CheckIfOutside(distance));
    destroyCollider = true;
}

Routine RecyclerScript::RecycleByTime() {
    co_await seconds(RecycleTime);
    recycleIfActive();
}

Routine RecyclerScript::CheckIfOutside(float distance) {
    co_await seconds(2.0f);
    for (;;) {
        Object* camera = cameraTransform.tryGet();
        if (!camera) {
            // A camera made after this copy was laid: look again rather than hold the object for ever.
            if (Camera* main = Camera::main()) cameraTransform = main->object();
            camera = cameraTransform.tryGet();
        }
        if (camera) {
            const glm::vec3 c = camera->transform().position();
            const glm::vec3 p = position();
            if (!(p.x > c.x - 20.0f - distance && std::abs(c.y - p.y) < 40.0f)) break;
        }
        co_await seconds(0.5f);
    }
    recycleIfActive();
}

void RecyclerScript::recycleIfActive() {
    if (object().activeInHierarchy()) Recycle(object().self());
}

}  // namespace zarn
