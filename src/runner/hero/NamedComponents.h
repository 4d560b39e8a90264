#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/scene/CallArgs.h"

namespace zarn {

class Component;

/// Reaches the scene's components of other parts of the run by their registered names: the first live one of a
/// type, its methods by name (as content and messages call them) and its number fields by name (as content writes
/// them). The hero needs only a few values and calls of the level layout, the run controller, the chasing enemy
/// and the pickups and hazards it touches.
class NamedComponents {
public:
    /// The first enabled component of the registered type `typeName` on an active object, or null.
    static Component* find(std::string_view typeName);
    /// Calls `method` on the first such component; false when there is none or it has no such method.
    static bool call(std::string_view typeName, std::string_view method, const CallArgs& args = {});
    /// Calls `method` on the first component of `object` (or of one of its children) that has it.
    static bool callOn(const class Object& object, std::string_view method, const CallArgs& args = {});
    /// A whole-number field of a component, read as content writes it; nothing when it has none.
    static std::optional<int> intField(const Component& component, std::string_view field);
    /// A field as content writes it; nothing when it has none.
    static std::optional<std::string> textField(const Component& component, std::string_view field);
};

}  // namespace zarn
