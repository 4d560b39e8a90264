#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "BakedSprite.h"
#include "Image.h"

namespace zarn::baker {

/// Writes a baked atlas: `OUT/atlases/SHEET.png` (straight-alpha RGBA) and `OUT/atlases/SHEET.xml`, which names
/// each sprite by its id with its pixel rectangle, pivot, pixels per world unit and nine-slice borders.
void writeAtlas(const std::filesystem::path& outDir, const std::string& sheetName, const Image& atlas,
                const std::vector<BakedSprite>& sprites);

/// The atlas description alone, as written beside the image `imageName`.
std::string atlasXml(const std::string& imageName, int width, int height, const std::vector<BakedSprite>& sprites);

}  // namespace zarn::baker
