/*
 * Owns the root objects of a scene: trees enter through create and adoptRoot, and leave through
 * releaseRoot, which passes ownership to the caller.
 */
#include "platform/scene/Scene.h"

#include <algorithm>

namespace zarn {

Scene::~Scene() {
    // Children first, so that no handle sees a half-freed tree.
    while (!roots_.empty()) roots_.pop_back();
}

Object& Scene::create(std::string name) {
    roots_.push_back(std::make_unique<Object>(std::move(name), this));
    return *roots_.back();
}

void Scene::adoptRoot(std::unique_ptr<Object> object) {
    // Descendants keep their scene pointer; World::keepAcrossScenes updates those itself.
    object->scene_ = this;
    object->parent_ = nullptr;
    roots_.push_back(std::move(object));
}

std::unique_ptr<Object> Scene::releaseRoot(Object& object) {
    auto it = std::find_if(roots_.begin(), roots_.end(), [&](auto& p) { return p.get() == &object; });
    // Null for an object that is not a root here.
    if (it == roots_.end()) return nullptr;
    auto owned = std::move(*it);
    roots_.erase(it);
    return owned;
}

}  // namespace zarn
