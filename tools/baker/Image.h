#pragma once

#include <cstdint>
#include <vector>

#include <cairo.h>

#include "PixelRect.h"

namespace zarn::baker {

/// Pixels in straight (not premultiplied) RGBA, 8 bits a channel, rows top to bottom without gaps.
class Image {
public:
    Image() = default;
    /// A transparent image of `width` x `height` pixels.
    Image(int width, int height);
    /// Copies a cairo ARGB32 surface, undoing cairo's premultiplied alpha.
    static Image fromCairo(cairo_surface_t* surface);

    int width() const { return w; }
    int height() const { return h; }
    const std::uint8_t* pixel(int x, int y) const { return &data[(static_cast<std::size_t>(y) * w + x) * 4]; }
    std::uint8_t* pixel(int x, int y) { return &data[(static_cast<std::size_t>(y) * w + x) * 4]; }
    const std::vector<std::uint8_t>& bytes() const { return data; }

    /// The smallest rectangle that holds every pixel whose alpha is not 0; empty when there is none.
    PixelRect paintedBounds() const;
    /// The part `rect` of this image, which must lie inside it.
    Image cropped(const PixelRect& rect) const;

    /// Gives each fully transparent pixel the colour of its visible neighbours. Filtering mixes a pixel's colour in
    /// even where its alpha is 0, so without this the edges of a drawing would darken towards black.
    void bleedIntoTransparent();

    /// Copies `source` with its top-left corner at (x, y) and repeats its outermost pixels `padding` pixels further
    /// out on every side, so that filtering at its edge never reaches a neighbour in the atlas.
    void blitExtruded(const Image& source, int x, int y, int padding);

private:
    int w = 0;
    int h = 0;
    std::vector<std::uint8_t> data;
};

}  // namespace zarn::baker
