/*
 * Turns rendered cairo surfaces into plain RGBA pixels and does the cutting, edge colouring and
 * pasting that an atlas needs. All of it works on one packed byte array, four bytes a pixel,
 * reached through pixel(), which does no range check, so rectangles and positions must already
 * fit. Colours are stored unmultiplied by alpha, which is why a fully transparent pixel can still
 * carry a colour.
 */
#include "Image.h"

#include <algorithm>
#include <cstring>

namespace zarn::baker {

Image::Image(int width, int height)
    : w(width), h(height), data(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, 0) {}

Image Image::fromCairo(cairo_surface_t* surface) {
    // Cairo may still hold back drawing, so the flush has to come before the pixel memory is read.
    cairo_surface_flush(surface);
    Image image(cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface));
    const unsigned char* rows = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < image.h; ++y) {
        // The stride counts bytes and may exceed four times the width, so rows are stepped by it
        // rather than by width.
        const auto* row = reinterpret_cast<const std::uint32_t*>(rows + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = 0; x < image.w; ++x) {
            const std::uint32_t argb = row[x];
            const std::uint32_t a = argb >> 24;
            std::uint8_t* out = image.pixel(x, y);
            out[3] = static_cast<std::uint8_t>(a);
            // Skipping here avoids a division by zero; the pixel keeps the zeros from the
            // constructor.
            if (a == 0) continue;
            // Rounded division back to straight alpha.
            const auto straight = [a](std::uint32_t c) { return static_cast<std::uint8_t>((c * 255 + a / 2) / a); };
            // A stored 64 at alpha 128 gives (64 * 255 + 64) / 128 = 128.
            out[0] = straight((argb >> 16) & 0xff);
            out[1] = straight((argb >> 8) & 0xff);
            out[2] = straight(argb & 0xff);
        }
    }
    return image;
}

PixelRect Image::paintedBounds() const {
    // Starts inside out, so the first painted row sets every side through min and max.
    PixelRect bounds{w, h, 0, 0};
    for (int y = 0; y < h; ++y) {
        const std::uint8_t* row = pixel(0, y);
        int first = -1;
        int last = -1;
        for (int x = 0; x < w; ++x) {
            if (row[x * 4 + 3] == 0) continue;
            if (first < 0) first = x;
            last = x;
        }
        if (first < 0) continue;
        bounds.left = std::min(bounds.left, first);
        bounds.right = std::max(bounds.right, last + 1);
        bounds.top = std::min(bounds.top, y);
        // Rows come in rising order, so the last painted one wins; the 1 makes the edge exclusive.
        bounds.bottom = y + 1;
    }
    return bounds.empty() ? PixelRect{} : bounds;
}

Image Image::cropped(const PixelRect& rect) const {
    Image part(rect.width(), rect.height());
    for (int y = 0; y < part.h; ++y) {
        std::memcpy(part.pixel(0, y), pixel(rect.left, rect.top + y), static_cast<std::size_t>(part.w) * 4);
    }
    return part;
}

void Image::bleedIntoTransparent() {
    // Neighbours are read from a copy; otherwise a colour just filled in could spread onward.
    const std::vector<std::uint8_t> before = data;
    const auto at = [&](int x, int y) { return &before[(static_cast<std::size_t>(y) * w + x) * 4]; };
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            if (at(x, y)[3] != 0) continue;
            unsigned sum[3] = {0, 0, 0};
            unsigned count = 0;
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    const int nx = x + dx;
                    const int ny = y + dy;
                    if (nx < 0 || ny < 0 || nx >= w || ny >= h || at(nx, ny)[3] == 0) continue;
                    for (int c = 0; c < 3; ++c) sum[c] += at(nx, ny)[c];
                    ++count;
                }
            }
            if (count == 0) continue;
            std::uint8_t* out = pixel(x, y);
            // Alpha stays 0, so the pixel remains invisible. Adding half the count rounds to
            // nearest: a sum of 301 over 2 pixels gives 151.
            for (int c = 0; c < 3; ++c) out[c] = static_cast<std::uint8_t>((sum[c] + count / 2) / count);
        }
    }
}

// The source needs at least one pixel, and this image needs `padding` free pixels around the
// target.
void Image::blitExtruded(const Image& source, int x, int y, int padding) {
    for (int row = -padding; row < source.h + padding; ++row) {
        // With 10 rows and a padding of 2, rows -2 and -1 repeat row 0, and rows 10 and 11 repeat
        // row 9.
        const int sourceRow = std::clamp(row, 0, source.h - 1);
        std::uint8_t* out = pixel(x - padding, y + row);
        const std::uint8_t* first = source.pixel(0, sourceRow);
        const std::uint8_t* last = source.pixel(source.w - 1, sourceRow);
        for (int i = 0; i < padding; ++i, out += 4) std::memcpy(out, first, 4);
        std::memcpy(out, first, static_cast<std::size_t>(source.w) * 4);
        out += static_cast<std::size_t>(source.w) * 4;
        for (int i = 0; i < padding; ++i, out += 4) std::memcpy(out, last, 4);
    }
}

}  // namespace zarn::baker
