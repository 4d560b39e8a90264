/*
 * Draws a sprite by building its mesh afresh at each draw, moving it to canvas pixels and handing
 * it over as tinted triangles. The outline is the same mesh stamped in rings from the silhouette
 * texture, before the picture goes on top. Bounds come from the uncut outline rather than the
 * mesh, so they don't depend on an earlier draw.
 */
#include "platform/render/SpriteRenderer.h"

#include <cmath>

#include "platform/render/Atlas.h"

namespace zarn {

void SpriteRenderer::describe(Schema<SpriteRenderer>& s) {
    describeDrawable(s);
    s.field("sprite", &SpriteRenderer::sprite).field("color", &SpriteRenderer::color);
    s.field("flipX", &SpriteRenderer::flipX).field("flipY", &SpriteRenderer::flipY);
    s.field("drawMode", &SpriteRenderer::drawMode).field("size", &SpriteRenderer::size);
    s.field("fill", &SpriteRenderer::fill).field("fillOrigin", &SpriteRenderer::fillOrigin);
    s.field("radialFill", &SpriteRenderer::radialFill);
    s.field("outlineWidth", &SpriteRenderer::outlineWidth).field("outlineColor", &SpriteRenderer::outlineColor);
    s.field("outlineSoftness", &SpriteRenderer::outlineSoftness).field("blend", &SpriteRenderer::blend);
}

// Filled by position, so the order must follow the fields of SpriteMesh::Shape.
SpriteMesh::Shape SpriteRenderer::shape() const { return {drawMode, size, fill, fillOrigin, radialFill, flipX, flipY}; }

Rect SpriteRenderer::localBounds() const {
    if (!sprite) return {};
    Rect b = SpriteMesh::outline(*sprite, shape());
    // Mirroring about the pivot turns each edge into the opposite one.
    if (flipX) b = Rect::of({-b.max.x, b.min.y}, {-b.min.x, b.max.y});
    if (flipY) b = Rect::of({b.min.x, -b.max.y}, {b.max.x, -b.min.y});
    return b;
}

Rect SpriteRenderer::bounds() const {
    const Rect local = localBounds();
    if (local.empty()) return local;
    const glm::mat4& m = transform().localToWorld();
    Rect world;
    // All four corners are needed: once the object is turned, the extremes may come from any of
    // them.
    for (glm::vec2 c : {local.min, local.max, glm::vec2(local.min.x, local.max.y), glm::vec2(local.max.x, local.min.y)})
        world.grow(glm::vec2(m * glm::vec4(c, 0.0f, 1.0f)));
    return world;
}

void SpriteRenderer::draw(Canvas& canvas) {
    if (!sprite || color.a <= 0.0f) return;
    Texture* texture = sprite->atlas().texture();
    if (!texture) return;
    mesh_.build(*sprite, shape());
    if (mesh_.indices.empty() && mesh_.solidIndices.empty()) return;

    const glm::mat4 toPixels = canvas.toPixels(object());
    // The shift is added after the transform, in pixels, so the object's scale and rotation leave
    // the outline's width alone.
    auto place = [&](glm::vec2 shift, const Texture& from, Color tint) {
        const auto bytes = tint.toBytes();
        vertices_.resize(mesh_.positions.size());
        for (size_t i = 0; i < vertices_.size(); ++i) {
            const glm::vec4 p = toPixels * glm::vec4(mesh_.positions[i], 0.0f, 1.0f);
            vertices_[i] = {glm::vec2(p) + shift, bytes, from.uv(mesh_.imagePoints[i])};
        }
        canvas.triangles(from, blend, vertices_, mesh_.indices);
        // Solid pieces drawn at full opacity cover what lies under them: blending would change nothing.
        const bool covers = blend == Blend::Alpha && bytes[3] == 255;
        canvas.triangles(from, covers ? Blend::Opaque : blend, vertices_, mesh_.solidIndices);
    };

    const float outlinePixels = outlineWidth * canvas.pixelsPerUnit();
    // Outlines of a quarter pixel or less are skipped. At 100 pixels per unit a width of 0.05 is 5
    // pixels and takes 16 directions; 0.02 is 2 pixels and takes 8.
    if (outlinePixels > 0.25f) {
        if (Texture* shapeOnly = sprite->atlas().silhouette()) {
            // Copies of the shape pushed out in a ring of directions, behind the picture; a soft outline adds
            // fainter rings further out.
            const int rings = outlineSoftness > 0 ? 3 : 1;
            const int directions = outlinePixels > 4.0f ? 16 : 8;
            // The outermost ring goes first so that nearer, stronger ones lie over it. With
            // softness 1 the radii are 1, 2/3 and 1/3 of the width, and the fades 1/3, 2/3 and 1.
            for (int ring = rings; ring >= 1; --ring) {
                const float radius = outlinePixels * static_cast<float>(ring) / static_cast<float>(rings);
                const float fade = 1.0f - std::clamp(outlineSoftness, 0.0f, 1.0f) * static_cast<float>(ring - 1) /
                                              static_cast<float>(rings);
                // The picture's alpha counts too, so fading the sprite fades its outline with it.
                const Color tint = outlineColor.withAlpha(outlineColor.a * color.a * fade);
                for (int d = 0; d < directions; ++d) {
                    const float a = 6.2831853f * static_cast<float>(d) / static_cast<float>(directions);
                    place(glm::vec2(std::cos(a), std::sin(a)) * radius, *shapeOnly, tint);
                }
            }
        }
    }
    place(glm::vec2(0.0f), *texture, color);
}

}  // namespace zarn
