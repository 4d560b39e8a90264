#pragma once

#include <array>
#include <cstdint>
#include <glm/glm.hpp>
#include <optional>
#include <span>
#include <vector>

#include "platform/render/Rect.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace zarn {

class Object;
class Texture;

/// How a picture meets what lies under it: Alpha covers by its opacity; Additive adds light (sparks, glows);
/// Opaque is for pixels that are all opaque, where blending changes nothing: drawn as a rectangle in software, it is
/// copied without.
enum class Blend { Alpha, Additive, Opaque };

/// One corner of a triangle as the device takes it: pixels from the target's top-left, an 8-bit colour that
/// multiplies the texture, texture coordinates from 0 to 1.
struct Vertex {
    glm::vec2 position;
    std::array<std::uint8_t, 4> color;
    glm::vec2 uv;
};

/// What drawables draw into during one pass of the Renderer: the view of the main camera and the frame's
/// triangles, kept until the pass ends. Triangles of the same texture and blend that follow each other go to the
/// device in one call. What a later opaque rectangle hides wholly, or what lies off the target, is not sent at all.
/// It also adds up the area the triangles sent cover on the target, the measure of how much a frame paints.
/// Lives for one pass.
class Canvas {
public:
    /// `view` maps world units to target pixels; `device` null counts the calls without drawing. `targetSize` is
    /// the target's size in pixels, which the painted area is clipped to. With `copyRectangles`, each upright
    /// quad of one colour is sent as a copy of a rectangle of the texture (see flush).
    Canvas(SDL_Renderer* device, const glm::mat4& view, float pixelsPerUnit, const Rect& viewBounds,
           glm::vec2 targetSize, bool copyRectangles = false);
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
    /// Cuts what is added from now on to a rectangle of the world, as a scrolled list is cut to its window: what
    /// lies outside is left out, what lies across its edge is cut along it. Null cuts nothing.
    void clipTo(const Rect* area);
    /// Sends what was added to the device, in order, and empties the canvas. A quad or triangle is left out when an
    /// opaque upright rectangle added after it covers it, or when it lies wholly off the target. Each batch goes as
    /// triangles, or, when copying rectangles, each upright quad of one colour as a copy and the rest as
    /// triangles: the software rasteriser copies a rectangle many times faster than it fills the same two
    /// triangles, and copies an opaque one without blending faster still. A batch stays one draw call.
    void flush();
    /// Calls to the device so far.
    int drawCalls() const { return drawCalls_; }
    /// Pixels covered by the triangles sent so far, each clipped to the target; a pixel painted twice counts twice.
    double pixelsPainted() const { return pixelsPainted_; }

private:
    /// Triangles of one texture that follow each other, all added or all blended (an opaque one blends too):
    /// indices into the frame's vertices, and for each triangle whether it was added as Opaque.
    struct Batch {
        const Texture* texture;
        bool additive;
        std::vector<int> indices;
        std::vector<bool> opaque;
    };
    void leaveOutHidden();
    void send(const Batch& batch);
    void copyRectangles(SDL_Texture* handle, const Batch& batch);

    SDL_Renderer* device_;
    glm::mat4 view_;
    float pixelsPerUnit_;
    Rect viewBounds_;
    glm::vec2 targetSize_;
    bool copyRectangles_;
    std::vector<Vertex> vertices_;
    std::vector<Batch> batches_;
    int drawCalls_ = 0;
    double pixelsPainted_ = 0.0;

    /// Adds the part of the triangles inside the clip (see clipTo).
    void addClipped(const Texture& texture, Blend blend, std::span<const Vertex> vertices,
                    std::span<const int> indices);
    std::optional<Rect> clip_;  ///< In target pixels.
};

/// A quad drawn as the triangles a b c and a c d that is an upright rectangle of one colour, with its texture
/// upright too (mirrored or not, never turned): where it lies in pixels, the part of a texture of `textureSize`
/// texels it shows, and its mirroring. Nullopt for any other quad.
struct RectangleCopy {
    float x, y, w, h;  ///< In target pixels.
    int u, v, uw, vh;  ///< In texels.
    bool mirrorX, mirrorY;
};
std::optional<RectangleCopy> asRectangleCopy(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d,
                                             glm::ivec2 textureSize);

/// The area of the triangle a, b, c that lies within the rectangle from the origin to `size`.
double clippedTriangleArea(glm::vec2 a, glm::vec2 b, glm::vec2 c, glm::vec2 size);

}  // namespace zarn
