#pragma once

#include <glm/vec2.hpp>

namespace zarn {

/// Where on the screen the run's touch commands are: fixed fractions of the screen in pixels, the origin at the
/// bottom-left corner. The top-right corner (the pause button's) belongs to no zone. Two schemes: Standard, four
/// columns along the bottom edges (jump, down at the left; slow, attack at the right); ScreenClick, a tap high
/// jumps, a tap low drops or crouches, with slow and attack in the bottom-right corner.
class TouchZones {
public:
    enum class Command { None, Jump, Down, Slow, Attack };
    /// What a touch at a point asks for, and which control picture (0 jump, 1 down, 2 slow, 3 attack; -1 none)
    /// shows it.
    struct Zone {
        Command command = Command::None;
        int picture = -1;
        friend bool operator==(const Zone&, const Zone&) = default;
    };

    TouchZones(float screenWidth, float screenHeight) : width(screenWidth), height(screenHeight) {}

    float width, height;  ///< Pixels.
    /// The width of a column, pixels: 0.24 of the screen's height.
    float columnWidth() const { return 0.24f * height; }
    bool inCorner(glm::vec2 at) const { return at.y >= 0.87f * height && at.x >= width - 0.6f * height; }

    Zone standard(glm::vec2 at) const;
    Zone screenClick(glm::vec2 at) const;
};

}  // namespace zarn
