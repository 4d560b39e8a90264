#pragma once

#include <string_view>

namespace zarn::baker {

/// True for a name that may become a path below the output folder: segments of letters, digits, spaces, '_', '-' and
/// '.', joined by '/', none empty, none "." or "..". Sheet and rig names must be such names, so that no sheet can make
/// the baker write outside its output folder.
bool isResourceName(std::string_view name);

}  // namespace zarn::baker
