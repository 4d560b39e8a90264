#pragma once

#include <string>

#include "BakedSprite.h"
#include "Image.h"
#include "PixelRect.h"
#include "SheetLayout.h"
#include "SvgRenderer.h"

namespace zarn::baker {

/// A sprite measured and drawn, ready to be packed.
struct CutSprite {
    BakedSprite sprite;   ///< Its place in the atlas is still to be set.
    Image pixels;         ///< Exactly sprite.width x sprite.height, padding not yet added.
    std::string warning;  ///< A located note for the artist, or empty.
};

/// Measures and draws the sprites of one sheet. A drawn sprite is cut to the pixels it paints, which librsvg's
/// measure alone cannot tell when filters (a glow, a soft shadow) paint beyond the shapes or a clip path paints
/// less; a data-box sprite is cut to its box. Not shared between threads: each thread keeps its own renderer.
class SpriteCutter {
public:
    /// `layout` and `renderer` must outlive the cutter.
    SpriteCutter(const SheetLayout& layout, const SvgRenderer& renderer) : layout(layout), renderer(renderer) {}

    /// Throws BakeError, at the sprite's line, for a sprite that breaks a rule.
    CutSprite cut(const SpriteDecl& decl) const;

private:
    [[noreturn]] void fail(const SpriteDecl& decl, const std::string& message) const;
    [[noreturn]] void failTooBig(const SpriteDecl& decl, int width, int height) const;
    /// Cuts a data-box sprite to its box; sets area, width, height and perhaps a warning, and returns its pixels.
    Image cutToBox(const SpriteDecl& decl, CutSprite& cut) const;
    /// Cuts a sprite without data-box to what it paints; sets area, width and height and returns its pixels.
    Image cutToPaint(const SpriteDecl& decl, const Rect& shapes, BakedSprite& sprite) const;
    /// Draws the pixel rectangle `region` of the sheet's grid at `scale`.
    Image draw(const SpriteDecl& decl, const PixelRect& region, double scale) const;
    void finish(const SpriteDecl& decl, const Rect& drawn, CutSprite& cut) const;

    const SheetLayout& layout;
    const SvgRenderer& renderer;
};

}  // namespace zarn::baker
