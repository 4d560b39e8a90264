#pragma once

#include "platform/input/InputSource.h"

namespace zarn::playtest {

/// The input of a watched run: the script's, while the window's own events are read and dropped so that the
/// window stays responsive. Closing the window is passed on, as the player quitting.
class WatchedInput final : public InputSource {
public:
    /// Both must outlive this source.
    WatchedInput(InputSource& script, InputSource& window) : script_(script), window_(window) {}

    void poll(std::vector<InputEvent>& events) override;

private:
    InputSource& script_;
    InputSource& window_;
    std::vector<InputEvent> dropped_;
};

}  // namespace zarn::playtest
