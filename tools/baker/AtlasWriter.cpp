/*
 * Turns the measured sprites of a sheet and their finished image into a PNG and an XML file that
 * lie side by side. atlasXml builds the description in memory and returns it as text, and
 * writeAtlas derives both file names from one base, so the image attribute names the neighbouring
 * PNG.
 */
#include "AtlasWriter.h"

#include <sstream>

#include <fmt/format.h>
#include <pugixml.hpp>

#include "BakeError.h"
#include "Numbers.h"
#include "OutputFile.h"
#include "PngEncoder.h"

namespace zarn::baker {

std::string atlasXml(const std::string& imageName, int width, int height, const std::vector<BakedSprite>& sprites) {
    pugi::xml_document document;
    pugi::xml_node atlas = document.append_child("atlas");
    atlas.append_attribute("image") = imageName.c_str();
    atlas.append_attribute("width") = width;
    atlas.append_attribute("height") = height;
    for (const BakedSprite& sprite : sprites) {
        pugi::xml_node node = atlas.append_child("sprite");
        // The id is read through `decl`, so the declaration must still be alive when the atlas is
        // written.
        node.append_attribute("name") = sprite.decl->id.c_str();
        node.append_attribute("x") = sprite.atlasX;
        node.append_attribute("y") = sprite.atlasY;
        node.append_attribute("w") = sprite.width;
        node.append_attribute("h") = sprite.height;
        node.append_attribute("pivotX") = formatDecimal(sprite.pivotPixels.x, 2).c_str();
        node.append_attribute("pivotY") = formatDecimal(sprite.pivotPixels.y, 2).c_str();
        node.append_attribute("ppu") = formatDecimal(sprite.pixelsPerUnit, 4).c_str();
        if (sprite.slice) {
            const PixelBorders& s = *sprite.slice;
            node.append_attribute("slice") = fmt::format("{} {} {} {}", s.left, s.top, s.right, s.bottom).c_str();
        }
        // The pieces, as rectangles of four numbers each like x y w h: those blended and those copied as they are.
        std::string blended, solid;
        for (const SpritePiece& piece : sprite.pieces) {
            const PixelRect& r = piece.rect;
            // Both lists are flat, so a reader takes the numbers in fours: pieces 10 x 4 at (0, 0)
            // and at (0, 20) become "0 0 10 4 0 20 10 4". An empty list leaves its attribute out.
            std::string& list = piece.solid ? solid : blended;
            list += fmt::format("{}{} {} {} {}", list.empty() ? "" : " ", r.left, r.top, r.width(), r.height());
        }
        if (!blended.empty()) node.append_attribute("blended") = blended.c_str();
        if (!solid.empty()) node.append_attribute("solid") = solid.c_str();
    }
    std::ostringstream out;
    document.save(out, "  ", pugi::format_indent | pugi::format_no_declaration);
    return out.str();
}

void writeAtlas(const std::filesystem::path& outDir, const std::string& sheetName, const Image& atlas,
                const std::vector<BakedSprite>& sprites) {
    // A sheet name may hold folders: "UI/Kit" writes atlases/UI/Kit.png, while the XML names just
    // "Kit.png".
    const std::filesystem::path base = outDir / "atlases" / sheetName;
    const std::string imageName = base.filename().string() + ".png";
    writeOutputFile(base.parent_path() / imageName, encodePng(atlas));
    // The ending is appended, not replaced, so a name with a dot such as "Kit.v2" keeps its "v2".
    writeOutputFile(base.parent_path() / (base.filename().string() + ".xml"),
                    atlasXml(imageName, atlas.width(), atlas.height(), sprites));
}

}  // namespace zarn::baker
