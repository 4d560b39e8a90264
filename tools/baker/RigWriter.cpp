/*
 * Writes each rig of a sheet as an XML tree of objects. The flat piece list becomes a tree by
 * recursion: each level scans the rig's pieces for those whose parent is the current one, then
 * descends into them. Pieces refer to sprites by index, so the layout's sprites and the baked
 * sprites must run in the same order.
 */
#include "RigWriter.h"

#include <sstream>

#include <pugixml.hpp>

#include "Numbers.h"
#include "OutputFile.h"

namespace zarn::baker {

namespace {

// Sheet units per world unit; the sprite's pixel scale plays no part in positions.
constexpr double kUnitsPerWorldUnit = 100;
constexpr int kPositionDecimals = 4;

class RigBuilder {
public:
    RigBuilder(const SheetLayout& layout, const RigDecl& rig, const std::string& sheetName,
               const std::vector<BakedSprite>& sprites)
        : layout(layout), rig(rig), sheetName(sheetName), sprites(sprites) {}

    std::string build() {
        pugi::xml_document document;
        pugi::xml_node root = document.append_child("object");
        const std::size_t slash = rig.name.rfind('/');
        // The root takes the last part of the resource name: "Enemies/Wasp" becomes "Wasp", while
        // the file path keeps the whole name.
        root.append_attribute("name") = (slash == std::string::npos ? rig.name : rig.name.substr(slash + 1)).c_str();
        addChildren(root, -1, rig.pivot);
        std::ostringstream out;
        document.save(out, "  ", pugi::format_indent | pugi::format_no_declaration);
        return out.str();
    }

private:
    /// Adds the pieces whose parent is `parent` (-1: the root), in sheet order, with their own children below them.
    void addChildren(pugi::xml_node node, int parent, Point parentPivot) {
        for (std::size_t order = 0; order < rig.pieces.size(); ++order) {
            const int index = rig.pieces[order];
            const SpriteDecl& piece = layout.sprites[static_cast<std::size_t>(index)];
            // The recursion ends because parent chains hold no circle, which SheetReader checks; a
            // circle cut off from the root would simply be left out.
            if (piece.parent != parent) continue;
            // Taken from the baked sprite, since the declared pivot is optional.
            const Point pivot = sprites[static_cast<std::size_t>(index)].pivot;
            pugi::xml_node child = node.append_child("object");
            child.append_attribute("name") = pieceName(piece.id).c_str();
            // The sheet's y runs down and the world's up.
            const std::string at = formatDecimal((pivot.x - parentPivot.x) / kUnitsPerWorldUnit, kPositionDecimals) +
                                   " " +
                                   formatDecimal((parentPivot.y - pivot.y) / kUnitsPerWorldUnit, kPositionDecimals);
            // A pivot 30 units right of and 45 below its parent's gives "0.3 -0.45".
            child.append_attribute("at") = at.c_str();
            if (piece.hidden) child.append_attribute("active") = "false";
            pugi::xml_node renderer = child.append_child("SpriteRenderer");
            renderer.append_attribute("sprite") = (sheetName + "/" + piece.id).c_str();
            // Counts through the whole rig, not per parent, so nesting does not change the drawing
            // order.
            renderer.append_attribute("order") = static_cast<int>(order);
            addChildren(child, index, pivot);
        }
    }

    // These are references, so the builder must not outlive the arguments of rigXml, which uses it
    // within one expression.
    const SheetLayout& layout;
    const RigDecl& rig;
    const std::string& sheetName;
    const std::vector<BakedSprite>& sprites;
};

}  // namespace

std::string rigXml(const SheetLayout& layout, const RigDecl& rig, const std::string& sheetName,
                   const std::vector<BakedSprite>& sprites) {
    return RigBuilder(layout, rig, sheetName, sprites).build();
}

void writeRigs(const std::filesystem::path& outDir, const SheetLayout& layout, const std::string& sheetName,
               const std::vector<BakedSprite>& sprites) {
    for (const RigDecl& rig : layout.rigs) {
        // A slash in the rig's name leads to a subfolder, which writeOutputFile makes.
        writeOutputFile(outDir / "Rigs" / (rig.name + ".xml"), rigXml(layout, rig, sheetName, sprites));
    }
}

}  // namespace zarn::baker
