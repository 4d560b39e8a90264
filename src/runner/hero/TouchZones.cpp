/*
 * Turns a touch point into a command by testing bands in order, the first match winning. Column
 * widths follow the screen's height, so where columns overlap on a narrow screen, the left ones
 * win in standard.
 */
#include "runner/hero/TouchZones.h"

namespace zarn {

TouchZones::Zone TouchZones::standard(glm::vec2 at) const {
    const float e = columnWidth();
    if (inCorner(at)) return {};
    if (at.x < e) return {Command::Jump, 0};
    if (at.x < 2.0f * e) return {Command::Down, 1};
    if (at.x > width - e) return {Command::Attack, 3};
    if (at.x > width - 2.0f * e) return {Command::Slow, 2};
    return {};
}

TouchZones::Zone TouchZones::screenClick(glm::vec2 at) const {
    const float e = columnWidth();
    if (at.y > 0.4f * height) return inCorner(at) ? Zone{} : Zone{Command::Jump, -1};
    // A touch on the right between 0.26 and 0.4 of the height falls through to Down.
    if (at.y < 0.26f * height && at.x > width - e) return {Command::Attack, 3};
    if (at.y < 0.26f * height && at.x > width - 2.0f * e) return {Command::Slow, 2};
    return {Command::Down, 1};
}

}  // namespace zarn
