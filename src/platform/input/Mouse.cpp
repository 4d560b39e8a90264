/*
 * Keeps the button flags and wheel steps of one frame; beginFrame clears what happened, while the
 * position and the held buttons carry over.
 */
#include "platform/input/Mouse.h"

namespace zarn {

void Mouse::beginFrame() {
    down_ = {};
    up_ = {};
    wheel_ = glm::vec2(0.0f);
}

bool Mouse::press(MouseButton b) {
    size_t i = index(b);
    if (up_[i]) return false;
    if (!held_[i]) held_[i] = down_[i] = true;
    return true;
}

bool Mouse::release(MouseButton b) {
    size_t i = index(b);
    if (down_[i]) return false;
    if (held_[i]) {
        held_[i] = false;
        up_[i] = true;
    }
    return true;
}

}  // namespace zarn
