#pragma once

#include <array>
#include <glm/vec2.hpp>

#include "platform/input/InputEvent.h"

namespace zarn {

/// The mouse as seen in the current frame. Part of Input, which feeds it one frame's events at a time.
class Mouse {
public:
    glm::vec2 position() const { return position_; }  ///< Pixels from the bottom left.
    bool held(MouseButton b) const { return held_[index(b)]; }
    bool wentDown(MouseButton b) const { return down_[index(b)]; }
    bool wentUp(MouseButton b) const { return up_[index(b)]; }
    glm::vec2 wheel() const { return wheel_; }  ///< Steps turned in this frame.

    void beginFrame();
    void move(glm::vec2 to) { position_ = to; }
    void turnWheel(glm::vec2 steps) { wheel_ += steps; }
    /// False when that would undo what the button did earlier in this frame; the event then waits for the
    /// next frame, so that a quick click is seen going down and up, not lost.
    bool press(MouseButton b);
    bool release(MouseButton b);

private:
    static size_t index(MouseButton b) { return static_cast<size_t>(b); }

    glm::vec2 position_{0.0f};
    glm::vec2 wheel_{0.0f};
    std::array<bool, 3> held_{}, down_{}, up_{};
};

}  // namespace zarn
