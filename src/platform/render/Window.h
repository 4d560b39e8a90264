#pragma once

#include <glm/glm.hpp>
#include <stdexcept>
#include <string>

struct SDL_Window;

namespace zarn {

/// There is no display to open a window on, or the window cannot be made. Its message is one line, fit to print.
class DisplayError : public std::runtime_error {
public:
    explicit DisplayError(const std::string& what) : std::runtime_error(what) {}
};

struct WindowOptions {
    std::string title = "Zarn";
    int width = 1280;  ///< Screen points; on a HiDPI display the drawing has more pixels.
    int height = 720;
    bool fullscreen = false;  ///< The desktop's own resolution, without a mode change.
};

/// The game's one window: resizable, drawn in pixels on HiDPI displays. Touches make no mouse events here, so a
/// finger is never read twice. With SDL_VIDEODRIVER=offscreen it draws without a display (headless runs and
/// screenshots); without a display and without that request it throws DisplayError. Lives for the whole run and
/// must outlive the Renderer made on it.
class Window {
public:
    explicit Window(const WindowOptions& options = {});
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// In screen points, as the desktop measures windows (and as SDL reports mouse positions).
    glm::ivec2 size() const;
    /// In drawing pixels.
    glm::ivec2 pixelSize() const;
    /// Drawing pixels per screen point (2 on a typical HiDPI display).
    float pixelScale() const;
    void setSize(glm::ivec2 points);
    bool fullscreen() const;
    void setFullscreen(bool on);
    /// Drawing without a display (the offscreen driver).
    bool headless() const { return headless_; }
    /// Whether the screen may dim and sleep while the window is up (SDL keeps it awake until told otherwise).
    void setScreenSaver(bool allowed);

    SDL_Window* sdl() const { return window_; }

private:
    SDL_Window* window_ = nullptr;
    bool headless_ = false;
    bool screenSaver_ = false;
};

}  // namespace zarn
