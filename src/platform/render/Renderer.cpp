#include "platform/render/Renderer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/format.h>
#include <spdlog/spdlog.h>
#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <string_view>

#include "platform/render/Camera.h"
#include "platform/render/Canvas.h"
#include "platform/render/DrawOrder.h"
#include "platform/render/Drawable.h"
#include "platform/render/LoadedLibraries.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Texture.h"
#include "platform/render/Window.h"
#include "platform/scene/Time.h"
#include "platform/scene/World.h"
#include "platform/system/ProcessAge.h"

namespace zarn {

namespace {

Renderer* currentRenderer = nullptr;
/// Whether this process has shown a frame yet: the moment it first does is the start-up time.
bool shownOnce = false;

/// A frame drawn in software is shown by handing its pixels to the window system. Left to itself, SDL shows the
/// window's pixels through a second, accelerated renderer that uploads them as a texture every frame, which on a
/// machine without a graphics card (OpenGL in software) costs more than the drawing. A user may still ask for
/// that through SDL_FRAMEBUFFER_ACCELERATION.
void showDrawnInSoftware() { SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0"); }

}  // namespace

Renderer::Renderer(Window& window, bool vsync) : window_(&window) {
    if (currentRenderer) throw std::logic_error("there is a renderer already");
    const Uint32 flags =
        SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE | (vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    const char* asked = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    if (asked && SDL_strcasecmp(asked, "software") == 0) showDrawnInSoftware();
    device_ = SDL_CreateRenderer(window.sdl(), -1, flags);
    if (!device_) {
        spdlog::warn("no accelerated drawing ({}); drawing in software", SDL_GetError());
        showDrawnInSoftware();
        device_ = SDL_CreateRenderer(window.sdl(), -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    }
    if (!device_) throw std::runtime_error(fmt::format("cannot draw on the window: {}", SDL_GetError()));
    // The graphics driver has just been loaded; it stays until the process ends (see LoadedLibraries).
    LoadedLibraries::keep();
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(device_, &info) == 0) {
        spdlog::info("drawing with {}", info.name);
        software_ = std::string_view(info.name) == "software";
        if (std::string_view(info.name).starts_with("opengl"))
            glFlush_ = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFlush"));
    }
    IMG_Init(IMG_INIT_PNG);
    currentRenderer = this;
}

Renderer::Renderer(glm::ivec2 screenSize) : headlessSize_(screenSize) {
    if (currentRenderer) throw std::logic_error("there is a renderer already");
    currentRenderer = this;
}

Renderer::~Renderer() {
    // Owners keep their textures; they come back for the next renderer.
    for (Texture* t : textures_) t->release();
    textures_.clear();
    dot_.reset();
    if (device_) SDL_DestroyRenderer(device_);
    currentRenderer = nullptr;
}

Renderer& Renderer::current() {
    if (!currentRenderer) throw std::logic_error("no renderer");
    return *currentRenderer;
}

bool Renderer::exists() { return currentRenderer != nullptr; }

void Renderer::adopt(Texture& texture) { textures_.push_back(&texture); }

void Renderer::forget(Texture& texture) { std::erase(textures_, &texture); }

glm::ivec2 Renderer::screenSize() const {
    if (!device_) return headlessSize_;
    glm::ivec2 s;
    if (SDL_GetRendererOutputSize(device_, &s.x, &s.y) != 0) return window_->pixelSize();
    return s;
}

const Texture* Renderer::dot() {
    if (!dot_ && device_) {
        constexpr int n = 32;
        std::vector<std::uint8_t> pixels(n * n * 4, 255);
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x) {
                const float d = std::hypot(x + 0.5f - n / 2.0f, y + 0.5f - n / 2.0f) / (n / 2.0f);
                const float t = std::clamp((1.0f - d) / 0.5f, 0.0f, 1.0f);
                pixels[(y * n + x) * 4 + 3] = static_cast<std::uint8_t>(std::lround(t * t * (3 - 2 * t) * 255));
            }
        dot_ = Texture::fromPixels(n, n, pixels.data());
    }
    return dot_.get();
}

void Renderer::animate(const Time& time) { ParticleSystem::animateAll(time); }

void Renderer::draw(const Time&) {
    render(nullptr, true, drawing_);
    if (device_ && drawing_) present();
}

void Renderer::redraw() {
    if (!device_ || !drawing_) return;
    render(nullptr, false, true);
    present();
}

void Renderer::present() {
    // Showing a frame does not always flush OpenGL: on the offscreen driver the window is a pbuffer, whose swap
    // does nothing, and Mesa then holds on to what every frame drew with (its vertices, the textures freed since),
    // so memory grows by megabytes a second. One flush a frame lets it finish the frame and free what it used.
    if (glFlush_) {
        SDL_RenderFlush(device_);
        if (SDL_GL_GetCurrentWindow() == window_->sdl()) glFlush_();
    }
    SDL_RenderPresent(device_);
    if (!shownOnce) {
        shownOnce = true;
        spdlog::info("first frame shown {:.0f} ms after the start (wall clock {:.6f} s)", processAgeSeconds() * 1000.0,
                     wallClockSeconds());
    }
}

void Renderer::render(void* target, bool track, bool paint) {
    const long long pass = ++passes_;
    const glm::ivec2 screen = screenSize();
    Camera* camera = Camera::main();
    paint = paint && device_;
    if (paint) {
        SDL_SetRenderTarget(device_, static_cast<SDL_Texture*>(target));
        const auto bg = camera ? camera->background.toBytes() : Color::black().toBytes();
        SDL_SetRenderDrawColor(device_, bg[0], bg[1], bg[2], bg[3]);
        SDL_RenderClear(device_);
    }
    std::vector<Ref<Drawable>> seen;
    if (camera && World::exists() && screen.x > 0 && screen.y > 0) {
        World& world = World::current();
        const Rect view = camera->drawnViewBounds(screen);
        std::optional<Canvas> canvas;
        if (paint)
            canvas.emplace(device_, camera->worldToPixels(screen), camera->pixelsPerUnit(), view, screen, software_);
        const std::vector<Drawable*>& drawables = order_.collect(world);
        for (size_t i = 0; i < drawables.size(); ++i) {
            Drawable* d = drawables[i];
            try {
                const Rect bounds = d->bounds();
                const Rect* clip = order_.clip(i);
                if (!bounds.overlaps(view) || (clip && !bounds.overlaps(*clip))) continue;
                if (track) {
                    d->seenInPass_ = pass;
                    seen.emplace_back(d);
                }
                if (canvas) {
                    canvas->clipTo(clip);
                    d->draw(*canvas);
                }
            } catch (const std::exception& error) {
                world.reportHookError(&d->object(), "draw", error);
            }
        }
        if (canvas) {
            canvas->flush();
            drawCalls_ = canvas->drawCalls();
            pixelsPainted_ = canvas->pixelsPainted();
        }
    } else if (paint) {
        drawCalls_ = 0;
        pixelsPainted_ = 0.0;
    }
    if (track) settleVisibility(pass, seen);
}

void Renderer::settleVisibility(long long pass, std::vector<Ref<Drawable>>& seen) {
    // Handlers run after the pass, when nothing is being walked.
    std::vector<std::pair<Ref<Drawable>, bool>> changes;
    for (const Ref<Drawable>& d : seen)
        if (!d->visible_) {
            d->visible_ = true;
            changes.emplace_back(d, true);
        }
    for (const Ref<Drawable>& was : visible_)
        if (Drawable* d = was.tryGet(); d && d->seenInPass_ != pass) {
            d->visible_ = false;
            changes.emplace_back(was, false);
        }
    visible_ = std::move(seen);
    for (auto& [ref, now] : changes) {
        Drawable* d = ref.tryGet();
        if (!d) continue;
        try {
            d->visibilityChanged(now);
        } catch (const std::exception& error) {
            if (World::exists()) World::current().reportHookError(&d->object(), "visibilityChanged", error);
        }
    }
}

Picture Renderer::capture() {
    if (!device_) throw std::logic_error("this renderer draws nothing");
    const glm::ivec2 s = screenSize();
    SDL_Texture* target = SDL_CreateTexture(device_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, s.x, s.y);
    if (!target) throw std::runtime_error(fmt::format("cannot draw offscreen: {}", SDL_GetError()));
    render(target, false, true);
    std::vector<std::uint8_t> pixels(static_cast<size_t>(s.x) * s.y * 4);
    const int read = SDL_RenderReadPixels(device_, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), s.x * 4);
    SDL_SetRenderTarget(device_, nullptr);
    SDL_DestroyTexture(target);
    if (read != 0) throw std::runtime_error(fmt::format("cannot read the drawing back: {}", SDL_GetError()));
    return Picture(s.x, s.y, std::move(pixels));
}

void Renderer::screenshot(const std::filesystem::path& file) { capture().savePng(file); }

}  // namespace zarn
