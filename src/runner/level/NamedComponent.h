#pragma once

#include <string>
#include <string_view>

#include "platform/scene/CallArgs.h"
#include "platform/scene/Component.h"

namespace zarn {

/// Reaches a component of the run by its registered name, for the level's calls into parts of the run that sit beside
/// it in the same floor (the hero's body, the chasing enemy, the bonus icon): the level lays and cues them without
/// depending on their classes. A call to a component or method that is not there does nothing.
class NamedComponent {
public:
    /// The first enabled component registered under `typeName` on an active object of the live scenes, or null.
    static Component* find(std::string_view typeName);
    /// The first component registered under `typeName` on `object` itself, or null.
    static Component* on(const Object& object, std::string_view typeName);
    /// Calls `method` on the first component of that name in the scene; false when there is none to take it.
    static bool call(std::string_view typeName, std::string_view method, const CallArgs& args = {});
    /// A declared field of a component as content writes it ("UnbeatableSprinter", "10"); empty when it has none.
    static std::string field(const Component& component, std::string_view name);
    /// Sets a declared number, flag or name field from text; false when it has no such field or the text does not fit.
    static bool setField(Component& component, std::string_view name, std::string_view text);
};

}  // namespace zarn
