/*
 * Keeps the list of registered component types and answers lookups by exact name, for types as
 * well as for a schema's fields and methods.
 */
#include "platform/scene/ComponentType.h"

#include <algorithm>

namespace zarn {

namespace {
std::vector<std::unique_ptr<ComponentType>>& registry() {
    // Built on first use, so registration may run from static initialisers in any order. The
    // unique_ptrs keep each type at a fixed address while the vector grows, so pointers already
    // given out stay valid.
    static std::vector<std::unique_ptr<ComponentType>> types;
    return types;
}
}  // namespace

void ComponentType::registerType(std::unique_ptr<ComponentType> type) { registry().push_back(std::move(type)); }

const ComponentType* ComponentType::find(std::string_view name) {
    for (auto& t : registry())
        if (t->name == name) return t.get();
    return nullptr;
}

std::vector<const ComponentType*> ComponentType::all() {
    std::vector<const ComponentType*> list;
    for (auto& t : registry()) list.push_back(t.get());
    return list;
}

const FieldInfo* TypeSchema::field(std::string_view name) const {
    for (auto& f : fields_)
        if (f.name == name) return &f;
    return nullptr;
}

const MethodInfo* TypeSchema::method(std::string_view name) const {
    for (auto& m : methods_)
        if (m.name == name) return &m;
    return nullptr;
}

}  // namespace zarn
