#pragma once

#include <filesystem>

#include "SheetLayout.h"

namespace zarn::baker {

/// Reads a sheet's structure (viewBox, sprites, rigs and their data-* attributes) and checks the rules that need no
/// rendering: sprites do not nest, ids are unique, no `<text>`, numbers are well formed, rig pieces name parents
/// of their own rig. Throws BakeError naming the file and line of the first fault.
SheetLayout readSheet(const std::filesystem::path& file);

}  // namespace zarn::baker
