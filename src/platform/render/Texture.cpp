/*
 * Builds SDL textures in two stages: a picture is read into RGBA32 pixels in memory, then the
 * private constructor uploads those pixels through the current Renderer. The PNG route can shrink
 * the picture in between, while raw pixels go straight to the constructor. Each finished texture
 * registers with its renderer, so whichever of the two goes first can cut the link to the other.
 * The quality setting is shared by the whole program and is read when a file load starts.
 */
#include "platform/render/Texture.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/format.h>
#include <stdexcept>

#include "platform/render/Renderer.h"

namespace zarn {

namespace {

TextureQuality currentQuality = TextureQuality::Full;

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

/// Halves a surface of RGBA32 pixels. Each texel averages its four source pixels weighted by their alpha, so the
/// colour of transparent pixels never bleeds into the edges of a shape.
SurfacePtr halve(SDL_Surface& source) {
    // Rounds up so an odd last column or row keeps a texel of its own: a width of 5 gives 3, and
    // the last texel averages only the pixels that exist.
    const int w = (source.w + 1) / 2;
    const int h = (source.h + 1) / 2;
    SurfacePtr half(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32));
    if (!half) return nullptr;
    const auto* src = static_cast<const std::uint8_t*>(source.pixels);
    auto* dst = static_cast<std::uint8_t*>(half->pixels);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            unsigned sum[4] = {0, 0, 0, 0};
            int count = 0;
            for (int dy = 0; dy < 2; ++dy) {
                for (int dx = 0; dx < 2; ++dx) {
                    const int sx = 2 * x + dx;
                    const int sy = 2 * y + dy;
                    if (sx >= source.w || sy >= source.h) continue;
                    const std::uint8_t* p = src + sy * source.pitch + sx * 4;
                    // Weighting by alpha, an opaque red of 200 beside three clear pixels gives 200
                    // * 255 / 255 = 200, not 50. The largest sum, 4 * 255 * 255, fits easily in
                    // unsigned.
                    for (int c = 0; c < 3; ++c) sum[c] += p[c] * p[3];
                    sum[3] += p[3];
                    ++count;
                }
            }
            std::uint8_t* q = dst + y * half->pitch + x * 4;
            for (int c = 0; c < 3; ++c) q[c] = sum[3] ? static_cast<std::uint8_t>(sum[c] / sum[3]) : 0;
            // Adding half the count rounds to nearest: alphas 255, 0, 0, 0 give (255 + 2) / 4 =
            // 64. The count is at least 1 because 2 * x and 2 * y stay inside the source.
            q[3] = static_cast<std::uint8_t>((sum[3] + count / 2) / count);
        }
    }
    return half;
}

// Expects four bytes per pixel with alpha last, and leaves alpha alone. Rows are stepped by pitch,
// which may exceed the width in bytes.
void whiten(SDL_Surface& surface) {
    for (int y = 0; y < surface.h; ++y) {
        auto* row = static_cast<std::uint8_t*>(surface.pixels) + y * surface.pitch;
        for (int x = 0; x < surface.w; ++x) row[x * 4] = row[x * 4 + 1] = row[x * 4 + 2] = 255;
    }
}

}  // namespace

TextureQuality Texture::quality() { return currentQuality; }
void Texture::setQuality(TextureQuality quality) { currentQuality = quality; }

Texture::Texture(SDL_Surface& surface, float texelsPerPixel, TextureQuality quality)
    : size_(surface.w, surface.h), texelsPerPixel_(texelsPerPixel), quality_(quality) {
    if (!Renderer::exists() || !Renderer::current().sdl())
        throw std::runtime_error("a texture needs a renderer that draws");
    renderer_ = &Renderer::current();
    handle_ = SDL_CreateTextureFromSurface(renderer_->sdl(), &surface);
    if (!handle_) throw std::runtime_error(fmt::format("cannot make a texture: {}", SDL_GetError()));
    SDL_SetTextureBlendMode(handle_, SDL_BLENDMODE_BLEND);
    // The software rasteriser smooths a scaled picture in three passes, through pictures it makes for each copy;
    // it samples the nearest texel in one.
    SDL_SetTextureScaleMode(handle_, renderer_->software_ ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    // Comes after everything that can throw here, so a failed construction leaves the renderer no
    // reference to a dead object.
    renderer_->adopt(*this);
}

Texture::~Texture() {
    // The pointer is null if the renderer already released this texture, so a renderer that has
    // gone is not touched.
    if (renderer_) renderer_->forget(*this);
    release();
}

// Clearing both pointers makes a second call do nothing; size and quality remain readable.
void Texture::release() {
    if (handle_) SDL_DestroyTexture(handle_);
    handle_ = nullptr;
    renderer_ = nullptr;
}

Texture::Decoded Texture::decode(const std::filesystem::path& file, TextureQuality quality) {
    SurfacePtr loaded(IMG_Load(file.string().c_str()));
    if (!loaded) throw std::runtime_error(fmt::format("cannot read {}: {}", file.string(), IMG_GetError()));
    // The baker writes RGBA, which needs no second copy.
    SurfacePtr rgba(loaded->format->format == SDL_PIXELFORMAT_RGBA32
                        ? loaded.release()
                        : SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) throw std::runtime_error(fmt::format("cannot read {}: {}", file.string(), SDL_GetError()));
    // After a conversion this frees the first surface before halving needs more memory; otherwise
    // the pointer is already empty.
    loaded.reset();
    float texelsPerPixel = 1.0f;
    if (quality == TextureQuality::Half) {
        rgba = halve(*rgba);
        if (!rgba) throw std::runtime_error(fmt::format("cannot halve {}: {}", file.string(), SDL_GetError()));
        // Keeps uv() working in source pixels: in a picture 100 wide, now 50 texels, pixel 40 maps
        // to 40 * 0.5 / 50 = 0.4, as at full size.
        texelsPerPixel = 0.5f;
    }
    return {std::shared_ptr<SDL_Surface>(rgba.release(), SurfaceDeleter()), quality, texelsPerPixel};
}

std::unique_ptr<Texture> Texture::fromDecoded(Decoded picture, bool silhouette) {
    if (!picture.pixels) throw std::invalid_argument("a texture needs a decoded picture");
    // Copies of a Decoded share one surface, so whitening shows in all of them.
    if (silhouette) whiten(*picture.pixels);
    return std::unique_ptr<Texture>(new Texture(*picture.pixels, picture.texelsPerPixel, picture.quality));
}

std::unique_ptr<Texture> Texture::fromFile(const std::filesystem::path& file, bool silhouette) {
    return fromDecoded(decode(file, currentQuality), silhouette);
}

std::unique_ptr<Texture> Texture::fromPixels(int width, int height, const std::uint8_t* rgba) {
    // The surface borrows the caller's tightly packed rows without owning them. They are only
    // read, and need to last just until this call returns, since the texture has its own copy.
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(rgba), width, height, 32, width * 4,
                                                          SDL_PIXELFORMAT_RGBA32));
    if (!surface) throw std::runtime_error(fmt::format("cannot make a texture: {}", SDL_GetError()));
    return std::unique_ptr<Texture>(new Texture(*surface, 1.0f, TextureQuality::Full));
}

}  // namespace zarn
