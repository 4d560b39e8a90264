/*
 * Turns a sprite and a shape into triangles in local units with matching points in the source
 * image. `outline` fixes the whole picture's rectangle; `build` cuts it to the fill and then takes
 * one path: nine cells, a radial fan, baked pieces or a single quad. The paths share one pair of
 * point lists, and quads choose between the blended and the solid index list. Mirroring comes
 * last, over the finished positions.
 */
#include "platform/render/SpriteMesh.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/render/Sprite.h"

namespace zarn {

namespace {

/// Where `x` falls between a and b, mapped between c and d.
float remap(float x, float a, float b, float c, float d) { return b == a ? c : c + (x - a) / (b - a) * (d - c); }

// Pairs min with min and max with max, so a target whose y runs the other way needs no special
// case: the local bottom lands on the image bottom.
glm::vec2 remap(glm::vec2 p, const Rect& from, const Rect& to) {
    return {remap(p.x, from.min.x, from.max.x, to.min.x, to.max.x),
            remap(p.y, from.min.y, from.max.y, to.min.y, to.max.y)};
}

/// Whether `image`, a part of the sprite in source-image pixels, lies within one of its solid pieces.
bool inSolidPiece(const Sprite& sprite, const Rect& image) {
    const float imageHeight = static_cast<float>(sprite.textureSize().y);
    // Sorts the corners, since image rectangles hold the larger y in `min`, and draws each side in
    // by 0.01 pixel so that rounding on a shared edge doesn't fail the test. Piece y is turned to
    // count from the top: in an image 100 high, y 10 with height 20 covers 70 to 90.
    const glm::vec2 low = glm::min(image.min, image.max) + 0.01f, high = glm::max(image.min, image.max) - 0.01f;
    return std::any_of(sprite.pieces().begin(), sprite.pieces().end(), [&](const SpritePiece& piece) {
        const PixelRect& r = piece.rect;
        return piece.solid && r.x <= low.x && high.x <= r.x + r.width && imageHeight - r.y - r.height <= low.y &&
               high.y <= imageHeight - r.y;
    });
}

}  // namespace

Rect SpriteMesh::outline(const Sprite& sprite, const Shape& shape) {
    if (shape.mode == DrawMode::Simple || (shape.size.x <= 0 && shape.size.y <= 0)) return sprite.bounds();
    // An axis left at 0 takes the sprite's own size: (3, 0) for a 1 by 0.5 sprite gives 3 by 0.5.
    const glm::vec2 size(shape.size.x > 0 ? shape.size.x : sprite.worldSize().x,
                         shape.size.y > 0 ? shape.size.y : sprite.worldSize().y);
    const glm::vec2 low = -sprite.normalizedPivot() * size;
    return Rect::of(low, low + size);
}

void SpriteMesh::build(const Sprite& sprite, const Shape& shape) {
    positions.clear();
    imagePoints.clear();
    indices.clear();
    solidIndices.clear();
    const PixelRect& r = sprite.rect();
    if (r.width <= 0 || r.height <= 0) return;

    const float imageHeight = static_cast<float>(sprite.textureSize().y);
    // Image points run down from the top; `min` holds the picture's bottom-left as the local rectangle does.
    const Rect image = Rect::of({r.x, imageHeight - r.y}, {r.x + r.width, imageHeight - r.y - r.height});
    const Rect local = outline(sprite, shape);

    const glm::vec2 fill = glm::clamp(shape.fill, 0.0f, 1.0f);
    if (fill.x <= 0 || fill.y <= 0 || shape.radialFill <= 0) return;
    Rect shown = local;
    // With x from -1 to 1 and fill.x at 0.25, 0.5 is kept: -1 to -0.5 from the left, or 0.5 to 1
    // from the right.
    const glm::vec2 kept = local.size() * fill;
    const bool fromRight = shape.fillOrigin == FillOrigin::BottomRight || shape.fillOrigin == FillOrigin::TopRight;
    const bool fromTop = shape.fillOrigin == FillOrigin::TopLeft || shape.fillOrigin == FillOrigin::TopRight;
    if (fromRight)
        shown.min.x = local.max.x - kept.x;
    else
        shown.max.x = local.min.x + kept.x;
    if (fromTop)
        shown.min.y = local.max.y - kept.y;
    else
        shown.max.y = local.min.y + kept.y;

    if (shape.mode == DrawMode::Sliced && sprite.slice().any()) {
        // Borders keep their world size, shrunk evenly when the size leaves no room for them.
        const SliceBorders& s = sprite.slice();
        const float ppu = sprite.pixelsPerUnit();
        glm::vec2 low = glm::vec2(s.left, s.bottom) / ppu;
        glm::vec2 high = glm::vec2(s.right, s.top) / ppu;
        const glm::vec2 size = local.size();
        for (int axis = 0; axis < 2; ++axis)
            if (low[axis] + high[axis] > size[axis]) {
                // Borders of 0.3 and 0.5 on a size of 0.4 are halved to 0.15 and 0.25, which
                // leaves the middle no width instead of letting the borders overlap.
                const float shrink = size[axis] / (low[axis] + high[axis]);
                low[axis] *= shrink;
                high[axis] *= shrink;
            }
        const std::array<float, 4> xs{local.min.x, local.min.x + low.x, local.max.x - high.x, local.max.x};
        const std::array<float, 4> ys{local.min.y, local.min.y + low.y, local.max.y - high.y, local.max.y};
        // Image borders aren't shrunk, so a squeezed border still shows all its pixels. Image y
        // falls from bottom to top: for 100 down to 60 with a bottom border of 8 and a top one of
        // 4, `vs` is 100, 92, 64, 60.
        const std::array<float, 4> us{image.min.x, image.min.x + s.left, image.max.x - s.right, image.max.x};
        const std::array<float, 4> vs{image.min.y, image.min.y - s.bottom, image.max.y + s.top, image.max.y};
        for (int row = 0; row < 3; ++row)
            for (int col = 0; col < 3; ++col) {
                Rect cell = Rect::of({xs[col], ys[row]}, {xs[col + 1], ys[row + 1]});
                const Rect cellImage = Rect::of({us[col], vs[row]}, {us[col + 1], vs[row + 1]});
                Rect cut = Rect::of(glm::max(cell.min, shown.min), glm::min(cell.max, shown.max));
                // Drops cells outside the fill and those without width or height, such as the left
                // column when the left border is 0.
                if (cut.min.x >= cut.max.x || cut.min.y >= cut.max.y) continue;
                // A nine-slice sprite's pieces are its cells: an opaque one covers what lies under it.
                addQuad(cut, Rect::of(remap(cut.min, cell, cellImage), remap(cut.max, cell, cellImage)),
                        inSolidPiece(sprite, cellImage));
            }
    } else {
        // Cutting the image by the same share as the local rectangle makes a fill reveal the
        // picture rather than squash it. A partial sweep is tested before pieces, so a swept
        // sprite is one fan in the blended list.
        const Rect shownImage = Rect::of(remap(shown.min, local, image), remap(shown.max, local, image));
        if (shape.radialFill < 1.0f)
            addSweep(shown, shownImage, shape.radialFill);
        else if (!sprite.pieces().empty())
            addPieces(sprite, local, image, shown);
        else
            addQuad(shown, shownImage);
    }

    // The fill corner was applied before this, so a bar kept from the left ends up on the right
    // when flipX is set.
    for (glm::vec2& p : positions) {
        if (shape.flipX) p.x = -p.x;
        if (shape.flipY) p.y = -p.y;
    }
}

void SpriteMesh::addQuad(Rect local, Rect image, bool solid) {
    // Corners go bottom-left, bottom-right, top-right, top-left in both lists; `base` moves the
    // indices past the points already there.
    const int base = static_cast<int>(positions.size());
    positions.insert(positions.end(), {local.min, {local.max.x, local.min.y}, local.max, {local.min.x, local.max.y}});
    imagePoints.insert(imagePoints.end(),
                       {image.min, {image.max.x, image.min.y}, image.max, {image.min.x, image.max.y}});
    std::vector<int>& triangles = solid ? solidIndices : indices;
    triangles.insert(triangles.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

void SpriteMesh::addPieces(const Sprite& sprite, Rect local, Rect image, Rect shown) {
    const float imageHeight = static_cast<float>(sprite.textureSize().y);
    for (const SpritePiece& piece : sprite.pieces()) {
        const PixelRect& r = piece.rect;
        // Neighbouring pieces share an edge in the texture, so they meet exactly in the world too.
        const Rect pieceImage = Rect::of({r.x, imageHeight - r.y}, {r.x + r.width, imageHeight - r.y - r.height});
        const Rect pieceLocal = Rect::of(remap(pieceImage.min, image, local), remap(pieceImage.max, image, local));
        const Rect cut = Rect::of(glm::max(pieceLocal.min, shown.min), glm::min(pieceLocal.max, shown.max));
        if (cut.min.x >= cut.max.x || cut.min.y >= cut.max.y) continue;
        // A solid piece stays solid when cut, as each part of it is opaque.
        addQuad(cut, Rect::of(remap(cut.min, local, image), remap(cut.max, local, image)), piece.solid);
    }
}

void SpriteMesh::addSweep(Rect local, Rect image, float amount) {
    // A fan from the middle: from straight up, clockwise, through the corners the sweep passes.
    const glm::vec2 center = local.center();
    const glm::vec2 half = local.size() * 0.5f;
    if (half.x <= 0 || half.y <= 0) return;
    auto edgeAt = [&](float degrees) {
        const float a = glm::radians(degrees);
        const glm::vec2 d(std::cos(a), std::sin(a));
        // The ray stops at the side it meets first. A direction nearly parallel to a side gets
        // infinity for it instead of a division by almost zero.
        const float t = std::min(std::abs(d.x) > 1e-6f ? half.x / std::abs(d.x) : INFINITY,
                                 std::abs(d.y) > 1e-6f ? half.y / std::abs(d.y) : INFINITY);
        return center + d * t;
    };
    const float start = 90.0f;
    // Angles fall as the sweep runs clockwise. Half of a square ends at -90 and passes the corners
    // at 45 and -45 but not -135, giving four rim points and three triangles.
    const float end = 90.0f - 360.0f * std::min(amount, 1.0f);
    const float corner = glm::degrees(std::atan2(half.y, half.x));
    std::vector<glm::vec2> rim{edgeAt(start)};
    for (float c : {corner, -corner, -180.0f + corner, -180.0f - corner})
        if (c > end) rim.push_back(edgeAt(c));
    rim.push_back(edgeAt(end));

    const int base = static_cast<int>(positions.size());
    positions.push_back(center);
    imagePoints.push_back(remap(center, local, image));
    for (glm::vec2 p : rim) {
        positions.push_back(p);
        imagePoints.push_back(remap(p, local, image));
    }
    for (int i = 0; i + 1 < static_cast<int>(rim.size()); ++i)
        indices.insert(indices.end(), {base, base + 1 + i, base + 2 + i});
}

}  // namespace zarn
