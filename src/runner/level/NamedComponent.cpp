/*
 * Looks components up by the name their type is registered under and works on them through that
 * type's schema, so callers need no class definitions. A scene-wide call goes through `find`,
 * which asks `on` for each active object. Field access takes a component the caller already holds
 * and goes through text both ways, using the print and parse functions of the field's record.
 */
#include "runner/level/NamedComponent.h"

#include <stdexcept>

#include "platform/scene/ComponentType.h"
#include "platform/scene/LoadContext.h"
#include "platform/scene/World.h"

namespace zarn {

Component* NamedComponent::on(const Object& object, std::string_view typeName) {
    for (auto& c : object.components())
        if (c->type() && c->type()->name == typeName && !c->destroyed()) return c.get();
    return nullptr;
}

Component* NamedComponent::find(std::string_view typeName) {
    if (!World::exists()) return nullptr;
    Component* found = nullptr;
    World::current().forEachActive([&](Object& o) {
        // The walk has no early exit, so later objects are skipped here and the first match
        // stands.
        if (found) return;
        Component* c = on(o, typeName);
        if (c && c->enabled()) found = c;
    });
    return found;
}

bool NamedComponent::call(std::string_view typeName, std::string_view method, const CallArgs& args) {
    Component* c = find(typeName);
    // False means either that no component was found or that the component's own call returned
    // false.
    return c && c->call(method, args);
}

namespace {
/// What a field's parser may ask while a value is set from code: no files, no handles.
class PlainValue final : public LoadContext {
public:
    explicit PlainValue(Component& owner) : owner_(owner) {}
    void error(std::string) override { failed = true; }
    Object& owner() override { return owner_.object(); }
    Assets& assets() override { return World::current().assets(); }
    // A reference to be resolved later counts as a failure, because nothing finishes it after
    // `setField` returns.
    void resolveLater(std::string, std::function<void(Object&)>) override { failed = true; }
    bool failed = false;

private:
    Component& owner_;
};
}  // namespace

std::string NamedComponent::field(const Component& component, std::string_view name) {
    if (!component.type() || !component.type()->schema) return "";
    const FieldInfo* f = component.type()->schema->field(name);
    return f && f->print ? f->print(&component) : "";
}

bool NamedComponent::setField(Component& component, std::string_view name, std::string_view text) {
    if (!component.type() || !component.type()->schema) return false;
    const FieldInfo* f = component.type()->schema->field(name);
    if (!f || !f->parse) return false;
    PlainValue context(component);
    // The parser is handed the component itself, and success needs both its own true and a context
    // that noted no failure.
    return f->parse(&component, text, context) && !context.failed;
}

}  // namespace zarn
