/*
 * Appends the script's events first, then the window's Quit events.
 */
#include "WatchedInput.h"

namespace zarn::playtest {

void WatchedInput::poll(std::vector<InputEvent>& events) {
    script_.poll(events);
    // Keeps an earlier Quit from repeating.
    dropped_.clear();
    window_.poll(dropped_);
    for (const InputEvent& e : dropped_)
        if (e.kind == InputEvent::Kind::Quit) events.push_back(e);
}

}  // namespace zarn::playtest
