#pragma once

// Template members of Object; included from Object.h.

#include "platform/scene/CallArgs.h"
#include "platform/scene/Component.h"
#include "platform/scene/ComponentType.h"

namespace zarn {

template <class T>
T* Object::get() const {
    for (auto& c : components_)
        if (!c->destroyPending_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
}

template <class T>
T* Object::getInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (auto* t = get<T>()) return t;
    for (auto& child : children_)
        if (auto* t = child->getInChildren<T>(includeInactive)) return t;
    return nullptr;
}

template <class T>
void Object::getAllInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return;
    for (auto& c : components_)
        if (!c->destroyPending_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    for (auto& child : children_) child->getAllInChildren(out, includeInactive);
}

template <class T>
T* Object::getInParent() const {
    for (const Object* o = this; o; o = o->parent_)
        if (auto* t = o->get<T>()) return t;
    return nullptr;
}

template <class T, class... Args>
T& Object::add(Args&&... args) {
    auto component = std::unique_ptr<T>(new T(std::forward<Args>(args)...));
    component->type_ = ComponentType::of<T>();
    T& result = *component;
    adopt(std::move(component));
    return result;
}

template <class... Args>
bool Object::send(std::string_view method, Args&&... args) {
    return sendValues(method, CallArgs(std::forward<Args>(args)...));
}

}  // namespace zarn
