/*
 * Keeps the object tree: ownership of children and components, the active state and lookups by
 * path. An object is active in the hierarchy when its own flag is set and its parent is active
 * there too; activeInHierarchy_ caches that result. A change marks the affected subtree first and
 * then asks the World to create, enable or disable components. Objects in an inert scene change
 * their flags without those calls.
 */
#include "platform/scene/Object.h"

#include <spdlog/spdlog.h>
#include <algorithm>

#include "platform/scene/Component.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Scene.h"
#include "platform/scene/World.h"

namespace zarn {

Object::Object(std::string name, Scene* scene) : name_(std::move(name)), scene_(scene) {}

Object::~Object() {
    // Handles to this object turn empty before its children and components are destroyed, so their
    // destructors cannot reach it through one while it is half gone.
    lifetime_.end();
    children_.clear();
    components_.clear();
}

bool Object::isTemplate() const { return scene_ && scene_->inert(); }

void Object::setLayer(int layer) { layer_ = std::clamp(layer, 0, 31); }

void Object::setActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    refreshActive(parent_ ? parent_->activeInHierarchy_ : true, !isTemplate());
}

// Recomputes the cached state and stops where it has not changed, so a child whose own flag is off
// is not descended into. Without notify the recursion sets flags alone; with it, the notify
// methods mark the subtree themselves.
void Object::refreshActive(bool parentActive, bool notify) {
    const bool now = activeSelf_ && parentActive;
    if (now == activeInHierarchy_) {
        // Still the same here, but a template copy made inactive may not have been created yet.
        return;
    }
    activeInHierarchy_ = now;
    if (!notify) {
        for (auto& child : children_) child->refreshActive(now, false);
        return;
    }
    if (now) {
        notifyActivated();
    } else {
        notifyDeactivated();
    }
}

void Object::notifyActivated() {
    // The whole subtree becomes active first, so that hooks see a consistent tree.
    std::vector<Object*> woken;
    std::function<void(Object&)> mark = [&](Object& o) {
        woken.push_back(&o);
        for (auto& child : o.children_)
            if (child->activeSelf_) {
                child->activeInHierarchy_ = true;
                mark(*child);
            }
    };
    mark(*this);
    if (!World::exists() || World::current().building()) return;
    World& w = World::current();
    // The whole subtree is created before anything in it is enabled, so an enable hook can use
    // components of the other objects woken with it. Setting created_ before the calls keeps a
    // hook that toggles the object from creating it twice.
    for (Object* o : woken) {
        if (o->created_) continue;
        o->created_ = true;
        for (auto& c : o->components_) w.createComponent(*c);
    }
    // The conditions are tested for each component in turn because an earlier call may have
    // disabled it or deactivated its object.
    for (Object* o : woken)
        for (auto& c : o->components_)
            if (c->enabled_ && !c->destroyPending_ && o->activeInHierarchy_) w.enableComponent(*c);
}

void Object::notifyDeactivated() {
    std::vector<Object*> sleeping;
    std::function<void(Object&)> mark = [&](Object& o) {
        sleeping.push_back(&o);
        for (auto& child : o.children_)
            if (child->activeInHierarchy_) {
                child->activeInHierarchy_ = false;
                mark(*child);
            }
    };
    mark(*this);
    if (!World::exists() || World::current().building()) return;
    World& w = World::current();
    for (Object* o : sleeping) {
        if (!o->created_) continue;
        for (auto& c : o->components_) {
            // Routines are stopped on disabled components too, since disabling alone leaves them
            // running.
            w.stopRoutines(*c);
            if (c->enabled_ && !c->destroyPending_) w.disableComponent(*c);
        }
    }
}

void Object::setParent(Object* parent, bool keepWorld) {
    if (parent == parent_ && (parent || scene_)) return;
    if (parent && (parent == this || parent->isDescendantOf(*this))) {
        spdlog::error("cannot put \"{}\" under its own child \"{}\"", path(), parent->path());
        return;
    }
    // Read before the move: afterwards these would be worked out against the new parent.
    glm::vec3 worldPos = transform_.position();
    glm::quat worldRot = transform_.rotation();
    glm::vec3 worldScale = transform_.lossyScale();

    std::unique_ptr<Object> me;
    if (parent_) {
        auto& siblings = parent_->children_;
        auto it = std::find_if(siblings.begin(), siblings.end(), [&](auto& p) { return p.get() == this; });
        // Ownership is taken out before the slot is erased; erasing first would delete this object
        // in the middle of its own method.
        me = std::move(*it);
        siblings.erase(it);
    } else if (scene_) {
        me = scene_->releaseRoot(*this);
    }
    if (!me) return;

    Scene* oldScene = scene_;
    parent_ = parent;
    if (parent) {
        parent->children_.push_back(std::move(me));
        std::function<void(Object&)> setScene = [&](Object& o) {
            o.scene_ = parent->scene_;
            for (auto& c : o.children_) setScene(*c);
        };
        if (parent->scene_ != oldScene) setScene(*this);
    } else {
        oldScene->adoptRoot(std::move(me));
    }
    transform_.invalidate();
    if (keepWorld) {
        transform_.setPosition(worldPos);
        transform_.setRotation(worldRot);
        glm::vec3 parentScale = parent ? parent->transform_.lossyScale() : glm::vec3(1.0f);
        // Divided per axis: a world scale of 6 under a parent scaled by 2 gives a local scale of
        // 3.
        transform_.setLocalScale(worldScale / parentScale);
    }
    refreshActive(parent ? parent->activeInHierarchy_ : true, !isTemplate());
}

// Walks the path step by step: "../Title" goes to the parent, then to its first child named Title
// that is not about to be destroyed. Empty steps are skipped, so a leading slash does not start
// from the root, and an empty path gives this object.
Object* Object::child(std::string_view path) const {
    const Object* at = this;
    while (!path.empty()) {
        auto slash = path.find('/');
        std::string_view step = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        if (step.empty() || step == ".") continue;
        if (step == "..") {
            at = at->parent_;
            if (!at) return nullptr;
            continue;
        }
        const Object* next = nullptr;
        for (auto& c : at->children_)
            if (c->name_ == step && !c->destroyPending_) {
                next = c.get();
                break;
            }
        if (!next) return nullptr;
        at = next;
    }
    return const_cast<Object*>(at);
}

// Depth first: a match deep under the first child is returned before a second child that has the
// name itself.
Object* Object::descendant(std::string_view name) const {
    for (auto& c : children_) {
        if (c->name_ == name && !c->destroyPending_) return c.get();
        if (auto* d = c->descendant(name)) return d;
    }
    return nullptr;
}

std::string Object::path() const { return parent_ ? parent_->path() + "/" + name_ : name_; }

bool Object::isDescendantOf(const Object& other) const {
    for (const Object* o = parent_; o; o = o->parent_)
        if (o == &other) return true;
    return false;
}

int Object::siblingIndex() const {
    const auto& list = parent_ ? parent_->children_ : scene_->roots();
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return static_cast<int>(i);
    return -1;
}

Component* Object::add(std::string_view typeName) {
    const ComponentType* type = ComponentType::find(typeName);
    if (!type) return nullptr;
    auto component = type->make();
    // Set before adopt, which may run hooks that call methods by name and need the schema.
    component->type_ = type;
    Component* raw = component.get();
    adopt(std::move(component));
    return raw;
}

Component& Object::adopt(std::unique_ptr<Component> component) {
    component->object_ = this;
    Component& c = *component;
    components_.push_back(std::move(component));
    if (!isTemplate() && World::exists() && created_ && activeInHierarchy_) {
        World& w = World::current();
        w.createComponent(c);
        if (c.enabled_) w.enableComponent(c);
    }
    return c;
}

bool Object::sendValues(std::string_view method, const CallArgs& args) {
    bool taken = false;
    // Copy: a method may add components.
    std::vector<Component*> targets;
    for (auto& c : components_) targets.push_back(c.get());
    // Does not stop at the first component that has the method; components added meanwhile are not
    // called.
    for (Component* c : targets)
        if (!c->destroyPending_ && c->call(method, args)) taken = true;
    return taken;
}

}  // namespace zarn
