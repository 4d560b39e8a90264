/*
 * Finds components and reaches their methods and fields by name at run time, so that a caller
 * needs no knowledge of the class itself. Calls go through the component's own dispatch and fields
 * through the schema's print function. A name that cannot be resolved gives null, false or an
 * empty optional.
 */
#include "runner/hero/NamedComponents.h"

#include <charconv>
#include <vector>

#include "platform/scene/ComponentType.h"
#include "platform/scene/Schema.h"
#include "platform/scene/World.h"

namespace zarn {

Component* NamedComponents::find(std::string_view typeName) {
    if (!World::exists()) return nullptr;
    Component* found = nullptr;
    World::current().forEachActive([&](Object& o) {
        // The walk goes on after a match, so this check makes the first one stand.
        if (found) return;
        for (const auto& c : o.components())
            if (c->enabled() && !c->destroyed() && c->type() && c->type()->name == typeName) {
                found = c.get();
                return;
            }
    });
    return found;
}

bool NamedComponents::call(std::string_view typeName, std::string_view method, const CallArgs& args) {
    Component* c = find(typeName);
    return c && c->call(method, args);
}

bool NamedComponents::callOn(const Object& object, std::string_view method, const CallArgs& args) {
    std::vector<Component*> all;
    object.getAllInChildren(all, true);
    // The first component whose schema has the method decides the result; if its call returns
    // false, later ones are not tried.
    for (Component* c : all)
        if (c->type() && c->type()->schema && c->type()->schema->method(method)) return c->call(method, args);
    return false;
}

std::optional<std::string> NamedComponents::textField(const Component& component, std::string_view field) {
    const ComponentType* type = component.type();
    if (!type || !type->schema) return std::nullopt;
    const FieldInfo* info = type->schema->field(field);
    if (!info || !info->print) return std::nullopt;
    return info->print(&component);
}

std::optional<int> NamedComponents::intField(const Component& component, std::string_view field) {
    const auto text = textField(component, field);
    if (!text) return std::nullopt;
    int value = 0;
    const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), value);
    // The whole text must be one integer that fits: "12" gives 12, while "12.5", an empty text or
    // an overflowing number gives nothing.
    if (error != std::errc() || end != text->data() + text->size()) return std::nullopt;
    return value;
}

}  // namespace zarn
