#pragma once

#include <vector>

#include "platform/input/Touch.h"

namespace zarn {

/// The fingers on the screen as seen in the current frame, oldest first. Part of Input, which feeds it one
/// frame's events at a time between beginFrame and endFrame.
class TouchScreen {
public:
    /// Who a finger is to the device: its own number for a real finger, or the mouse acting as one.
    struct Origin {
        long long device = 0;
        bool mouse = false;
        bool operator==(const Origin&) const = default;
    };

    int count() const { return static_cast<int>(fingers_.size()); }
    /// Throws std::out_of_range for an index not below count().
    const Touch& at(int index) const;
    /// Whether `origin` is a finger down now (not lifted or cancelled).
    bool isDown(Origin origin) const;

    /// Drops the fingers that ended or were cancelled last frame.
    void beginFrame();
    /// Each is false when it would undo what the finger did earlier in this frame (lifted in the frame it came
    /// down, or down again in the frame it was lifted); the event then waits for the next frame, so that a
    /// quick tap is seen beginning and ending, not lost. Events about fingers not down are ignored.
    bool down(Origin origin, glm::vec2 at);
    bool move(Origin origin, glm::vec2 at);
    bool up(Origin origin, glm::vec2 at);
    bool cancelAll();
    /// Sets moved or stationary, and how far each finger went this frame.
    void endFrame();

private:
    struct Finger {
        Origin origin;
        Touch touch;
        glm::vec2 startOfFrame{0.0f};
    };
    Finger* find(Origin origin);
    int freeId() const;

    std::vector<Finger> fingers_;
};

}  // namespace zarn
