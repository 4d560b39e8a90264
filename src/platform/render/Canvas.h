#pragma once

#include <array>
#include <cstdint>
#include <glm/glm.hpp>
#include <span>
#include <vector>

#include "platform/render/Rect.h"

struct SDL_Renderer;

namespace zarn {

class Object;
class Texture;

/// How a picture meets what lies under it: Alpha covers by its opacity; Additive adds light (sparks, glows).
enum class Blend { Alpha, Additive };

/// One corner of a triangle as the device takes it: pixels from the target's top-left, an 8-bit colour that
/// multiplies the texture, texture coordinates from 0 to 1.
struct Vertex {
    glm::vec2 position;
    std::array<std::uint8_t, 4> color;
    glm::vec2 uv;
};

/// What drawables draw into during one pass of the Renderer: the view of the main camera and a batch of
/// triangles. Triangles of the same texture and blend that follow each other go to the device in one call.
/// Lives for one pass.
class Canvas {
public:
    /// `view` maps world units to target pixels; `device` null counts the calls without drawing.
    Canvas(SDL_Renderer* device, const glm::mat4& view, float pixelsPerUnit, const Rect& viewBounds);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    /// World units to target pixels.
    const glm::mat4& view() const { return view_; }
    /// Target pixels per world unit.
    float pixelsPerUnit() const { return pixelsPerUnit_; }
    /// What the camera sees, in world units, as drawn.
    const Rect& viewBounds() const { return viewBounds_; }
    /// An object's local units to target pixels, as drawn: its world matrix moved by its draw offsets.
    glm::mat4 toPixels(const Object& object) const;

    /// Adds triangles: `indices` pick three vertices each.
    void triangles(const Texture& texture, Blend blend, std::span<const Vertex> vertices, std::span<const int> indices);
    /// Adds a quad whose corners go round it in order.
    void quad(const Texture& texture, Blend blend, const std::array<Vertex, 4>& corners);
    /// Sends what is batched to the device.
    void flush();
    /// Calls to the device so far.
    int drawCalls() const { return drawCalls_; }

private:
    SDL_Renderer* device_;
    glm::mat4 view_;
    float pixelsPerUnit_;
    Rect viewBounds_;
    const Texture* texture_ = nullptr;
    Blend blend_ = Blend::Alpha;
    std::vector<Vertex> vertices_;
    std::vector<int> indices_;
    int drawCalls_ = 0;
};

}  // namespace zarn
