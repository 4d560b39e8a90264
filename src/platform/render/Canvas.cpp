#include "platform/render/Canvas.h"

#include <SDL.h>
#include <spdlog/spdlog.h>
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

Canvas::Canvas(SDL_Renderer* device, const glm::mat4& view, float pixelsPerUnit, const Rect& viewBounds)
    : device_(device), view_(view), pixelsPerUnit_(pixelsPerUnit), viewBounds_(viewBounds) {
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
        if (SDL_RenderGeometry(device_, handle, reinterpret_cast<const SDL_Vertex*>(vertices_.data()),
                               static_cast<int>(vertices_.size()), indices_.data(),
                               static_cast<int>(indices_.size())) != 0)
            spdlog::error("drawing failed: {}", SDL_GetError());
    }
    ++drawCalls_;
    vertices_.clear();
    indices_.clear();
}

}  // namespace zarn
