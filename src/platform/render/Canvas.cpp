#include "platform/render/Canvas.h"

#include <SDL.h>
#include <spdlog/spdlog.h>
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/DrawOffset.h"
#include "platform/render/Texture.h"

namespace zarn {

// The batch is handed to SDL as it is.
static_assert(sizeof(Vertex) == sizeof(SDL_Vertex));
static_assert(offsetof(Vertex, position) == offsetof(SDL_Vertex, position));
static_assert(offsetof(Vertex, color) == offsetof(SDL_Vertex, color));
static_assert(offsetof(Vertex, uv) == offsetof(SDL_Vertex, tex_coord));

double clippedTriangleArea(glm::vec2 a, glm::vec2 b, glm::vec2 c, glm::vec2 size) {
    const auto twiceArea = [](const glm::vec2* p, int n) {
        double sum = 0.0;
        for (int i = 0; i < n; ++i) {
            const glm::vec2 u = p[i], v = p[(i + 1) % n];
            sum += static_cast<double>(u.x) * v.y - static_cast<double>(v.x) * u.y;
        }
        return std::abs(sum);
    };
    glm::vec2 polygon[9] = {a, b, c};
    int n = 3;
    const auto inside = [&](glm::vec2 p) { return p.x >= 0 && p.y >= 0 && p.x <= size.x && p.y <= size.y; };
    if (inside(a) && inside(b) && inside(c)) return twiceArea(polygon, n) / 2.0;
    // Cut by each edge of the rectangle in turn; a triangle cut by four lines has at most seven corners.
    for (int edge = 0; edge < 4 && n > 0; ++edge) {
        const int axis = edge % 2;
        const float limit = edge < 2 ? 0.0f : size[axis];
        const auto keeps = [&](glm::vec2 p) { return edge < 2 ? p[axis] >= limit : p[axis] <= limit; };
        glm::vec2 cut[9];
        int m = 0;
        for (int i = 0; i < n; ++i) {
            const glm::vec2 from = polygon[i], to = polygon[(i + 1) % n];
            if (keeps(from)) cut[m++] = from;
            if (keeps(from) != keeps(to))
                cut[m++] = from + (to - from) * ((limit - from[axis]) / (to[axis] - from[axis]));
        }
        std::copy(cut, cut + m, polygon);
        n = m;
    }
    return n < 3 ? 0.0 : twiceArea(polygon, n) / 2.0;
}

std::optional<RectangleCopy> asRectangleCopy(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d,
                                             glm::ivec2 textureSize) {
    // A hundredth of a pixel or of a texel is as good as equal; turning by a hair is not worth the triangles.
    const auto same = [](float p, float q, float scale) { return std::abs(p - q) * scale < 0.01f; };
    const glm::vec2 texels(textureSize);
    if (a.color != b.color || a.color != c.color || a.color != d.color) return std::nullopt;
    // The edges a-b and c-d run along one axis, b-c and d-a along the other, in position and texture alike.
    const auto along = [&](int axis) {
        const int other = 1 - axis;
        return same(a.position[other], b.position[other], 1) && same(c.position[other], d.position[other], 1) &&
               same(b.position[axis], c.position[axis], 1) && same(d.position[axis], a.position[axis], 1) &&
               same(a.uv[other], b.uv[other], texels[other]) && same(c.uv[other], d.uv[other], texels[other]) &&
               same(b.uv[axis], c.uv[axis], texels[axis]) && same(d.uv[axis], a.uv[axis], texels[axis]);
    };
    if (!along(0) && !along(1)) return std::nullopt;
    // Which way the picture runs: each texture axis must follow a position axis, not the other one.
    const glm::vec2 dPos = c.position - a.position, dUv = c.uv - a.uv;
    if (same(dPos.x, 0, 1) || same(dPos.y, 0, 1) || same(dUv.x, 0, texels.x) || same(dUv.y, 0, texels.y))
        return std::nullopt;
    RectangleCopy r{};
    r.x = std::min(a.position.x, c.position.x);
    r.y = std::min(a.position.y, c.position.y);
    r.w = std::abs(dPos.x);
    r.h = std::abs(dPos.y);
    const glm::vec2 lo = glm::min(a.uv, c.uv) * texels, hi = glm::max(a.uv, c.uv) * texels;
    r.u = static_cast<int>(std::lround(lo.x));
    r.v = static_cast<int>(std::lround(lo.y));
    r.uw = static_cast<int>(std::lround(hi.x)) - r.u;
    r.vh = static_cast<int>(std::lround(hi.y)) - r.v;
    if (r.uw <= 0 || r.vh <= 0) return std::nullopt;
    r.mirrorX = (dPos.x > 0) != (dUv.x > 0);
    r.mirrorY = (dPos.y > 0) != (dUv.y > 0);
    return r;
}

Canvas::Canvas(SDL_Renderer* device, const glm::mat4& view, float pixelsPerUnit, const Rect& viewBounds,
               glm::vec2 targetSize, bool copyRectangles)
    : device_(device),
      view_(view),
      pixelsPerUnit_(pixelsPerUnit),
      viewBounds_(viewBounds),
      targetSize_(targetSize),
      copyRectangles_(copyRectangles) {
    vertices_.reserve(4096);
    indices_.reserve(6144);
}

Canvas::~Canvas() = default;

glm::mat4 Canvas::toPixels(const Object& object) const {
    return view_ * glm::translate(glm::mat4(1.0f), inheritedDrawOffset(object)) * object.transform().localToWorld();
}

void Canvas::triangles(const Texture& texture, Blend blend, std::span<const Vertex> vertices,
                       std::span<const int> indices) {
    if (indices.empty()) return;
    if (&texture != texture_ || blend != blend_) {
        flush();
        texture_ = &texture;
        blend_ = blend;
    }
    const int base = static_cast<int>(vertices_.size());
    vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
    for (int i : indices) indices_.push_back(base + i);
    for (size_t i = 0; i + 2 < indices.size(); i += 3)
        pixelsPainted_ += clippedTriangleArea(vertices[indices[i]].position, vertices[indices[i + 1]].position,
                                              vertices[indices[i + 2]].position, targetSize_);
}

void Canvas::quad(const Texture& texture, Blend blend, const std::array<Vertex, 4>& corners) {
    static constexpr int order[6] = {0, 1, 2, 0, 2, 3};
    triangles(texture, blend, corners, order);
}

void Canvas::flush() {
    if (indices_.empty()) return;
    if (device_ && texture_ && texture_->handle()) {
        SDL_Texture* handle = texture_->handle();
        SDL_SetTextureBlendMode(handle, blend_ == Blend::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
        if (copyRectangles_) copyRectangles(handle);
        if (!indices_.empty() &&
            SDL_RenderGeometry(device_, handle, reinterpret_cast<const SDL_Vertex*>(vertices_.data()),
                               static_cast<int>(vertices_.size()), indices_.data(),
                               static_cast<int>(indices_.size())) != 0)
            spdlog::error("drawing failed: {}", SDL_GetError());
    }
    ++drawCalls_;
    vertices_.clear();
    indices_.clear();
}

void Canvas::copyRectangles(SDL_Texture* handle) {
    // In the batch's order: the triangles before a copy are drawn before it.
    std::vector<int> run;
    const auto drawRun = [&] {
        if (run.empty()) return;
        if (SDL_RenderGeometry(device_, handle, reinterpret_cast<const SDL_Vertex*>(vertices_.data()),
                               static_cast<int>(vertices_.size()), run.data(), static_cast<int>(run.size())) != 0)
            spdlog::error("drawing failed: {}", SDL_GetError());
        run.clear();
    };
    std::array<std::uint8_t, 4> tint{255, 255, 255, 255};
    size_t i = 0;
    for (; i + 5 < indices_.size(); i += 6) {
        const int* t = &indices_[i];
        std::optional<RectangleCopy> r;
        if (t[3] == t[0] && t[4] == t[2])
            r = asRectangleCopy(vertices_[t[0]], vertices_[t[1]], vertices_[t[2]], vertices_[t[5]], texture_->size());
        if (!r) {
            run.insert(run.end(), t, t + 6);
            continue;
        }
        drawRun();
        const auto& color = vertices_[t[0]].color;
        if (color != tint) {
            tint = color;
            SDL_SetTextureColorMod(handle, color[0], color[1], color[2]);
            SDL_SetTextureAlphaMod(handle, color[3]);
        }
        const SDL_Rect from{r->u, r->v, r->uw, r->vh};
        const SDL_FRect to{r->x, r->y, r->w, r->h};
        const int flip = (r->mirrorX ? SDL_FLIP_HORIZONTAL : 0) | (r->mirrorY ? SDL_FLIP_VERTICAL : 0);
        const int failed =
            flip ? SDL_RenderCopyExF(device_, handle, &from, &to, 0.0, nullptr, static_cast<SDL_RendererFlip>(flip))
                 : SDL_RenderCopyF(device_, handle, &from, &to);
        if (failed != 0) spdlog::error("drawing failed: {}", SDL_GetError());
    }
    run.insert(run.end(), indices_.begin() + static_cast<std::ptrdiff_t>(i), indices_.end());
    if (tint != std::array<std::uint8_t, 4>{255, 255, 255, 255}) {
        SDL_SetTextureColorMod(handle, 255, 255, 255);
        SDL_SetTextureAlphaMod(handle, 255);
    }
    drawRun();
    indices_.clear();
}

}  // namespace zarn
