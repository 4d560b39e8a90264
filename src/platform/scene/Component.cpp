/*
 * Passes a component's requests for enabling, routines, delayed calls and destruction to the
 * current World. Without a World no routine or delayed call is added, and the queries about them
 * answer false. Calls by method name go through the schema of the registered type, so a component
 * without a type has no callable methods.
 */
#include "platform/scene/Component.h"

#include <spdlog/spdlog.h>

#include "platform/scene/ComponentType.h"
#include "platform/scene/World.h"

namespace zarn {

Component::~Component() { lifetime_.end(); }

void Component::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // The flag is already stored, so on an inactive object nothing more is needed here:
    // Object::notifyActivated reads it when the object becomes active.
    if (!World::exists() || object_->isTemplate() || !object_->created_ || !object_->activeInHierarchy()) return;
    if (enabled)
        World::current().enableComponent(*this);
    else
        World::current().disableComponent(*this);
}

void Component::start(std::string name, Routine routine) {
    if (!World::exists()) return;
    if (!object_->activeInHierarchy()) {
        spdlog::warn("routine {} not started: \"{}\" is inactive", name.empty() ? "(unnamed)" : name, object_->path());
        return;
    }
    World::current().addRoutine(*this, std::move(name), std::move(routine));
}

void Component::stop(std::string_view name) {
    if (World::exists()) World::current().stopRoutines(*this, name);
}

void Component::stopAll() {
    if (World::exists()) World::current().stopRoutines(*this);
}

bool Component::isRunning(std::string_view name) const {
    return World::exists() && World::current().isRunning(*this, name);
}

void Component::invoke(std::string method, float delay) {
    // Tested at the request, so that a misspelt name is logged here and not after the delay.
    if (!type_ || !type_->schema->method(method)) {
        spdlog::error("\"{}\" has no method {} to call later", object_->path(), method);
        return;
    }
    if (World::exists()) World::current().addDelayedCall(*this, std::move(method), delay);
}

void Component::cancelInvoke(std::string_view method) {
    if (World::exists()) World::current().cancelDelayedCalls(*this, method);
}

void Component::cancelInvoke() { cancelInvoke({}); }

bool Component::isInvoking(std::string_view method) const {
    return World::exists() && World::current().hasDelayedCall(*this, method);
}

bool Component::call(std::string_view method, const CallArgs& args) {
    if (!type_) return false;
    const MethodInfo* m = type_->schema->method(method);
    if (!m) return false;
    // The address passed is that of the Component base, so the receiver has to cast back through
    // Component* before going to a derived type.
    m->call(static_cast<void*>(this), args);
    return true;
}

void destroy(Object& object) {
    if (object.isTemplate() || !World::exists() || !World::current().isPlaying()) {
        World::current().destroyImmediately(object);
        return;
    }
    World::current().scheduleDestroy(object);
}

void destroy(const Ref<Object>& object) {
    // tryGet makes an empty handle a no-op, where get would throw DeadHandle.
    if (Object* o = object.tryGet()) destroy(*o);
}

void destroy(Component& component) {
    if (World::exists()) World::current().scheduleDestroy(component);
}

}  // namespace zarn
