#pragma once

#include <glm/vec3.hpp>

namespace zarn {

/// The one pointer the game's widgets read: the first finger on a touch screen, or the left mouse button when
/// the game is played with mouse and keys. Buttons, sliders, lists and mini-games poll it as often as they like
/// in a frame; every read asks Input afresh. Only static members; nothing makes one.
class Finger {
public:
    /// ENDED also means that no pointer is down.
    enum class State { BEGAN = 0, MOVED = 1, ENDED = 2, STATIONARY = 3, CANCELED = 4 };

    Finger() = delete;

    /// The pointer's state in this frame. With touch, the first finger's phase (ENDED when none is down). With
    /// the mouse: BEGAN when the left button went down, MOVED or STATIONARY while it is held (against the
    /// position seen at the previous read, so a second read in the same frame says STATIONARY), CANCELED in the
    /// frame it was released and ENDED after.
    static State state();
    /// Screen pixels from the bottom left, z 0: the first finger (zero when none is down), or the mouse.
    static glm::vec3 position();
    /// The same point in world units through the main camera, z 0. Throws std::logic_error when the scene
    /// has no camera.
    static glm::vec3 realPosition();

    /// The mouse position (screen pixels) at the last read of state() with the mouse; starts at zero.
    static inline glm::vec3 _lastPosition{0.0f};
};

}  // namespace zarn
