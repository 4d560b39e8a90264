#pragma once

#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/scene/Handle.h"

namespace zarn {

class Object;

// The pool's front, which game code calls: `Spawn(meat, row, at)`, `Recycle(copy)`. Each call does what the
// ObjectPool operation of the same name does, on the pool in use; the shorter Spawns fill in no parent (the
// scene's root), the zero position and no rotation. A template is passed as a handle, a TemplateRef or the
// object itself.

Object& Spawn(const Ref<Object>& prefab, Object* parent, glm::vec3 position, glm::quat rotation);
Object& Spawn(const Ref<Object>& prefab, Object* parent, glm::vec3 position);
Object& Spawn(const Ref<Object>& prefab, glm::vec3 position, glm::quat rotation);
Object& Spawn(const Ref<Object>& prefab, Object* parent);
Object& Spawn(const Ref<Object>& prefab, glm::vec3 position);
Object& Spawn(const Ref<Object>& prefab);

void CreatePool(const Ref<Object>& prefab, int initialPoolSize = 0);
void Recycle(const Ref<Object>& copy);
void RecycleAll(const Ref<Object>& prefab);
int CountPooled(const Ref<Object>& prefab);
int CountSpawned(const Ref<Object>& prefab);
void DestroyPooled(const Ref<Object>& prefab);
void DestroyAll(const Ref<Object>& prefab);

/// Empty `list`, fill it with the idle copies (or those out) of the template, and return it.
std::vector<Ref<Object>>& GetPooled(const Ref<Object>& prefab, std::vector<Ref<Object>>& list);
std::vector<Ref<Object>>& GetSpawned(const Ref<Object>& prefab, std::vector<Ref<Object>>& list);
/// The same in a new list.
std::vector<Ref<Object>> GetPooled(const Ref<Object>& prefab);
std::vector<Ref<Object>> GetSpawned(const Ref<Object>& prefab);

}  // namespace zarn
