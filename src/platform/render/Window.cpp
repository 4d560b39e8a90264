#include "platform/render/Window.h"

#include <SDL.h>
#include <fmt/format.h>
#include <spdlog/spdlog.h>
#include <string_view>

namespace zarn {

namespace {

bool sameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && SDL_strncasecmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace

Window::Window(const WindowOptions& options) {
    // A touch must reach the game once, as a touch; the mouse events SDL would make of it would count it twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // With no display named anywhere, say so before SDL's probing makes the display libraries print their own.
    const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    if (!asked && !SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY"))
        throw DisplayError("no display to open a window on (SDL_VIDEODRIVER=offscreen draws without one)");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw DisplayError(fmt::format("no display: {}", SDL_GetError()));

    const std::string_view driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    headless_ = sameName(driver, "offscreen") || sameName(driver, "dummy");
    // SDL falls back on its offscreen driver by itself when no display answers; a game nobody can see is a
    // failure unless the caller asked for it.
    if (headless_ && !(asked && sameName(asked, driver))) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw DisplayError("no display to open a window on (SDL_VIDEODRIVER=offscreen draws without one)");
    }

    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                               options.height, flags);
    if (!window_) {
        std::string why = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw DisplayError(fmt::format("cannot open the window: {}", why));
    }
    spdlog::info("window {}x{} on the {} video driver", options.width, options.height, driver);
}

Window::~Window() {
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

glm::ivec2 Window::size() const {
    glm::ivec2 s;
    SDL_GetWindowSize(window_, &s.x, &s.y);
    return s;
}

glm::ivec2 Window::pixelSize() const {
    glm::ivec2 s;
    if (SDL_Renderer* renderer = SDL_GetRenderer(window_)) {
        if (SDL_GetRendererOutputSize(renderer, &s.x, &s.y) == 0) return s;
    }
    SDL_GL_GetDrawableSize(window_, &s.x, &s.y);
    if (s.x <= 0 || s.y <= 0) return size();
    return s;
}

float Window::pixelScale() const {
    const glm::ivec2 points = size();
    return points.x > 0 ? static_cast<float>(pixelSize().x) / static_cast<float>(points.x) : 1.0f;
}

void Window::setSize(glm::ivec2 points) { SDL_SetWindowSize(window_, points.x, points.y); }

bool Window::fullscreen() const { return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0; }

void Window::setFullscreen(bool on) {
    if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
        spdlog::warn("cannot switch fullscreen {}: {}", on ? "on" : "off", SDL_GetError());
}

void Window::setScreenSaver(bool allowed) {
    if (allowed == screenSaver_) return;
    screenSaver_ = allowed;
    allowed ? SDL_EnableScreenSaver() : SDL_DisableScreenSaver();
}

}  // namespace zarn
