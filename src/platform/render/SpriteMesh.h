#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "platform/render/Rect.h"
#include "platform/scene/Codec.h"

namespace zarn {

class Sprite;

/// Simple draws the sprite at its own size; Sliced stretches a nine-slice sprite to a size, keeping its borders.
enum class DrawMode { Simple, Sliced };
/// The corner a partly filled picture keeps.
enum class FillOrigin { BottomLeft, BottomRight, TopLeft, TopRight };

template <>
inline const EnumNames<DrawMode> enumNames<DrawMode>{{"Simple", DrawMode::Simple}, {"Sliced", DrawMode::Sliced}};
template <>
inline const EnumNames<FillOrigin> enumNames<FillOrigin>{{"BottomLeft", FillOrigin::BottomLeft},
                                                         {"BottomRight", FillOrigin::BottomRight},
                                                         {"TopLeft", FillOrigin::TopLeft},
                                                         {"TopRight", FillOrigin::TopRight}};

/// The triangles of a sprite as drawn, in the object's local units: simple or nine-sliced, cut to a fill, swept
/// to a radial fill and mirrored. Texture points are source-image pixels (x from the left, y from the top). A
/// simple sprite baked in pieces is drawn as its pieces, less its transparent parts.
struct SpriteMesh {
    struct Shape {
        DrawMode mode = DrawMode::Simple;
        glm::vec2 size{0.0f};  ///< Sliced size in world units; 0 takes the sprite's own.
        glm::vec2 fill{1.0f};  ///< The part shown across and up, 0 to 1.
        FillOrigin fillOrigin = FillOrigin::BottomLeft;
        float radialFill = 1.0f;  ///< The part shown of a sweep clockwise from the top, 0 to 1 (simple mode).
        bool flipX = false;
        bool flipY = false;
    };

    std::vector<glm::vec2> positions;
    std::vector<glm::vec2> imagePoints;
    std::vector<int> indices;
    /// Triangles of the sprite's solid pieces, which hold no transparent pixel.
    std::vector<int> solidIndices;

    /// The whole picture's rectangle around the pivot, before fills and mirroring.
    static Rect outline(const Sprite& sprite, const Shape& shape);
    /// Builds the mesh anew.
    void build(const Sprite& sprite, const Shape& shape);

private:
    void addQuad(Rect local, Rect image, bool solid = false);
    /// The sprite's pieces that lie in `shown`, the part of `local` drawn.
    void addPieces(const Sprite& sprite, Rect local, Rect image, Rect shown);
    void addSweep(Rect local, Rect image, float amount);
};

}  // namespace zarn
