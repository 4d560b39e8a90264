#pragma once

#include <vector>

#include "platform/input/InputSource.h"

namespace zarn {

/// Input told by a script: the playtest driver and tests act through it as a player would through the window.
/// Each call is one event, handed to Input at the next frame. The pointer is the mouse, so in touch mode it
/// plays the part of one finger, as a mouse does there.
class ScriptedInputSource final : public InputSource {
public:
    /// The pointer goes down at `x`, `y` (pixels from the bottom left).
    void press(float x, float y);
    /// The pointer moves to `x`, `y`, held or not.
    void drag(float x, float y);
    /// The pointer comes up where it is.
    void release();
    void keyDown(KeyCode key);
    void keyUp(KeyCode key);

    void poll(std::vector<InputEvent>& events) override;

private:
    std::vector<InputEvent> pending_;
    glm::vec2 pointer_{0.0f};
};

}  // namespace zarn
