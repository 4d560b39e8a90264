/*
 * Turns key events into one frame's held, down and up bits; a key's up bit refuses a new press and
 * its down bit refuses a release until beginFrame clears both.
 */
#include "platform/input/Keyboard.h"

namespace zarn {

void Keyboard::beginCapture() {
    capturing_ = true;
    captured_.reset();
}

void Keyboard::beginFrame() {
    down_.reset();
    up_.reset();
    captured_.reset();
}

bool Keyboard::press(KeyCode key) {
    auto i = static_cast<size_t>(key);
    if (key == KeyCode::None || i >= slots) return true;
    if (up_.test(i)) return false;
    if (held_.test(i) || swallowed_.test(i)) return true;
    if (capturing_) {
        capturing_ = false;
        captured_ = key;
        // Remembered until the key comes up, so that release can drop the matching event instead
        // of reporting it.
        swallowed_.set(i);
        return true;
    }
    held_.set(i);
    down_.set(i);
    return true;
}

bool Keyboard::release(KeyCode key) {
    auto i = static_cast<size_t>(key);
    if (key == KeyCode::None || i >= slots) return true;
    if (swallowed_.test(i)) {
        swallowed_.reset(i);
        return true;
    }
    if (!held_.test(i)) return true;
    if (down_.test(i)) return false;
    held_.reset(i);
    up_.set(i);
    return true;
}

}  // namespace zarn
