#pragma once

#include <optional>
#include <vector>

#include "Geometry.h"
#include "SheetLayout.h"
#include "SpritePieces.h"

namespace zarn::baker {

/// A sprite measured for its atlas: the part of the sheet it shows and the pixels that part becomes.
struct BakedSprite {
    const SpriteDecl* decl = nullptr;
    Rect area;      ///< The sheet rectangle drawn into the sprite's pixels.
    int width = 0;  ///< Pixels, padding excluded.
    int height = 0;
    Point pivot;               ///< In sheet coordinates.
    Point pivotPixels;         ///< From the top-left of the sprite's pixels, y down.
    double pixelsPerUnit = 0;  ///< Pixels per world unit; 100 SVG units are one.
    std::optional<PixelBorders> slice;
    std::vector<SpritePiece> pieces;  ///< How it is best drawn, when not whole (see cutIntoPieces).
    int atlasX = 0;                   ///< Top-left of the sprite's pixels in the atlas, padding excluded.
    int atlasY = 0;
};

}  // namespace zarn::baker
