#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/scene/CallArgs.h"
#include "platform/scene/Handle.h"
#include "platform/scene/Object.h"
#include "platform/scene/Routine.h"

namespace zarn {

class Collider;
struct Collision;
class ComponentType;

/// A piece of behaviour or data attached to an object. The frame loop calls its hooks; see World for
/// their order within a frame. A component lives as long as its object, or until it is destroyed itself.
class Component {
public:
    virtual ~Component();
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    Object& object() const { return *object_; }
    Transform& transform() const { return object_->transform(); }
    glm::vec3 position() const { return object_->transform().position(); }
    const std::string& name() const { return object_->name(); }
    const std::shared_ptr<Anchor>& anchor() const { return lifetime_.anchor(); }
    /// The registered type; null for a component made outside the registry.
    const ComponentType* type() const { return type_; }

    bool enabled() const { return enabled_; }
    /// Enabling on an active object runs onEnable (and onStart before its next frame); disabling runs
    /// onDisable. Routines go on either way.
    void setEnabled(bool enabled);
    bool isActiveAndEnabled() const { return enabled_ && object_->activeInHierarchy(); }
    bool destroyed() const { return destroyPending_; }

    // Routines ----------------------------------------------------------------------------------------
    /// Runs a routine at once up to its first wait. It ends when it returns, when it is stopped, or when
    /// this object is deactivated or destroyed. A named one can be stopped by name.
    void start(Routine routine) { start({}, std::move(routine)); }
    void start(std::string name, Routine routine);
    void stop(std::string_view name);
    void stopAll();
    bool isRunning(std::string_view name) const;

    // Delayed calls ----------------------------------------------------------------------------------
    /// Calls a method of this component by name after `delay` seconds of game time. It survives
    /// deactivation and ends with the component.
    void invoke(std::string method, float delay);
    void cancelInvoke(std::string_view method);
    void cancelInvoke();
    bool isInvoking(std::string_view method) const;

    /// Calls a method of this component registered in its schema, with arguments converted as
    /// content would be. Returns false when it has no such method.
    bool call(std::string_view method, const CallArgs& args = {});

protected:
    Component() = default;

    // Hooks ------------------------------------------------------------------------------------------
    virtual void onCreate() {}
    virtual void onEnable() {}
    virtual void onStart() {}
    virtual void onPhysicsStep() {}
    virtual void onFrame() {}
    virtual void onLateFrame() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}
    virtual void onTriggerEnter(Collider&) {}
    virtual void onTriggerStay(Collider&) {}
    virtual void onTriggerExit(Collider&) {}
    virtual void onCollisionEnter(const Collision&) {}
    virtual void onCollisionStay(const Collision&) {}
    virtual void onCollisionExit(const Collision&) {}
    /// The pointer went down on a collider of this object.
    virtual void onPointerDown() {}
    /// The application was paused (true: minimised, an advert in front) or resumed (false). Every
    /// component hears "resumed" once, before its first frame.
    virtual void onApplicationPause(bool) {}
    /// Runs when a template holding this component is loaded, outside play (see World::isPlaying).
    virtual void onEdit() {}

private:
    friend class Object;
    friend class World;
    friend class ObjectCloner;
    friend class Hooks;

    Lifetime lifetime_{this};
    Object* object_ = nullptr;
    const ComponentType* type_ = nullptr;
    bool enabled_ = true;
    bool created_ = false;
    bool started_ = false;
    bool heardResume_ = false;
    bool destroyPending_ = false;
};

/// Destroys an object at the end of this frame (at once outside play). Following a handle to it then
/// gives nothing; its components hear onDisable and onDestroy first.
void destroy(Object& object);
void destroy(const Ref<Object>& object);
/// Destroys one component at the end of this frame.
void destroy(Component& component);

/// Copies a template (or any object) with its components and children under `parent` (null: the scene's
/// root), at a local position and rotation. The copy is named "<name>(Clone)"; handles inside the original
/// that point into it point into the copy. Its hooks run at once when it is active.
Object& instantiate(const Object& original, Object* parent = nullptr, glm::vec3 localPosition = glm::vec3(0.0f),
                    glm::quat localRotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f));

}  // namespace zarn

#include "platform/scene/Object.inl"
