/*
 * Holds a block of RGBA bytes, reads single pixels from it and writes it out as a PNG through
 * SDL_image; the size check at construction lets the later reads index without checking the buffer
 * again.
 */
#include "platform/render/Picture.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/format.h>
#include <stdexcept>

namespace zarn {

Picture::Picture(int width, int height, std::vector<std::uint8_t> rgba)
    : width_(width), height_(height), rgba_(std::move(rgba)) {
    if (width < 0 || height < 0 || rgba_.size() != static_cast<size_t>(width) * height * 4)
        throw std::invalid_argument("picture data does not match its size");
}

Color Picture::at(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        throw std::out_of_range(fmt::format("pixel ({}, {}) outside a {}x{} picture", x, y, width_, height_));
    // Rows follow each other, four bytes a pixel: in a picture 10 wide, (3, 2) starts at byte (2 *
    // 10 + 3) * 4 = 92.
    const std::uint8_t* p = &rgba_[(static_cast<size_t>(y) * width_ + x) * 4];
    return Color::bytes(p[0], p[1], p[2], p[3]);
}

void Picture::savePng(const std::filesystem::path& file) const {
    // The surface borrows the pixels, so rgba_ must outlive it and freeing it leaves them alone.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(rgba_.data()), width_, height_,
                                                              32, width_ * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) throw std::runtime_error(fmt::format("cannot save {}: {}", file.string(), SDL_GetError()));
    const int result = IMG_SavePNG(surface, file.string().c_str());
    SDL_FreeSurface(surface);
    if (result != 0) throw std::runtime_error(fmt::format("cannot save {}: {}", file.string(), IMG_GetError()));
}

}  // namespace zarn
