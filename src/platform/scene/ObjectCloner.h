#pragma once

#include <memory>
#include <unordered_map>

#include "platform/scene/Codec.h"

namespace zarn {

class Object;
class Component;
class Scene;

/// Copies an object tree with its components, then their fields, so that handles that pointed inside the
/// original point inside the copy. Runs no hook: the caller decides when the copy wakes.
class ObjectCloner final : public CloneMap {
public:
    std::unique_ptr<Object> clone(const Object& original, Scene* scene);

    Object* copyOf(const Object* original) const override;
    Component* copyOf(const Component* original) const override;

private:
    std::unique_ptr<Object> copyTree(const Object& original, Scene* scene, Object* parent);

    std::unordered_map<const Object*, Object*> objects_;
    std::unordered_map<const Component*, Component*> components_;
};

}  // namespace zarn
