#pragma once

#include <cstdint>
#include <filesystem>
#include <glm/glm.hpp>
#include <memory>

#include "platform/render/TextureQuality.h"

struct SDL_Texture;
struct SDL_Surface;

namespace zarn {

class Renderer;

/// A picture on the graphics device, made by the current Renderer. The owner (an atlas, a text) holds it; when the
/// renderer goes first it releases the device side and `handle()` gives null, and the owner makes it anew for the
/// next renderer.
class Texture {
public:
    /// A PNG read into 8-bit RGBA pixels at a quality, not yet on the graphics device. Reading needs no renderer,
    /// so it may run on any thread; the texture is then made on the renderer's.
    struct Decoded {
        std::shared_ptr<SDL_Surface> pixels;
        TextureQuality quality = TextureQuality::Full;
        float texelsPerPixel = 1.0f;
    };
    /// Reads a PNG at a quality. Throws std::runtime_error naming the file.
    static Decoded decode(const std::filesystem::path& file, TextureQuality quality);
    /// The texture of a decoded picture. `silhouette` keeps only the shape: every pixel white with its alpha, for
    /// outlines in any colour; it whitens the picture's own pixels. Needs a renderer that draws.
    static std::unique_ptr<Texture> fromDecoded(Decoded picture, bool silhouette = false);
    /// Loads a PNG at the current quality: decode and fromDecoded in one.
    static std::unique_ptr<Texture> fromFile(const std::filesystem::path& file, bool silhouette = false);
    /// From 8-bit RGBA pixels, rows from the top, taken at full quality.
    static std::unique_ptr<Texture> fromPixels(int width, int height, const std::uint8_t* rgba);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    /// Null once the renderer that made it has gone.
    SDL_Texture* handle() const { return handle_; }
    /// Texels.
    glm::ivec2 size() const { return size_; }
    /// The quality it was loaded at.
    TextureQuality loadedQuality() const { return quality_; }
    /// Texture coordinates (0..1) of a point in the source image's pixels, x from the left and y from the top.
    glm::vec2 uv(glm::vec2 imagePixel) const { return imagePixel * texelsPerPixel_ / glm::vec2(size_); }

    /// The quality atlases load at from now on. Atlases already loaded follow at their next use.
    static TextureQuality quality();
    static void setQuality(TextureQuality quality);

private:
    friend class Renderer;
    Texture(SDL_Surface& surface, float texelsPerPixel, TextureQuality quality);
    /// Frees the device side; the renderer calls it when it goes.
    void release();

    SDL_Texture* handle_ = nullptr;
    Renderer* renderer_ = nullptr;
    glm::ivec2 size_{0};
    float texelsPerPixel_ = 1.0f;
    TextureQuality quality_ = TextureQuality::Full;
};

}  // namespace zarn
