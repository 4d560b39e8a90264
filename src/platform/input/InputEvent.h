#pragma once

#include <glm/vec2.hpp>

#include "platform/input/KeyCode.h"

namespace zarn {

enum class MouseButton { Left = 0, Right = 1, Middle = 2 };

/// One thing that happened to the keyboard, mouse, screen or application, as an InputSource reports it.
/// Positions are in pixels from the bottom-left corner of the screen.
struct InputEvent {
    enum class Kind {
        KeyDown,           ///< `key` went down (never a key repeat)
        KeyUp,             ///< `key` came up
        MouseMove,         ///< the mouse is now at `position`
        MouseDown,         ///< `button` went down at `position`
        MouseUp,           ///< `button` came up at `position`
        MouseWheel,        ///< the wheel turned by `wheel` steps (y positive away from the player)
        FingerDown,        ///< finger `finger` came down at `position`
        FingerMove,        ///< finger `finger` is now at `position`
        FingerUp,          ///< finger `finger` was lifted at `position`
        TouchesCancelled,  ///< the system took every finger away
        // What happened to the application, for whoever runs the frame loop:
        Resized,  ///< the screen is now `size` pixels
        Paused,   ///< minimised or sent to the background: no frame should run
        Resumed,  ///< back in front
        Quit,     ///< the player or the system closes the game
    };

    Kind kind = Kind::Quit;
    KeyCode key = KeyCode::None;
    MouseButton button = MouseButton::Left;
    long long finger = 0;  ///< The device's own number for the finger, stable while it is down.
    glm::vec2 position{0.0f};
    glm::vec2 wheel{0.0f};
    glm::ivec2 size{0};

    bool isApplication() const { return kind >= Kind::Resized; }

    static InputEvent keyDown(KeyCode k) { return {.kind = Kind::KeyDown, .key = k}; }
    static InputEvent keyUp(KeyCode k) { return {.kind = Kind::KeyUp, .key = k}; }
    static InputEvent mouseMove(glm::vec2 at) { return {.kind = Kind::MouseMove, .position = at}; }
    static InputEvent mouseDown(MouseButton b, glm::vec2 at) {
        return {.kind = Kind::MouseDown, .button = b, .position = at};
    }
    static InputEvent mouseUp(MouseButton b, glm::vec2 at) {
        return {.kind = Kind::MouseUp, .button = b, .position = at};
    }
    static InputEvent mouseWheel(glm::vec2 steps) { return {.kind = Kind::MouseWheel, .wheel = steps}; }
    static InputEvent fingerDown(long long id, glm::vec2 at) {
        return {.kind = Kind::FingerDown, .finger = id, .position = at};
    }
    static InputEvent fingerMove(long long id, glm::vec2 at) {
        return {.kind = Kind::FingerMove, .finger = id, .position = at};
    }
    static InputEvent fingerUp(long long id, glm::vec2 at) {
        return {.kind = Kind::FingerUp, .finger = id, .position = at};
    }
    static InputEvent touchesCancelled() { return {.kind = Kind::TouchesCancelled}; }
    static InputEvent resized(glm::ivec2 pixels) { return {.kind = Kind::Resized, .size = pixels}; }
    static InputEvent paused() { return {.kind = Kind::Paused}; }
    static InputEvent resumed() { return {.kind = Kind::Resumed}; }
    static InputEvent quit() { return {.kind = Kind::Quit}; }
};

}  // namespace zarn
