#pragma once

#include <glm/glm.hpp>

#include "platform/render/Canvas.h"
#include "platform/render/Color.h"
#include "platform/render/Drawable.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteMesh.h"

namespace zarn {

template <>
inline const EnumNames<Blend> enumNames<Blend>{{"Alpha", Blend::Alpha}, {"Additive", Blend::Additive}};

/// Draws a sprite at its object, tinted by a colour.
///
/// Besides the tint it honours the few effects the game's pictures need, all drawn from the sprite's own texture:
/// a fill (the part kept across and up from a corner, for bars), a radial fill (a sweep clockwise from the top,
/// for count-down rings), and an outline around the shape in any colour (drawn from a white silhouette of the
/// atlas behind the picture; `outlineSoftness` fades it outwards).
class SpriteRenderer final : public Drawable {
public:
    SpriteRef sprite;
    Color color = Color::white();
    bool flipX = false;  ///< Mirrors about the pivot.
    bool flipY = false;
    DrawMode drawMode = DrawMode::Simple;
    glm::vec2 size{0.0f};  ///< Sliced size in world units; 0 takes the sprite's own.
    glm::vec2 fill{1.0f};  ///< The part shown across and up, 0 to 1, kept from `fillOrigin`.
    FillOrigin fillOrigin = FillOrigin::BottomLeft;
    float radialFill = 1.0f;    ///< 1 shows all; less shows a sweep clockwise from the top (simple mode).
    float outlineWidth = 0.0f;  ///< World units; 0 draws none.
    Color outlineColor = Color::bytes(0x2b, 0x14, 0x18);
    float outlineSoftness = 0.0f;  ///< 0 a hard edge; up to 1 fades the outline towards its outer rim.
    Blend blend = Blend::Alpha;

    static void describe(Schema<SpriteRenderer>& s);

    /// The world rectangle of the whole picture (fills do not shrink it, so a filling bar keeps its place).
    Rect bounds() const override;
    /// The same around the pivot, before the object's transform.
    Rect localBounds() const;

private:
    void draw(Canvas& canvas) override;
    SpriteMesh::Shape shape() const;

    SpriteMesh mesh_;
    std::vector<Vertex> vertices_;
};

}  // namespace zarn
