/*
 * Copies an object tree in two passes: copyTree builds objects and bare components and records
 * which copy stands for which original, then clone copies the fields with those records at hand.
 * instantiate uses a fresh cloner, since clone walks the whole component map, places the copy in a
 * scene and wakes it last.
 */
#include "platform/scene/ObjectCloner.h"

#include <spdlog/spdlog.h>

#include "platform/scene/Component.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Object.h"
#include "platform/scene/Scene.h"
#include "platform/scene/World.h"

namespace zarn {

std::unique_ptr<Object> ObjectCloner::clone(const Object& original, Scene* scene) {
    auto copy = copyTree(original, scene, nullptr);
    // Fields wait until the whole tree exists, since a field of the first component may point at
    // the last object.
    for (auto [from, to] : components_) {
        if (!from->type()) continue;
        for (const FieldInfo& f : from->type()->schema->fields())
            f.copy(static_cast<void*>(to), static_cast<const void*>(from), *this);
    }
    return copy;
}

std::unique_ptr<Object> ObjectCloner::copyTree(const Object& original, Scene* scene, Object* parent) {
    auto copy = std::make_unique<Object>(original.name(), scene);
    objects_[&original] = copy.get();
    copy->parent_ = parent;
    copy->tag_ = original.tag_;
    copy->layer_ = original.layer_;
    copy->activeSelf_ = original.activeSelf_;
    // Worked out anew from the copied parent. A root has none here, so an original that is
    // switched on under an inactive parent gives an active copy.
    copy->activeInHierarchy_ = original.activeSelf_ && (!parent || parent->activeInHierarchy_);
    copy->transform_.setLocalPosition(original.transform_.localPosition());
    copy->transform_.setLocalRotation(original.transform_.localRotation());
    copy->transform_.setLocalScale(original.transform_.localScale());
    for (auto& c : original.components_) {
        if (c->destroyPending_) continue;
        if (!c->type_) {
            spdlog::error("\"{}\": a component of an unregistered type cannot be copied", original.path());
            continue;
        }
        auto made = c->type_->make();
        made->type_ = c->type_;
        // Wired by hand, because Object::add could run onCreate before the fields are filled in.
        made->object_ = copy.get();
        made->enabled_ = c->enabled_;
        components_[c.get()] = made.get();
        copy->components_.push_back(std::move(made));
    }
    for (auto& child : original.children_)
        if (!child->destroyPending_) copy->children_.push_back(copyTree(*child, scene, copy.get()));
    return copy;
}

// Null means the original was not copied, for instance because it lies outside the tree.
Object* ObjectCloner::copyOf(const Object* original) const {
    auto it = objects_.find(original);
    return it == objects_.end() ? nullptr : it->second;
}

Component* ObjectCloner::copyOf(const Component* original) const {
    auto it = components_.find(original);
    return it == components_.end() ? nullptr : it->second;
}

Object& instantiate(const Object& original, Object* parent, glm::vec3 localPosition, glm::quat localRotation) {
    World& w = World::current();
    Scene* scene = parent ? parent->scene() : &w.activeScene();
    ObjectCloner cloner;
    auto copy = cloner.clone(original, scene);
    copy->setName(original.name() + "(Clone)");
    copy->transform().setLocalPosition(localPosition);
    copy->transform().setLocalRotation(localRotation);
    Object& result = *copy;
    scene->adoptRoot(std::move(copy));
    if (parent) result.setParent(parent, false);
    // Waking comes last, so that onCreate sees the final parent, position and fields.
    if (!scene->inert()) w.create(result);
    return result;
}

}  // namespace zarn
