#include "SpriteCutter.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "BakeError.h"
#include "Baker.h"
#include "Numbers.h"

namespace zarn::baker {

namespace {

constexpr double kUnitsPerWorldUnit = 100;
/// Sheet units of rounding that librsvg's measures may carry.
constexpr double kTolerance = 1e-3;
/// The widest sprite, in pixels, that fits an atlas with its padding.
constexpr int kMaxSpriteSide = kMaxAtlasSide - 2 * kAtlasPadding;
/// Pixels drawn around a sprite's shapes at first, to see whether it paints beyond them.
constexpr int kFirstMargin = 4;

std::string describe(const Rect& r) {
    return fmt::format("{} {} {} {}", formatDecimal(r.x, 2), formatDecimal(r.y, 2), formatDecimal(r.w, 2),
                       formatDecimal(r.h, 2));
}

/// A pixel coordinate; absurd scales are held to a range where sizes still subtract, and fail as too big.
int pixel(double value) { return static_cast<int>(std::clamp(value, -1e9, 1e9)); }

/// The whole pixels of the sheet's grid at `scale` that `r` touches.
PixelRect onGrid(const Rect& r, double scale) {
    return {pixel(std::floor(r.x * scale + kTolerance)), pixel(std::floor(r.y * scale + kTolerance)),
            pixel(std::ceil(r.right() * scale - kTolerance)), pixel(std::ceil(r.bottom() * scale - kTolerance))};
}

Rect inSheet(const PixelRect& r, double scale) {
    return {r.left / scale, r.top / scale, r.width() / scale, r.height() / scale};
}

}  // namespace

void SpriteCutter::fail(const SpriteDecl& decl, const std::string& message) const {
    throw BakeError(layout.file, decl.line, message);
}

void SpriteCutter::failTooBig(const SpriteDecl& decl, int width, int height) const {
    fail(decl, fmt::format("the sprite \"{}\" is {} x {} pixels at data-scale {}; with its padding an atlas holds at "
                           "most {} x {}",
                           decl.id, width, height, decl.scale, kMaxSpriteSide, kMaxSpriteSide));
}

CutSprite SpriteCutter::cut(const SpriteDecl& decl) const {
    CutSprite cut;
    cut.sprite.decl = &decl;
    const Rect drawn = decl.box ? *decl.box : renderer.inkBounds(decl.id);
    if (drawn.w <= 0 || drawn.h <= 0) fail(decl, fmt::format("the sprite \"{}\" draws nothing", decl.id));
    if (!layout.viewBox.contains(drawn, kTolerance)) {
        fail(decl, fmt::format("the sprite \"{}\" reaches outside the viewBox: it covers {} and the viewBox is {}",
                               decl.id, describe(drawn), describe(layout.viewBox)));
    }
    cut.pixels = decl.box ? cutToBox(decl, cut) : cutToPaint(decl, drawn, cut.sprite);
    finish(decl, decl.box ? *decl.box : cut.sprite.area, cut);
    cut.pixels.bleedIntoTransparent();
    // A nine-slice sprite is stretched by its cells, which pieces would cut across: its pieces are its cells.
    cut.sprite.pieces = cut.sprite.slice ? cellsOf(cut.pixels, *cut.sprite.slice) : cutIntoPieces(cut.pixels);
    return cut;
}

Image SpriteCutter::cutToBox(const SpriteDecl& decl, CutSprite& cut) const {
    // Tiles that must meet are cut to exactly their box, so the box fills whole pixels.
    BakedSprite& sprite = cut.sprite;
    const Rect& box = *decl.box;
    sprite.area = box;
    sprite.width = pixel(std::round(box.w * decl.scale));
    sprite.height = pixel(std::round(box.h * decl.scale));
    if (sprite.width < 1 || sprite.height < 1) {
        fail(decl, fmt::format("data-box of \"{}\" is less than a pixel at data-scale {}", decl.id, decl.scale));
    }
    if (sprite.width > kMaxSpriteSide || sprite.height > kMaxSpriteSide) failTooBig(decl, sprite.width, sprite.height);
    const double off =
        std::max(std::abs(sprite.width - box.w * decl.scale), std::abs(sprite.height - box.h * decl.scale));
    if (off > 0.01) {
        cut.warning =
            fmt::format("{}:{}: warning: data-box of \"{}\" is {} x {} pixels at data-scale {}; baked as {} x {}",
                        layout.file.string(), decl.line, decl.id, formatDecimal(box.w * decl.scale, 2),
                        formatDecimal(box.h * decl.scale, 2), decl.scale, sprite.width, sprite.height);
    }
    return renderer.render(decl.id, sprite.area, sprite.width, sprite.height);
}

Image SpriteCutter::cutToPaint(const SpriteDecl& decl, const Rect& shapes, BakedSprite& sprite) const {
    const double scale = decl.scale;
    const PixelRect shapePixels = onGrid(shapes, scale);
    if (shapePixels.width() > kMaxSpriteSide || shapePixels.height() > kMaxSpriteSide) {
        failTooBig(decl, shapePixels.width(), shapePixels.height());
    }
    // librsvg paints nothing outside the viewBox, so paint is looked for within it only.
    const PixelRect sheet = onGrid(layout.viewBox, scale);
    // Draw a margin around the shapes; while paint reaches the margin's outer edge, draw a wider one.
    int margin = kFirstMargin;
    PixelRect region = shapePixels.grown(margin).within(sheet);
    Image image = draw(decl, region, scale);
    PixelRect painted = image.paintedBounds();
    while (!painted.empty()) {
        const bool spills = (painted.left == 0 && region.left > sheet.left) ||
                            (painted.top == 0 && region.top > sheet.top) ||
                            (painted.right == region.width() && region.right < sheet.right) ||
                            (painted.bottom == region.height() && region.bottom < sheet.bottom);
        if (!spills) break;
        if (margin >= kMaxSpriteSide) failTooBig(decl, region.width(), region.height());
        margin = std::min(margin * 4, kMaxSpriteSide);
        region = shapePixels.grown(margin).within(sheet);
        image = draw(decl, region, scale);
        painted = image.paintedBounds();
    }
    if (painted.empty()) fail(decl, fmt::format("the sprite \"{}\" paints nothing visible", decl.id));
    const PixelRect onSheet{region.left + painted.left, region.top + painted.top, region.left + painted.right,
                            region.top + painted.bottom};
    // Paint that meets the viewBox's edge where the shapes do not is a filter's effect, cut off there.
    const bool cutOff = (onSheet.left == sheet.left && shapePixels.left > sheet.left) ||
                        (onSheet.top == sheet.top && shapePixels.top > sheet.top) ||
                        (onSheet.right == sheet.right && shapePixels.right < sheet.right) ||
                        (onSheet.bottom == sheet.bottom && shapePixels.bottom < sheet.bottom);
    if (cutOff) {
        fail(decl,
             fmt::format("the sprite \"{}\" paints outside the viewBox: a filter reaches beyond its shapes", decl.id));
    }
    if (onSheet.width() > kMaxSpriteSide || onSheet.height() > kMaxSpriteSide) {
        failTooBig(decl, onSheet.width(), onSheet.height());
    }
    sprite.width = onSheet.width();
    sprite.height = onSheet.height();
    sprite.area = inSheet(onSheet, scale);
    return image.cropped(painted);
}

Image SpriteCutter::draw(const SpriteDecl& decl, const PixelRect& region, double scale) const {
    return renderer.render(decl.id, inSheet(region, scale), region.width(), region.height());
}

void SpriteCutter::finish(const SpriteDecl& decl, const Rect& drawn, CutSprite& cut) const {
    BakedSprite& sprite = cut.sprite;
    const double pixelsPerUnitX = sprite.width / sprite.area.w;
    const double pixelsPerUnitY = sprite.height / sprite.area.h;
    sprite.pivot = decl.pivot.value_or(drawn.middle());
    sprite.pivotPixels = {(sprite.pivot.x - sprite.area.x) * pixelsPerUnitX,
                          (sprite.pivot.y - sprite.area.y) * pixelsPerUnitY};
    sprite.pixelsPerUnit = kUnitsPerWorldUnit * decl.scale;
    if (!decl.slice) return;
    const auto px = [](double units, double perUnit) { return static_cast<int>(std::lround(units * perUnit)); };
    const PixelBorders slice{px(decl.slice->left, pixelsPerUnitX), px(decl.slice->top, pixelsPerUnitY),
                             px(decl.slice->right, pixelsPerUnitX), px(decl.slice->bottom, pixelsPerUnitY)};
    if (slice.left + slice.right > sprite.width || slice.top + slice.bottom > sprite.height) {
        fail(decl, fmt::format("the data-slice borders of \"{}\" ({} {} {} {} pixels) overlap in its {} x {} pixels",
                               decl.id, slice.left, slice.top, slice.right, slice.bottom, sprite.width, sprite.height));
    }
    sprite.slice = slice;
}

}  // namespace zarn::baker
