#pragma once

#include <bitset>
#include <optional>

#include "platform/input/KeyCode.h"

namespace zarn {

/// The keys as seen in the current frame, and the capture of one key for rebinding. Part of Input, which feeds
/// it one frame's events at a time.
class Keyboard {
public:
    bool held(KeyCode key) const { return test(held_, key); }
    bool wentDown(KeyCode key) const { return test(down_, key); }
    bool wentUp(KeyCode key) const { return test(up_, key); }
    bool anyWentDown() const { return down_.any(); }

    /// The next key that goes down (not one held already) is captured instead of counting as a key press:
    /// it reads as neither down nor held, and its release not as up. The capture then ends.
    void beginCapture();
    void cancelCapture() { capturing_ = false; }
    bool capturing() const { return capturing_; }
    /// The key captured in this frame.
    std::optional<KeyCode> captured() const { return captured_; }

    /// Forgets what went down or up in the last frame.
    void beginFrame();
    /// A key went down or up. False when that would undo what the key did earlier in this frame: then the event
    /// must wait for the next frame, so that a quick tap is seen going down and up, not lost.
    bool press(KeyCode key);
    bool release(KeyCode key);

private:
    static constexpr size_t slots = 512;  // above the highest key code
    using Keys = std::bitset<slots>;
    static bool test(const Keys& keys, KeyCode key) {
        auto i = static_cast<size_t>(key);
        return i < slots && keys.test(i);
    }

    Keys held_, down_, up_;
    Keys swallowed_;  ///< captured keys still held down
    bool capturing_ = false;
    std::optional<KeyCode> captured_;
};

}  // namespace zarn
