#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <string>

#include "platform/render/Canvas.h"
#include "platform/render/Color.h"
#include "platform/render/Drawable.h"
#include "platform/render/Font.h"
#include "platform/render/TextLayout.h"

namespace zarn {

class Texture;

template <>
inline const EnumNames<TextAlign> enumNames<TextAlign>{
    {"Left", TextAlign::Left}, {"Center", TextAlign::Center}, {"Right", TextAlign::Right}};
template <>
inline const EnumNames<VerticalAlign> enumNames<VerticalAlign>{
    {"Top", VerticalAlign::Top}, {"Middle", VerticalAlign::Middle}, {"Bottom", VerticalAlign::Bottom}};

/// Draws a text (UTF-8) at its object in an installed font, with an optional outline, broken to a width.
/// It is rendered at the pixel size it is drawn at, so it stays crisp at any window size, and rendered again only
/// when the text, its font, size, outline or wrap, or the drawn scale change; a change of colour costs nothing.
class TextRenderer final : public Drawable {
public:
    std::string text;
    const Font* font = nullptr;  ///< None: Dosis ExtraBold, the sentences' font.
    float size = 0.5f;           ///< World units: the font's pixel height as drawn.
    Color color = Color::white();
    float outlineWidth = 0.0f;  ///< World units around every glyph; 0 draws none.
    Color outlineColor = Color::bytes(0x2b, 0x14, 0x18);
    TextAlign align = TextAlign::Center;                  ///< Of the lines, and of the block at the object.
    VerticalAlign verticalAlign = VerticalAlign::Middle;  ///< Of the block at the object.
    float wrapWidth = 0.0f;                               ///< World units; 0 breaks only at new lines.
    float lineSpacing = 1.0f;                             ///< Times the font's own line step.

    static void describe(Schema<TextRenderer>& s);
    TextRenderer();
    ~TextRenderer() override;

    /// The block's width and height in world units, outline included, as it would be drawn now.
    glm::vec2 preferredSize() const;
    Rect bounds() const override;

private:
    struct Key {
        std::string text;
        const Font* font = nullptr;
        int pixels = 0;
        int outline = 0;
        int wrap = 0;
        float lineSpacing = 1.0f;
        TextAlign align = TextAlign::Center;
        bool operator==(const Key&) const = default;
    };

    void draw(Canvas& canvas) override;
    /// Pixels per world unit the text is measured and rendered at.
    float scaleFor(float pixelsPerUnit) const;
    Key keyFor(float scale) const;
    const TextLayout& layoutFor(const Key& key) const;
    /// The block's rectangle around the object, in local units.
    Rect blockAt(glm::vec2 size) const;
    void render(const Key& key);

    mutable Key layoutKey_;
    mutable TextLayout layout_;
    mutable bool measured_ = false;
    Key textureKey_;
    std::unique_ptr<Texture> texture_;
};

}  // namespace zarn
