/*
 * Gives game code free functions in place of ObjectPool's statics, and keeps no state of its own.
 * The shorter Spawns fill in the missing arguments and go straight to the full ObjectPool::Spawn,
 * so pooling, recording and the exception for an empty template are the same whichever is called.
 */
#include "core/ui/ObjectPoolExtensions.h"

#include "core/ui/ObjectPool.h"

namespace zarn {

namespace {
// GLM takes w first here, so this is the identity rotation, not a half turn about x.
const glm::quat noRotation(1.0f, 0.0f, 0.0f, 0.0f);
}

Object& Spawn(const Ref<Object>& prefab, Object* parent, glm::vec3 position, glm::quat rotation) {
    return ObjectPool::Spawn(prefab, parent, position, rotation);
}
Object& Spawn(const Ref<Object>& prefab, Object* parent, glm::vec3 position) {
    return ObjectPool::Spawn(prefab, parent, position, noRotation);
}
Object& Spawn(const Ref<Object>& prefab, glm::vec3 position, glm::quat rotation) {
    // Under no parent, the local position and rotation are also the world ones.
    return ObjectPool::Spawn(prefab, nullptr, position, rotation);
}
Object& Spawn(const Ref<Object>& prefab, Object* parent) {
    return ObjectPool::Spawn(prefab, parent, glm::vec3(0.0f), noRotation);
}
Object& Spawn(const Ref<Object>& prefab, glm::vec3 position) {
    return ObjectPool::Spawn(prefab, nullptr, position, noRotation);
}
Object& Spawn(const Ref<Object>& prefab) { return ObjectPool::Spawn(prefab, nullptr, glm::vec3(0.0f), noRotation); }

void CreatePool(const Ref<Object>& prefab, int initialPoolSize) { ObjectPool::CreatePool(prefab, initialPoolSize); }
void Recycle(const Ref<Object>& copy) { ObjectPool::Recycle(copy); }
void RecycleAll(const Ref<Object>& prefab) { ObjectPool::RecycleAll(prefab); }
int CountPooled(const Ref<Object>& prefab) { return ObjectPool::CountPooled(prefab); }
int CountSpawned(const Ref<Object>& prefab) { return ObjectPool::CountSpawned(prefab); }
void DestroyPooled(const Ref<Object>& prefab) { ObjectPool::DestroyPooled(prefab); }
void DestroyAll(const Ref<Object>& prefab) { ObjectPool::DestroyAll(prefab); }

// Passing false discards whatever the caller's list held.
std::vector<Ref<Object>>& GetPooled(const Ref<Object>& prefab, std::vector<Ref<Object>>& list) {
    return ObjectPool::GetPooled(prefab, list, false);
}
std::vector<Ref<Object>>& GetSpawned(const Ref<Object>& prefab, std::vector<Ref<Object>>& list) {
    return ObjectPool::GetSpawned(prefab, list, false);
}
std::vector<Ref<Object>> GetPooled(const Ref<Object>& prefab) {
    std::vector<Ref<Object>> list;
    // The call returns a reference to the local list, and returning by value copies it before the
    // local is gone.
    return ObjectPool::GetPooled(prefab, list, false);
}
std::vector<Ref<Object>> GetSpawned(const Ref<Object>& prefab) {
    std::vector<Ref<Object>> list;
    return ObjectPool::GetSpawned(prefab, list, false);
}

}  // namespace zarn
