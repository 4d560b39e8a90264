#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Handle.h"
#include "platform/scene/Transform.h"

namespace zarn {

class Component;
class Scene;

/// A thing in a scene: a name, a tag, a layer, a transform, components and children.
/// Objects are owned by their parent (or their scene) and reached through Ref<Object>. A template is an object
/// tree kept outside every scene: it runs no hooks, but it can be read like any object and copied.
class Object {
public:
    Object(std::string name, Scene* scene);
    ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    Ref<Object> self() { return Ref<Object>(this); }
    const std::shared_ptr<Anchor>& anchor() const { return lifetime_.anchor(); }

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    bool compareTag(std::string_view tag) const { return tag_ == tag; }
    /// Physics layer, 0 to 31 (see LayerTable).
    int layer() const { return layer_; }
    void setLayer(int layer);

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    /// Activating runs onCreate (the first time) and onEnable of the components below that become active;
    /// deactivating runs onDisable and ends their routines. Takes effect at once.
    void setActive(bool active);

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    Object* parent() const { return parent_; }
    /// Moves this object under another (or to its scene's root). With keepWorld the world position stays.
    void setParent(Object* parent, bool keepWorld = false);
    const std::vector<std::unique_ptr<Object>>& children() const { return children_; }
    /// A child by path ("Body/Head"), inactive ones too; null when there is none.
    Object* child(std::string_view path) const;
    /// A descendant by name at any depth, inactive ones too, depth first.
    Object* descendant(std::string_view name) const;
    /// "Root/Child/Grandchild", for messages.
    std::string path() const;
    bool isDescendantOf(const Object& other) const;
    int siblingIndex() const;

    Scene* scene() const { return scene_; }
    bool isTemplate() const;
    bool destroyed() const { return destroyPending_; }

    // Components ------------------------------------------------------------------------------------
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    template <class T>
    T* get() const;
    template <class T>
    Ref<T> getComponent() const {
        return Ref<T>(get<T>());
    }
    template <class T>
    T* getInChildren(bool includeInactive = false) const;
    template <class T>
    void getAllInChildren(std::vector<T*>& out, bool includeInactive = false) const;
    template <class T>
    T* getInParent() const;
    /// Adds a component; on an active object of a live scene it gets onCreate and onEnable at once.
    template <class T, class... Args>
    T& add(Args&&... args);
    /// Adds a component by its registered name; null when no such component exists.
    Component* add(std::string_view typeName);
    Component& adopt(std::unique_ptr<Component> component);

    /// Calls a method by name on every component of this object that has one (see Schema::method).
    /// Returns whether any component took it.
    template <class... Args>
    bool send(std::string_view method, Args&&... args);

    /// Drawing offset added by physics interpolation; moves the picture, never the logic.
    glm::vec3 drawOffset{0.0f};

private:
    friend class Scene;
    friend class World;
    friend class Component;
    friend class ObjectCloner;

    void refreshActive(bool parentActive, bool notify);
    void notifyActivated();
    void notifyDeactivated();
    bool sendValues(std::string_view method, const struct CallArgs& args);

    Lifetime lifetime_{this};
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool created_ = false;  ///< onCreate has run for its components.
    bool destroyPending_ = false;
    Scene* scene_ = nullptr;
    Object* parent_ = nullptr;
    Transform transform_{*this};
    std::vector<std::unique_ptr<Object>> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace zarn

#include "platform/scene/Component.h"
