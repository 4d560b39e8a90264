#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "Geometry.h"

namespace zarn::baker {

/// One `<g id>` of a sheet as drawn: what its attributes ask for, before anything is measured or rendered.
struct SpriteDecl {
    std::string id;
    int line = 0;      ///< Where the group starts in the sheet, for errors.
    double scale = 1;  ///< Pixels per SVG unit: the sprite's data-scale, else the sheet's, else 1.
    std::optional<Point> pivot;
    std::optional<Borders> slice;
    std::optional<Rect> box;  ///< data-box: the exact rectangle to cut, instead of the drawn bounds.
    int rig = -1;             ///< Index into SheetLayout::rigs, or -1 for a sprite outside any rig.
    int parent = -1;          ///< Index into SheetLayout::sprites of the parent piece; -1 is the rig's root.
    bool hidden = false;      ///< data-hidden="true": the piece's object starts inactive.
};

/// A `<g data-rig>` group: a template whose objects are the sprites inside it.
struct RigDecl {
    std::string name;  ///< The resource name below Rigs/, e.g. "Wasp".
    int line = 0;
    Point pivot;              ///< The rig's origin in sheet coordinates.
    std::vector<int> pieces;  ///< Indices into SheetLayout::sprites, in document order.
};

/// What follows a piece id's last dot: the name of the rig object made from it ("wasp.body" -> "body").
inline std::string pieceName(const std::string& id) {
    const std::size_t dot = id.rfind('.');
    return dot == std::string::npos ? id : id.substr(dot + 1);
}

/// The structure of a sheet, read and checked, in document order.
struct SheetLayout {
    std::filesystem::path file;
    Rect viewBox;
    std::vector<SpriteDecl> sprites;
    std::vector<RigDecl> rigs;
};

}  // namespace zarn::baker
