#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "BakedSprite.h"
#include "SheetLayout.h"

namespace zarn::baker {

/// The template of one rig in the game's content format: an object per piece, named after what follows the
/// piece id's last dot, nested under its data-parent, placed at its pivot relative to its parent's pivot in world
/// units (y up), with a SpriteRenderer whose order is the piece's place in the sheet. `sprites` holds every sprite
/// of the sheet, in the order of `layout.sprites`.
std::string rigXml(const SheetLayout& layout, const RigDecl& rig, const std::string& sheetName,
                   const std::vector<BakedSprite>& sprites);

/// Writes `OUT/Rigs/NAME.xml` for every rig of the sheet.
void writeRigs(const std::filesystem::path& outDir, const SheetLayout& layout, const std::string& sheetName,
               const std::vector<BakedSprite>& sprites);

}  // namespace zarn::baker
