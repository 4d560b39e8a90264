#pragma once

#include <filesystem>
#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "platform/render/DrawOrder.h"
#include "platform/render/Picture.h"
#include "platform/scene/Handle.h"
#include "platform/scene/System.h"

struct SDL_Renderer;

namespace zarn {

class Window;
class Texture;
class Drawable;

/// Draws the live scenes through the main camera, once a frame, and steps the particles. There is one at a time,
/// reached by Renderer::current(); the app (or a test) makes it and adds it to the world, and it must outlive the
/// world's frames. It must go before the Window it draws on.
///
/// A frame collects the enabled drawables on active objects, sorts them by sorting layer, order in the layer and
/// tree order (a SortingGroup sorts its drawables as one, see DrawOrder), leaves out those outside the camera's
/// view, and sends them to the device in batches: pictures of one texture that follow each other are one draw
/// call.
class Renderer final : public System {
public:
    explicit Renderer(Window& window, bool vsync = true);
    /// A renderer that draws nothing: particles step and visibility is tracked against a screen of this many
    /// pixels. For tests of game rules that need no pictures.
    explicit Renderer(glm::ivec2 screenSize = {1280, 720});
    ~Renderer() override;
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    static Renderer& current();
    static bool exists();

    /// Steps the particles on game time (or real time, for those that ask).
    void animate(const Time& time) override;
    /// Draws the frame and shows it; when not drawing, only looks (see setDrawing).
    void draw(const Time& time) override;
    /// Draws the live scenes again as they stand and shows them, while no frame runs (the game suspended under
    /// an advert): nothing steps and no visibility changes.
    void redraw();

    /// Whether frames are drawn (the default). Off, a frame does all but the drawing: it finds what is in the
    /// camera's view and raises the drawables' visibility events, and the particles step, exactly as when drawn,
    /// but nothing reaches the device, nothing is shown and drawCalls() keeps the count of the last pass drawn.
    /// capture() still draws. For runs that look at the game only now and then. A renderer that draws nothing
    /// never draws, whatever this says.
    void setDrawing(bool drawing) { drawing_ = drawing; }
    bool drawing() const { return drawing_ && device_; }

    /// The drawing's size in pixels.
    glm::ivec2 screenSize() const;
    /// Calls to the device in the last pass drawn (a frame drawn or a capture).
    int drawCalls() const { return drawCalls_; }
    /// Pixels painted in the last pass drawn: the area of every triangle clipped to the screen, so a pixel
    /// painted twice counts twice (the clear is not counted).
    double pixelsPainted() const { return pixelsPainted_; }
    /// Draws the live scenes now into an offscreen picture of the screen's size. Throws std::logic_error on a
    /// renderer that draws nothing.
    Picture capture();
    /// The same, saved as a PNG; throws std::runtime_error naming the file when it cannot be written.
    void screenshot(const std::filesystem::path& file);

    /// The device; null on a renderer that draws nothing.
    SDL_Renderer* sdl() const { return device_; }
    /// A soft round dot, the picture of particles without a sprite.
    const Texture* dot();

private:
    friend class Texture;
    void adopt(Texture& texture);
    void forget(Texture& texture);
    /// One pass: clears `target` (null: the window) and draws into it; without `paint` (or a device) it only
    /// walks what would be drawn. `track` updates what is visible.
    void render(void* target, bool track, bool paint);
    void settleVisibility(long long pass, std::vector<Ref<Drawable>>& seen);
    /// Hands the frame to the device and shows it.
    void present();

    Window* window_ = nullptr;
    SDL_Renderer* device_ = nullptr;
    void (*glFlush_)() = nullptr;  ///< The device's glFlush when it draws with OpenGL.
    bool software_ = false;        ///< The device is SDL's software rasteriser, which copies rectangles faster.
    glm::ivec2 headlessSize_{0};
    bool drawing_ = true;
    int drawCalls_ = 0;
    double pixelsPainted_ = 0.0;
    long long passes_ = 0;
    DrawOrder order_;
    std::vector<Texture*> textures_;
    std::unique_ptr<Texture> dot_;
    std::vector<Ref<Drawable>> visible_;  ///< In view at the last tracked pass.
};

}  // namespace zarn
