#pragma once

#include <glm/vec2.hpp>

namespace zarn {

/// What a finger did in the current frame.
enum class TouchPhase {
    Began,       ///< it came down this frame
    Moved,       ///< it is down and moved since the last frame
    Stationary,  ///< it is down and did not move
    Ended,       ///< it was lifted this frame; gone from the next frame on
    Cancelled,   ///< the system took it away (the application went to the background); gone from the next frame on
};

/// One finger on the screen as seen in the current frame. A copy, valid for the frame it was read in.
struct Touch {
    /// Small and stable while the finger is down: the lowest number no other finger uses when it came down,
    /// so the first finger is 0. A mouse acting as a finger is one of them.
    int fingerId = 0;
    glm::vec2 position{0.0f};  ///< Pixels from the bottom-left corner of the screen.
    glm::vec2 delta{0.0f};     ///< Pixels moved since the last frame; zero in the frame it began.
    TouchPhase phase = TouchPhase::Began;
};

}  // namespace zarn
