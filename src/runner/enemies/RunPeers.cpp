/*
 * Finds the hero, the run controller and the camera afresh on each call and passes method calls on
 * by name. A call is offered to every component of the object found, and the result tells whether
 * at least one took it; a missing world, object or camera gives false or null.
 */
#include "runner/enemies/RunPeers.h"

#include "core/state/IRunListener.h"
#include "platform/render/Camera.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/World.h"

namespace zarn {

Object* RunPeers::hero() { return World::exists() ? World::current().findWithTag("Hero") : nullptr; }

bool RunPeers::tellHero(std::string_view method, const CallArgs& args) {
    Object* found = hero();
    if (!found) return false;
    bool taken = false;
    // The call stands left of the ||, so it is made even when taken is already true; the other way
    // round, the first taker would keep the call from the rest.
    for (const auto& c : found->components()) taken = c->call(method, args) || taken;
    return taken;
}

namespace {

// The motor is recognised by this field instead of its class, so its header is not needed here.
const FieldInfo* attackField(const Component& c) {
    const ComponentType* type = c.type();
    return type && type->schema ? type->schema->field("isAttack") : nullptr;
}

}  // namespace

Component* RunPeers::heroMotor(const Object& heroPart) {
    for (const Object* o = &heroPart; o; o = o->parent())
        for (const auto& c : o->components())
            if (attackField(*c)) return c.get();
    return nullptr;
}

bool RunPeers::attacking(const Component& motor) {
    const FieldInfo* field = attackField(motor);
    // The value is read through the schema as printed text; a component without the field counts
    // as not attacking.
    return field && field->print(&motor) == "true";
}

IRunListener* RunPeers::runController() {
    if (!World::exists()) return nullptr;
    Object* gui = World::current().find("GUI");
    if (!gui) return nullptr;
    for (const auto& c : gui->components())
        if (auto* listener = dynamic_cast<IRunListener*>(c.get())) return listener;
    return nullptr;
}

bool RunPeers::tellRunController(std::string_view method, const CallArgs& args) {
    if (!World::exists()) return false;
    Object* gui = World::current().find("GUI");
    if (!gui) return false;
    bool taken = false;
    for (const auto& c : gui->components()) taken = c->call(method, args) || taken;
    return taken;
}

bool RunPeers::tellCamera(std::string_view method, const CallArgs& args) {
    Camera* camera = Camera::main();
    if (!camera) return false;
    bool taken = false;
    for (const auto& c : camera->object().components()) taken = c->call(method, args) || taken;
    return taken;
}

}  // namespace zarn
