#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/scene/Object.h"

namespace zarn {

/// A set of root objects. The world holds the active scene, the scene of objects kept across scene changes,
/// and an inert scene for templates, whose objects never run hooks.
class Scene {
public:
    enum class Kind { Live, Kept, Templates };

    Scene(std::string name, Kind kind) : name_(std::move(name)), kind_(kind) {}
    ~Scene();

    const std::string& name() const { return name_; }
    Kind kind() const { return kind_; }
    bool inert() const { return kind_ == Kind::Templates; }
    const std::vector<std::unique_ptr<Object>>& roots() const { return roots_; }

    /// A new empty object at the root; hooks of its components run as they are added.
    Object& create(std::string name);
    /// Takes an object (and its tree) to this scene's root.
    void adoptRoot(std::unique_ptr<Object> object);
    std::unique_ptr<Object> releaseRoot(Object& object);

private:
    friend class World;
    friend class Object;
    std::string name_;
    Kind kind_;
    std::vector<std::unique_ptr<Object>> roots_;
};

}  // namespace zarn
