/*
 * Finds the battle's controller by its registered type name and reaches it through names alone, so
 * this code needs no include of the controller's class. Both lookups go through controllerOn, and
 * the link keeps a reference that is resolved again at each use.
 */
#include "vs/fighters/VSControllerLink.h"

#include "platform/scene/Component.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/World.h"

namespace zarn {

namespace {
constexpr std::string_view controllerType = "VSGameController";

Component* controllerOn(const Object& object) {
    for (auto& c : object.components())
        if (!c->destroyed() && c->type() && c->type()->name == controllerType) return c.get();
    return nullptr;
}
}  // namespace

VSControllerLink VSControllerLink::on(const Object& object) {
    VSControllerLink link;
    link.controller_ = controllerOn(object);
    return link;
}

VSControllerLink VSControllerLink::find() {
    VSControllerLink link;
    if (!World::exists()) return link;
    if (Object* camera = world().findWithTag("MainCamera")) link.controller_ = controllerOn(*camera);
    if (!link.controller_)
        world().forEachActive([&](Object& o) {
            // The walk goes on after a match, so this test keeps the first one found.
            if (!link.controller_) link.controller_ = controllerOn(o);
        });
    return link;
}

bool VSControllerLink::call(std::string_view method, const CallArgs& args) const {
    Component* c = controller_.tryGet();
    return c && c->call(method, args);
}

bool VSControllerLink::isMissHit() const {
    Component* c = controller_.tryGet();
    if (!c || !c->type() || !c->type()->schema) return false;
    const FieldInfo* field = c->type()->schema->field("isMissHit");
    // The field is compared as printed text, and a missing field counts as no miss.
    return field && field->print(c) == "true";
}

}  // namespace zarn
