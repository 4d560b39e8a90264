#pragma once

#include "platform/input/InputSource.h"

struct SDL_Window;

namespace zarn {

/// The window's event queue: keyboard, mouse and touch screen, and what happens to the window and the
/// application (resized, minimised or sent to the background, brought back, closed).
///
/// Input builds its own finger from the mouse and the window's touches stay touches, so the mouse events the
/// system makes from touches and the touches it makes from the mouse are switched off. The device's Back
/// button reads as Escape. Mouse and finger positions come in pixels from the window's bottom-left corner.
class SdlInputSource final : public InputSource {
public:
    /// `window` must outlive this source. SDL's video must be initialised.
    explicit SdlInputSource(SDL_Window* window);

    void poll(std::vector<InputEvent>& events) override;
    /// True when a screen that is touched directly (not a touch pad) is attached.
    bool hasTouchScreen() const override;

private:
    glm::vec2 fromWindow(float x, float y) const;
    glm::vec2 fromNormalised(float x, float y) const;
    void pause(bool paused, std::vector<InputEvent>& events);

    SDL_Window* window_;
    bool paused_ = false;
};

}  // namespace zarn
