#pragma once

#include <vector>

#include "platform/input/InputEvent.h"

namespace zarn {

/// Where Input learns what the player did: the window's event queue for the game, a script for the playtest
/// driver and tests. Owned by whoever starts the game; it must outlive the Input that reads it.
class InputSource {
public:
    virtual ~InputSource() = default;
    /// Appends everything that happened since the last call, oldest first.
    virtual void poll(std::vector<InputEvent>& events) = 0;
    /// Whether the device has a touch screen, which makes touch the default way to play.
    virtual bool hasTouchScreen() const { return false; }
};

}  // namespace zarn
