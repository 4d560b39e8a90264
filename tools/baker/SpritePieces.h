#pragma once

#include <vector>

#include "Image.h"
#include "PixelRect.h"

namespace zarn::baker {

/// A part of a sprite's pixels that the game draws on its own: `solid` when every pixel in it is opaque, so it
/// can be copied without blending.
struct SpritePiece {
    PixelRect rect;  ///< Within the sprite's pixels, from their top-left.
    bool solid = false;
    bool operator==(const SpritePiece&) const = default;
};

/// Cuts a sprite's pixels into pieces that leave out what is wholly transparent and keep apart what is wholly
/// opaque: a far ridge loses the empty sky above its crest, a vignette its clear middle, and the ground below a
/// bank is copied without blending. The pieces never overlap and hold every pixel that is not transparent. Empty
/// when the sprite is best drawn whole, as most small ones are.
std::vector<SpritePiece> cutIntoPieces(const Image& pixels);

/// The nine cells of a nine-slice sprite as pieces, so that the opaque ones are copied without blending; empty
/// when none is opaque.
std::vector<SpritePiece> cellsOf(const Image& pixels, const PixelBorders& slice);

}  // namespace zarn::baker
