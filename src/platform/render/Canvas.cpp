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

namespace {

/// Calls `shape(first, count)` for each shape of a list of indices: a quad (the triangles a b c and a c d) as one,
/// any other triangle on its own.
template <typename Shape>
void eachShape(const std::vector<int>& indices, Shape&& shape) {
    size_t i = 0;
    while (i + 2 < indices.size()) {
        const bool quad = i + 5 < indices.size() && indices[i + 3] == indices[i] && indices[i + 4] == indices[i + 2];
        const size_t count = quad ? 6 : 3;
        shape(i, count);
        i += count;
    }
}

/// The pixels a quad surely paints all of, when it is an upright rectangle of opaque corners: its rectangle less
/// a pixel all round, which its rounding or smoothing may leave part-covered.
std::optional<Rect> surelyCovered(const Vertex* const corners[4]) {
    Rect box;
    for (int k = 0; k < 4; ++k) {
        if (corners[k]->color[3] != 255) return std::nullopt;
        box.grow(corners[k]->position);
    }
    const auto onEdge = [](float p, float low, float high) {
        return std::abs(p - low) < 0.01f || std::abs(p - high) < 0.01f;
    };
    for (int k = 0; k < 4; ++k)
        if (!onEdge(corners[k]->position.x, box.min.x, box.max.x) ||
            !onEdge(corners[k]->position.y, box.min.y, box.max.y))
            return std::nullopt;
    // Four corners on the edges of their box, going round it: the first and the third lie opposite.
    const glm::vec2 diagonal = corners[2]->position - corners[0]->position;
    if (std::abs(std::abs(diagonal.x) - (box.max.x - box.min.x)) > 0.01f ||
        std::abs(std::abs(diagonal.y) - (box.max.y - box.min.y)) > 0.01f)
        return std::nullopt;
    const Rect inside = Rect::of(glm::round(box.min) + 1.0f, glm::round(box.max) - 1.0f);
    if (inside.empty()) return std::nullopt;
    return inside;
}

/// How much of an upright rectangle `box` the covers hide along its lower edge (`below`) or its upper one: the line
/// that it may be cut to, or nullopt when some of that edge is bare. Covers that met before they were shrunk to what
/// they surely cover lie two pixels apart, and together they hide the edge.
std::optional<float> hiddenAlongEdge(const Rect& box, const std::vector<Rect>& covers, bool below) {
    constexpr float kMeet = 1.01f;
    std::vector<const Rect*> across;
    std::vector<float> stops{box.min.x, box.max.x};
    for (const Rect& c : covers) {
        const bool reaches =
            below ? c.max.y >= box.max.y && c.min.y < box.max.y : c.min.y <= box.min.y && c.max.y > box.min.y;
        if (!reaches || c.max.x + kMeet < box.min.x || c.min.x - kMeet > box.max.x) continue;
        across.push_back(&c);
        stops.push_back(std::clamp(c.min.x - kMeet, box.min.x, box.max.x));
        stops.push_back(std::clamp(c.max.x + kMeet, box.min.x, box.max.x));
    }
    if (across.empty()) return std::nullopt;
    std::sort(stops.begin(), stops.end());
    // Along the edge, stretch by stretch: the cover that hides most there, and the least that any stretch hides.
    std::optional<float> line;
    for (size_t i = 0; i + 1 < stops.size(); ++i) {
        if (stops[i + 1] - stops[i] <= 0) continue;
        std::optional<float> here;
        for (const Rect* c : across) {
            if (c->min.x - kMeet > stops[i] || c->max.x + kMeet < stops[i + 1]) continue;
            const float edge = below ? c->min.y : c->max.y;
            here = !here ? edge : below ? std::min(*here, edge) : std::max(*here, edge);
        }
        if (!here) return std::nullopt;
        line = !line ? *here : below ? std::max(*line, *here) : std::min(*line, *here);
    }
    return line;
}

/// Cuts the upright quad of the corners `t` (a b c a c d), which lies in `box`, to what the covers leave of it above
/// and below: its new corners are added to `vertices`, as the old ones may be shared. False when they hide it all.
bool cutToWhatShows(std::vector<Vertex>& vertices, int* t, glm::ivec2 textureSize, Rect& box,
                    const std::vector<Rect>& covers) {
    if (!asRectangleCopy(vertices[t[0]], vertices[t[1]], vertices[t[2]], vertices[t[5]], textureSize)) return true;
    const std::optional<float> bottom = hiddenAlongEdge(box, covers, true), top = hiddenAlongEdge(box, covers, false);
    if (!bottom && !top) return true;
    const float y0 = top.value_or(box.min.y), y1 = bottom.value_or(box.max.y);
    if (y1 - y0 < 1.0f) return false;
    const int corners[4] = {t[0], t[1], t[2], t[5]};
    float uvTop = 0, uvBottom = 0;
    for (int i : corners) (vertices[i].position.y < box.center().y ? uvTop : uvBottom) = vertices[i].uv.y;
    int moved[4];
    for (int k = 0; k < 4; ++k) {
        Vertex v = vertices[corners[k]];
        v.position.y = v.position.y < box.center().y ? y0 : y1;
        v.uv.y = uvTop + (v.position.y - box.min.y) / (box.max.y - box.min.y) * (uvBottom - uvTop);
        moved[k] = static_cast<int>(vertices.size());
        vertices.push_back(v);
    }
    t[0] = t[3] = moved[0];
    t[1] = moved[1];
    t[2] = t[4] = moved[2];
    t[5] = moved[3];
    box.min.y = y0;
    box.max.y = y1;
    return true;
}

}  // namespace

Canvas::Canvas(SDL_Renderer* device, const glm::mat4& view, float pixelsPerUnit, const Rect& viewBounds,
               glm::vec2 targetSize, bool copyRectangles)
    : device_(device),
      view_(view),
      pixelsPerUnit_(pixelsPerUnit),
      viewBounds_(viewBounds),
      targetSize_(targetSize),
      copyRectangles_(copyRectangles) {
    vertices_.reserve(4096);
}

Canvas::~Canvas() = default;

glm::mat4 Canvas::toPixels(const Object& object) const {
    return view_ * glm::translate(glm::mat4(1.0f), inheritedDrawOffset(object)) * object.transform().localToWorld();
}

void Canvas::triangles(const Texture& texture, Blend blend, std::span<const Vertex> vertices,
                       std::span<const int> indices) {
    if (indices.empty()) return;
    if (clip_) return addClipped(texture, blend, vertices, indices);
    const bool additive = blend == Blend::Additive;
    if (batches_.empty() || batches_.back().texture != &texture || batches_.back().additive != additive)
        batches_.push_back({&texture, additive, {}, {}});
    Batch& batch = batches_.back();
    const int base = static_cast<int>(vertices_.size());
    vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
    for (int i : indices) batch.indices.push_back(base + i);
    batch.opaque.resize(batch.indices.size() / 3, blend == Blend::Opaque);
}

void Canvas::quad(const Texture& texture, Blend blend, const std::array<Vertex, 4>& corners) {
    static constexpr int order[6] = {0, 1, 2, 0, 2, 3};
    triangles(texture, blend, corners, order);
}

void Canvas::flush() {
    leaveOutHidden();
    for (const Batch& batch : batches_) send(batch);
    batches_.clear();
    vertices_.clear();
}

void Canvas::leaveOutHidden() {
    // What is drawn later covers what is drawn before, so the frame is walked from its end. A few of the largest
    // opaque rectangles seen so far are kept: a sky, the ground, a panel over the whole screen.
    constexpr size_t kMostCovers = 32;
    constexpr float kLeastCover = 32.0f * 32.0f;
    std::vector<Rect> covers;
    const auto area = [](const Rect& r) { return r.size().x * r.size().y; };
    const Rect target = Rect::of({0, 0}, targetSize_);
    std::vector<std::pair<size_t, size_t>> shapes;
    std::vector<int> kept;
    std::vector<bool> keptOpaque;
    for (auto batch = batches_.rbegin(); batch != batches_.rend(); ++batch) {
        std::vector<int>& indices = batch->indices;
        shapes.clear();
        eachShape(indices, [&](size_t first, size_t count) { shapes.emplace_back(first, count); });
        std::vector<bool> keep(shapes.size(), true);
        bool leftOut = false;
        for (size_t k = shapes.size(); k-- > 0;) {
            const auto [first, count] = shapes[k];
            Rect box;
            for (size_t j = first; j < first + count; ++j) box.grow(vertices_[indices[j]].position);
            bool hidden = !box.overlaps(target) || std::any_of(covers.begin(), covers.end(), [&](const Rect& c) {
                return c.min.x <= box.min.x && c.min.y <= box.min.y && box.max.x <= c.max.x && box.max.y <= c.max.y;
            });
            if (!hidden && count == 6 && area(box) >= kLeastCover)
                hidden = !cutToWhatShows(vertices_, &indices[first], batch->texture->size(), box, covers);
            if (hidden) {
                keep[k] = false;
                leftOut = true;
                continue;
            }
            if (!batch->opaque[first / 3] || count != 6) continue;
            const Vertex* corners[4] = {&vertices_[indices[first]], &vertices_[indices[first + 1]],
                                        &vertices_[indices[first + 2]], &vertices_[indices[first + 5]]};
            const std::optional<Rect> cover = surelyCovered(corners);
            if (!cover || area(*cover) < kLeastCover) continue;
            if (covers.size() < kMostCovers) {
                covers.push_back(*cover);
                continue;
            }
            auto smallest = std::min_element(covers.begin(), covers.end(),
                                             [&](const Rect& a, const Rect& b) { return area(a) < area(b); });
            if (area(*smallest) < area(*cover)) *smallest = *cover;
        }
        if (!leftOut) continue;
        kept.clear();
        keptOpaque.clear();
        for (size_t k = 0; k < shapes.size(); ++k) {
            if (!keep[k]) continue;
            const auto [first, count] = shapes[k];
            kept.insert(kept.end(), indices.begin() + static_cast<std::ptrdiff_t>(first),
                        indices.begin() + static_cast<std::ptrdiff_t>(first + count));
            keptOpaque.resize(kept.size() / 3, batch->opaque[first / 3]);
        }
        batch->indices.swap(kept);
        batch->opaque.swap(keptOpaque);
    }
}

void Canvas::send(const Batch& batch) {
    const std::vector<int>& indices = batch.indices;
    if (indices.size() < 3) return;
    for (size_t i = 0; i + 2 < indices.size(); i += 3)
        pixelsPainted_ += clippedTriangleArea(vertices_[indices[i]].position, vertices_[indices[i + 1]].position,
                                              vertices_[indices[i + 2]].position, targetSize_);
    ++drawCalls_;
    SDL_Texture* handle = batch.texture->handle();
    if (!device_ || !handle) return;
    SDL_SetTextureBlendMode(handle, batch.additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
    if (copyRectangles_) {
        copyRectangles(handle, batch);
    } else if (SDL_RenderGeometry(device_, handle, reinterpret_cast<const SDL_Vertex*>(vertices_.data()),
                                  static_cast<int>(vertices_.size()), indices.data(),
                                  static_cast<int>(indices.size())) != 0) {
        spdlog::error("drawing failed: {}", SDL_GetError());
    }
}

void Canvas::copyRectangles(SDL_Texture* handle, const Batch& batch) {
    const SDL_BlendMode mode = batch.additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
    SDL_BlendMode current = mode;
    const auto use = [&](SDL_BlendMode wanted) {
        if (wanted != current) SDL_SetTextureBlendMode(handle, current = wanted);
    };
    // A copy takes its colour from the texture's tint; triangles from their corners, with the tint left white.
    const std::array<std::uint8_t, 4> white{255, 255, 255, 255};
    std::array<std::uint8_t, 4> tint = white;
    const auto tintWith = [&](const std::array<std::uint8_t, 4>& color) {
        if (color == tint) return;
        tint = color;
        SDL_SetTextureColorMod(handle, color[0], color[1], color[2]);
        SDL_SetTextureAlphaMod(handle, color[3]);
    };
    // In the batch's order: the triangles before a copy are drawn before it.
    std::vector<int> run;
    const auto drawRun = [&] {
        if (run.empty()) return;
        use(mode);
        tintWith(white);
        if (SDL_RenderGeometry(device_, handle, reinterpret_cast<const SDL_Vertex*>(vertices_.data()),
                               static_cast<int>(vertices_.size()), run.data(), static_cast<int>(run.size())) != 0)
            spdlog::error("drawing failed: {}", SDL_GetError());
        run.clear();
    };
    const std::vector<int>& indices = batch.indices;
    eachShape(indices, [&](size_t first, size_t count) {
        const int* t = &indices[first];
        std::optional<RectangleCopy> r;
        if (count == 6)
            r = asRectangleCopy(vertices_[t[0]], vertices_[t[1]], vertices_[t[2]], vertices_[t[5]],
                                batch.texture->size());
        if (!r) {
            run.insert(run.end(), t, t + count);
            return;
        }
        drawRun();
        // Whole pixels between the rounded edges, so that pieces which meet in the world meet on the screen.
        const float left = std::round(r->x), top = std::round(r->y);
        const SDL_FRect to{left, top, std::round(r->x + r->w) - left, std::round(r->y + r->h) - top};
        if (to.w <= 0 || to.h <= 0) return;
        // An opaque rectangle is copied without blending. Triangles blend even so: sampled at a slant, the edge of
        // an opaque piece may take a texel of its transparent neighbour.
        use(batch.opaque[first / 3] ? SDL_BLENDMODE_NONE : mode);
        tintWith(vertices_[t[0]].color);
        const SDL_Rect from{r->u, r->v, r->uw, r->vh};
        const int flip = (r->mirrorX ? SDL_FLIP_HORIZONTAL : 0) | (r->mirrorY ? SDL_FLIP_VERTICAL : 0);
        const int failed =
            flip ? SDL_RenderCopyExF(device_, handle, &from, &to, 0.0, nullptr, static_cast<SDL_RendererFlip>(flip))
                 : SDL_RenderCopyF(device_, handle, &from, &to);
        if (failed != 0) spdlog::error("drawing failed: {}", SDL_GetError());
    });
    drawRun();
    tintWith(white);
    use(mode);
}

}  // namespace zarn
