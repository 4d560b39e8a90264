// The canvas's clip: what a drawable adds while a clip is set is cut to it before it joins the frame, so that the
// rest of the canvas (batches, covers, rectangle copies, the count of pixels) sees only what is drawn.

#include <cmath>
#include <vector>

#include "platform/render/Canvas.h"

namespace zarn {

namespace {

/// The corner a share t of the way from a to b, in every part.
Vertex between(const Vertex& a, const Vertex& b, float t) {
    Vertex v;
    v.position = a.position + (b.position - a.position) * t;
    v.uv = a.uv + (b.uv - a.uv) * t;
    for (int k = 0; k < 4; ++k)
        v.color[k] = static_cast<std::uint8_t>(std::lround(a.color[k] + (b.color[k] - a.color[k]) * t));
    return v;
}

/// Cuts a convex polygon of n corners to the rectangle, one edge after another; returns its corners left. A
/// triangle cut by four lines keeps at most seven, so `polygon` holds nine.
int cut(Vertex* polygon, int n, const Rect& area) {
    for (int edge = 0; edge < 4 && n > 0; ++edge) {
        const int axis = edge % 2;
        const float limit = edge < 2 ? area.min[axis] : area.max[axis];
        const auto keeps = [&](const Vertex& v) {
            return edge < 2 ? v.position[axis] >= limit : v.position[axis] <= limit;
        };
        Vertex kept[9];
        int m = 0;
        for (int i = 0; i < n; ++i) {
            const Vertex &from = polygon[i], &to = polygon[(i + 1) % n];
            if (keeps(from)) kept[m++] = from;
            if (keeps(from) != keeps(to))
                kept[m++] =
                    between(from, to, (limit - from.position[axis]) / (to.position[axis] - from.position[axis]));
        }
        std::copy(kept, kept + m, polygon);
        n = m;
    }
    return n;
}

/// Whether the quad a b c d (drawn as a b c and a c d) is an upright rectangle.
bool upright(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
    const auto same = [](float p, float q) { return std::abs(p - q) < 0.01f; };
    const auto along = [&](int axis) {
        const int other = 1 - axis;
        return same(a.position[other], b.position[other]) && same(c.position[other], d.position[other]) &&
               same(b.position[axis], c.position[axis]) && same(d.position[axis], a.position[axis]);
    };
    return along(0) || along(1);
}

}  // namespace

void Canvas::clipTo(const Rect* area) {
    if (!area) {
        clip_.reset();
        return;
    }
    const glm::vec2 a(view_ * glm::vec4(area->min, 0.0f, 1.0f)), b(view_ * glm::vec4(area->max, 0.0f, 1.0f));
    clip_ = Rect::of(glm::min(a, b), glm::max(a, b));
}

void Canvas::addClipped(const Texture& texture, Blend blend, std::span<const Vertex> vertices,
                        std::span<const int> indices) {
    const Rect area = *clip_;
    std::vector<Vertex> kept;
    std::vector<int> order;
    const auto fan = [&](const Vertex* corners, int n) {
        const int base = static_cast<int>(kept.size());
        kept.insert(kept.end(), corners, corners + n);
        for (int k = 1; k + 1 < n; ++k) order.insert(order.end(), {base, base + k, base + k + 1});
    };
    size_t i = 0;
    while (i + 2 < indices.size()) {
        const int* t = &indices[i];
        if (i + 5 < indices.size() && t[3] == t[0] && t[4] == t[2] &&
            upright(vertices[t[0]], vertices[t[1]], vertices[t[2]], vertices[t[5]])) {
            // An upright rectangle stays one, its corners pulled in to the clip, so that it may still be copied as
            // a rectangle and cover what lies under it.
            const Vertex corners[4] = {vertices[t[0]], vertices[t[1]], vertices[t[2]], vertices[t[5]]};
            Rect box;
            for (const Vertex& v : corners) box.grow(v.position);
            const glm::vec2 lo = glm::max(box.min, area.min), hi = glm::min(box.max, area.max);
            if (lo.x < hi.x && lo.y < hi.y) {
                const glm::vec2 size = glm::max(box.max - box.min, glm::vec2(1e-6f));
                Vertex pulled[4];
                for (int k = 0; k < 4; ++k) {
                    const glm::vec2 p = glm::clamp(corners[k].position, lo, hi);
                    const glm::vec2 s = (p - box.min) / size;  // where it lies in the rectangle, 0 to 1
                    // Each part of the corner is a blend of the four by how near it lies to each.
                    Vertex& v = pulled[k];
                    v.position = p;
                    v.uv = glm::vec2(0.0f);
                    glm::vec4 color(0.0f);
                    for (const Vertex& c : corners) {
                        const glm::vec2 at = (c.position - box.min) / size;
                        const float w = (at.x > 0.5f ? s.x : 1.0f - s.x) * (at.y > 0.5f ? s.y : 1.0f - s.y);
                        v.uv += c.uv * w;
                        color += glm::vec4(c.color[0], c.color[1], c.color[2], c.color[3]) * w;
                    }
                    for (int part = 0; part < 4; ++part)
                        v.color[part] = static_cast<std::uint8_t>(std::lround(color[part]));
                }
                const int base = static_cast<int>(kept.size());
                kept.insert(kept.end(), pulled, pulled + 4);
                order.insert(order.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
            }
            i += 6;
            continue;
        }
        Vertex polygon[9] = {vertices[t[0]], vertices[t[1]], vertices[t[2]]};
        fan(polygon, cut(polygon, 3, area));
        i += 3;
    }
    clip_.reset();
    triangles(texture, blend, kept, order);
    clip_ = area;
}

}  // namespace zarn
