/*
 * Renders a text into a mask texture at its size in pixels, then draws that texture as tinted
 * quads until something that shapes it changes. A key of text, font, rounded pixel sizes, spacing
 * and alignment decides when to measure and render again. Measuring and rendering remember
 * separate keys, so bounds can be asked for without making a texture. Colours stay out of the key,
 * as they are applied only at draw time.
 */
#include "platform/render/TextRenderer.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <fmt/format.h>
#include <array>
#include <cmath>
#include <stdexcept>

#include "platform/render/Camera.h"
#include "platform/render/Texture.h"

namespace zarn {

namespace {

/// Copies the coverage of one rendered line into a white mask, keeping the stronger where lines meet.
void stamp(TTF_Font* face, const std::string& text, int atX, int atY, std::vector<std::uint8_t>& mask, int width,
           int height) {
    if (text.empty()) return;
    SDL_Surface* glyphs = TTF_RenderUTF8_Blended(face, text.c_str(), SDL_Color{255, 255, 255, 255});
    if (!glyphs) throw std::runtime_error(fmt::format("cannot render \"{}\": {}", text, TTF_GetError()));
    // The fixed byte order puts alpha in the fourth byte, which the loop below reads. `glyphs` is
    // freed before the check, so neither outcome leaks it.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(glyphs, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(glyphs);
    if (!rgba) throw std::runtime_error(fmt::format("cannot render \"{}\": {}", text, SDL_GetError()));
    for (int y = 0; y < rgba->h; ++y) {
        const int ty = atY + y;
        if (ty < 0 || ty >= height) continue;
        const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x) {
            const int tx = atX + x;
            if (tx < 0 || tx >= width) continue;
            std::uint8_t& a = mask[(static_cast<size_t>(ty) * width + tx) * 4 + 3];
            a = std::max(a, row[x * 4 + 3]);
        }
    }
    SDL_FreeSurface(rgba);
}

}  // namespace

void TextRenderer::describe(Schema<TextRenderer>& s) {
    describeDrawable(s);
    s.field("text", &TextRenderer::text).field("font", &TextRenderer::font).field("size", &TextRenderer::size);
    s.field("color", &TextRenderer::color);
    s.field("outlineWidth", &TextRenderer::outlineWidth).field("outlineColor", &TextRenderer::outlineColor);
    s.field("align", &TextRenderer::align).field("verticalAlign", &TextRenderer::verticalAlign);
    s.field("wrapWidth", &TextRenderer::wrapWidth).field("lineSpacing", &TextRenderer::lineSpacing);
}

TextRenderer::TextRenderer() = default;
TextRenderer::~TextRenderer() = default;

float TextRenderer::scaleFor(float pixelsPerUnit) const {
    const float objectScale = std::abs(transform().lossyScale().y);
    // An object flattened to zero height counts as scale 1, which keeps its zero out of the later
    // divisions by this scale.
    return pixelsPerUnit * (objectScale > 0 ? objectScale : 1.0f);
}

TextRenderer::Key TextRenderer::keyFor(float scale) const {
    Key k;
    k.text = text;
    k.font = font ? font : &Font::sentences();
    // A size of 0.3 at scale 100 becomes 30 pixels. The font size is held to at least 1, while a
    // wrap width that rounds to 0 means no wrapping.
    k.pixels = std::max(1, static_cast<int>(std::lround(size * scale)));
    k.outline = std::max(0, static_cast<int>(std::lround(outlineWidth * scale)));
    k.wrap = std::max(0, static_cast<int>(std::lround(wrapWidth * scale)));
    k.lineSpacing = lineSpacing;
    k.align = align;
    return k;
}

const TextLayout& TextRenderer::layoutFor(const Key& key) const {
    // Only the latest layout is kept, so a call with another key changes what an earlier returned
    // reference shows. The key is stored after `make` succeeds; a throw leaves the old pair
    // intact.
    if (!measured_ || !(key == layoutKey_)) {
        layout_ = TextLayout::make(*key.font, key.pixels, key.outline, key.text, key.wrap, key.lineSpacing, key.align);
        layoutKey_ = key;
        measured_ = true;
    }
    return layout_;
}

glm::vec2 TextRenderer::preferredSize() const {
    const Camera* camera = Camera::main();
    // Measures at the main camera's scale, or at 100 pixels per unit without one, then divides
    // back into the object's local units.
    const float scale = scaleFor(camera ? camera->pixelsPerUnit() : 100.0f);
    return glm::vec2(layoutFor(keyFor(scale)).size) / scale;
}

Rect TextRenderer::blockAt(glm::vec2 size) const {
    // The object's origin is the anchor: a 4 by 1 block, Center and Middle, runs from (-2, -0.5)
    // to (2, 0.5).
    const float left = align == TextAlign::Left ? 0.0f : align == TextAlign::Center ? -size.x / 2 : -size.x;
    const float top = verticalAlign == VerticalAlign::Top      ? 0.0f
                      : verticalAlign == VerticalAlign::Middle ? size.y / 2
                                                               : size.y;
    return Rect::of({left, top - size.y}, {left + size.x, top});
}

Rect TextRenderer::bounds() const {
    if (text.empty()) return {};
    const Rect local = blockAt(preferredSize());
    const glm::mat4& m = transform().localToWorld();
    Rect world;
    for (glm::vec2 c : {local.min, local.max, glm::vec2(local.min.x, local.max.y), glm::vec2(local.max.x, local.min.y)})
        world.grow(glm::vec2(m * glm::vec4(c, 0.0f, 1.0f)));
    return world;
}

void TextRenderer::render(const Key& key) {
    // Dropped first, so that an empty layout or a throw leaves no texture of an older text to
    // draw.
    texture_.reset();
    const TextLayout& layout = layoutFor(key);
    const int w = layout.size.x;
    const int h = layout.size.y;
    if (w <= 0 || h <= 0) return;
    // The fill's mask above, the outline's below: one texture, so a text is one draw call.
    const int rows = key.outline > 0 ? 2 * h : h;
    // Every texel is white and only alpha varies, so the tint alone decides the colour.
    std::vector<std::uint8_t> mask(static_cast<size_t>(w) * rows * 4, 255);
    for (size_t i = 3; i < mask.size(); i += 4) mask[i] = 0;
    TTF_Font* face = key.font->at(key.pixels, 0);
    for (size_t i = 0; i < layout.lines.size(); ++i)
        stamp(face, layout.lines[i].text, layout.lines[i].x, layout.outline + static_cast<int>(i) * layout.lineStep,
              mask, w, rows);
    if (key.outline > 0) {
        // Outlined lines start `outline` pixels further left and higher within their half, so both
        // halves line up on the same quad: with outline 3 and left alignment, the first fill line
        // sits at (3, 3) and its outline at (0, h).
        face = key.font->at(key.pixels, key.outline);
        // An outlined glyph is as much larger on every side as the outline is wide.
        for (size_t i = 0; i < layout.lines.size(); ++i)
            stamp(face, layout.lines[i].text, layout.lines[i].x - key.outline,
                  h + static_cast<int>(i) * layout.lineStep, mask, w, rows);
        key.font->at(key.pixels, 0);
    }
    texture_ = Texture::fromPixels(w, rows, mask.data());
}

void TextRenderer::draw(Canvas& canvas) {
    if (text.empty()) return;
    const float scale = scaleFor(canvas.pixelsPerUnit());
    const Key key = keyFor(scale);
    if (!texture_ || !texture_->handle() || !(key == textureKey_)) {
        render(key);
        // Recorded only once `render` returns, so a throw there leads to another try at the next
        // draw.
        textureKey_ = key;
    }
    if (!texture_) return;
    const TextLayout& layout = layoutFor(key);
    const glm::vec2 pixels(layout.size);
    const Rect block = blockAt(pixels / scale);
    const glm::mat4 toPixels = canvas.toPixels(object());
    const std::array<glm::vec2, 4> local{block.min, glm::vec2(block.max.x, block.min.y), block.max,
                                         glm::vec2(block.min.x, block.max.y)};
    std::array<glm::vec2, 4> at;
    for (int i = 0; i < 4; ++i) at[i] = glm::vec2(toPixels * glm::vec4(local[i], 0.0f, 1.0f));
    if (toPixels[0][1] == 0.0f && toPixels[1][0] == 0.0f) {
        // Unturned text lands on whole pixels, so each texel covers one pixel exactly.
        const glm::vec2 shift = glm::round(at[3]) - at[3];
        // One shift for all four corners, taken from the top-left, keeps the quad's size.
        for (glm::vec2& p : at) p += shift;
    }
    auto quad = [&](float top, const Color& tint) {
        const auto bytes = tint.toBytes();
        // Image y runs down, so the bottom corners take `top + pixels.y`. `top` picks the half: 0
        // for the fill, the layout's height for the outline.
        const std::array<glm::vec2, 4> image{glm::vec2(0, top + pixels.y), glm::vec2(pixels.x, top + pixels.y),
                                             glm::vec2(pixels.x, top), glm::vec2(0, top)};
        std::array<Vertex, 4> v;
        for (int i = 0; i < 4; ++i) v[i] = {at[i], bytes, texture_->uv(image[i])};
        canvas.quad(*texture_, Blend::Alpha, v);
    };
    // The outline goes first so that the fill lies over it, and takes the fill's alpha so that
    // both fade together.
    if (key.outline > 0 && outlineColor.a > 0) quad(pixels.y, outlineColor.withAlpha(outlineColor.a * color.a));
    if (color.a > 0) quad(0.0f, color);
}

}  // namespace zarn
