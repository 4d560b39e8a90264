/*
 * Forwards static calls to the protected virtual hooks of Component, which is possible because
 * Component names Hooks as a friend. No call tests whether the component is enabled, created or
 * about to be destroyed, so the caller has to keep the order and the conditions. An exception
 * thrown by a hook passes straight through to the caller.
 */
#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/ComponentType.h"

namespace zarn {

/// The frame loop's door to the components' protected hooks.
class Hooks {
public:
    static void create(Component& c) { c.onCreate(); }
    static void enable(Component& c) { c.onEnable(); }
    static void start(Component& c) { c.onStart(); }
    static void physicsStep(Component& c) { c.onPhysicsStep(); }
    static void frame(Component& c) { c.onFrame(); }
    static void lateFrame(Component& c) { c.onLateFrame(); }
    static void disable(Component& c) { c.onDisable(); }
    static void destroy(Component& c) { c.onDestroy(); }
    static void applicationPause(Component& c, bool paused) { c.onApplicationPause(paused); }
    static void edit(Component& c) { c.onEdit(); }
    // Component::call and Component::invoke find methods through this type; while it is null, call
    // returns false and invoke logs an error.
    static void setType(Component& c, const ComponentType* type) { c.type_ = type; }
    static void pointerDown(Component& c) { c.onPointerDown(); }
    static void triggerEnter(Component& c, Collider& other) { c.onTriggerEnter(other); }
    static void triggerStay(Component& c, Collider& other) { c.onTriggerStay(other); }
    static void triggerExit(Component& c, Collider& other) { c.onTriggerExit(other); }
    static void collisionEnter(Component& c, const Collision& k) { c.onCollisionEnter(k); }
    static void collisionStay(Component& c, const Collision& k) { c.onCollisionStay(k); }
    static void collisionExit(Component& c, const Collision& k) { c.onCollisionExit(k); }
};

}  // namespace zarn
