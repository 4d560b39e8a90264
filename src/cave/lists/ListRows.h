#pragma once

#include <string_view>

#include "platform/scene/Object.h"

namespace zarn {

/// How the cave's two lists lay out their rows: each row is made from its template, put under the list's
/// container and placed at a whole world y, the rows a fixed step apart below the header, all on the container's x.
namespace ListRows {

constexpr const char* headerPath = "CaveScene/Abilities/AbilitiesHeader";
constexpr const char* abilitiesTag = "ListContainerAbilities";
/// The get-free list's container, by the tag it has kept from an older list.
constexpr const char* getFreeTag = "ListContainerPowerups";

/// The container carrying a list's tag; a scene without one is a content error.
Object& container(const char* tag);
/// A new row from a template, under the container, placed at world y `y` straight under the container.
Object& add(Object& container, std::string_view templatePath, float y);
/// The list's header, titled.
Object& addHeader(Object& container, const char* title, float y);

}  // namespace ListRows

}  // namespace zarn
