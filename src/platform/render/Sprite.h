#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/Rect.h"
#include "platform/scene/Codec.h"

namespace zarn {

class Assets;
class Atlas;
class Sprite;

/// How content and game code hold a sprite. Holding one keeps its atlas (and the atlas's texture) loaded.
using SpriteRef = std::shared_ptr<const Sprite>;

/// A rectangle of texture pixels: x from the left, y up from the bottom (as in the world), so that a bar cut
/// "from the bottom" keeps its lower part. Fractions of pixels are allowed.
struct PixelRect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
};

/// Pixel widths of a nine-slice sprite's borders, measured in from its sides. The middle stretches.
struct SliceBorders {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
    bool any() const { return left > 0 || top > 0 || right > 0 || bottom > 0; }
};

/// A part of a sprite that is drawn on its own, in texture pixels like the sprite's rectangle. The baker cuts a
/// large sprite into pieces that leave out its wholly transparent parts; a `solid` piece has no transparent pixel,
/// so it covers what lies under it and is copied without blending.
struct SpritePiece {
    PixelRect rect;
    bool solid = false;
};

/// A picture: a rectangle of an atlas's texture, a pivot and a scale. Baked sprites belong to their atlas and are
/// found by name ("Ui/Kit/panel"); a sprite cut at run time (crop) holds its atlas itself. Sprites never change.
class Sprite {
public:
    Sprite(const Atlas& atlas, std::string name, PixelRect rect, glm::vec2 pivot, float pixelsPerUnit,
           SliceBorders slice = {}, std::shared_ptr<const Atlas> keep = nullptr, std::vector<SpritePiece> pieces = {});

    /// The sprite "Sheet/id" (its atlas "Sheet", its id "id"). Throws ContentError saying what is missing.
    static SpriteRef load(Assets& assets, std::string_view path);

    /// "Ui/Kit/panel".
    const std::string& name() const { return name_; }
    const Atlas& atlas() const { return *atlas_; }
    /// Where it lies in its texture.
    const PixelRect& rect() const { return rect_; }
    /// The pivot, in pixels from the rectangle's bottom-left corner.
    glm::vec2 pivot() const { return pivot_; }
    /// The pivot as a fraction of the rectangle: (0, 0) bottom-left, (0.5, 0.5) the middle.
    glm::vec2 normalizedPivot() const;
    float pixelsPerUnit() const { return pixelsPerUnit_; }
    const SliceBorders& slice() const { return slice_; }
    /// The pieces it is drawn in, which hold every pixel of it that is not transparent; empty when it is drawn
    /// whole.
    const std::vector<SpritePiece>& pieces() const { return pieces_; }
    /// Its size in world units.
    glm::vec2 worldSize() const { return glm::vec2(rect_.width, rect_.height) / pixelsPerUnit_; }
    /// The picture's extent around its pivot, in world units (before any object's transform).
    Rect bounds() const;
    /// The texture's size in pixels (at full quality, whatever quality it is loaded at).
    glm::ivec2 textureSize() const;

    /// A new sprite of the same texture: `rect` in texture pixels, `pivot` as a fraction of that rectangle
    /// ((0, 0.5) the middle of its left edge), `pixelsPerUnit` its scale. For bars and wipes cut at run time.
    SpriteRef crop(PixelRect rect, glm::vec2 pivot, float pixelsPerUnit) const;

private:
    const Atlas* atlas_;
    std::shared_ptr<const Atlas> keep_;  ///< Set on sprites cut at run time, which their atlas does not own.
    std::string name_;
    PixelRect rect_;
    glm::vec2 pivot_;
    float pixelsPerUnit_;
    SliceBorders slice_;
    std::vector<SpritePiece> pieces_;
};

/// Content names a sprite by "Sheet/id"; an unknown one is an error at its line.
template <>
struct Codec<SpriteRef> {
    static bool parse(std::string_view text, SpriteRef& out, LoadContext& ctx);
    static std::string print(const SpriteRef& sprite) { return sprite ? sprite->name() : ""; }
};

}  // namespace zarn
