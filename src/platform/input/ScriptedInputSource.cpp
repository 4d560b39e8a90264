/*
 * Queues scripted events in call order until poll hands them over and empties the queue.
 */
#include "platform/input/ScriptedInputSource.h"

namespace zarn {

void ScriptedInputSource::press(float x, float y) {
    // Kept because release takes no position: press(10, 20), drag(30, 20), release() lifts the
    // button at 30, 20.
    pointer_ = {x, y};
    // The move goes first, so the mouse is already there when the button goes down.
    pending_.push_back(InputEvent::mouseMove(pointer_));
    pending_.push_back(InputEvent::mouseDown(MouseButton::Left, pointer_));
}

void ScriptedInputSource::drag(float x, float y) {
    pointer_ = {x, y};
    pending_.push_back(InputEvent::mouseMove(pointer_));
}

void ScriptedInputSource::release() { pending_.push_back(InputEvent::mouseUp(MouseButton::Left, pointer_)); }

void ScriptedInputSource::keyDown(KeyCode key) { pending_.push_back(InputEvent::keyDown(key)); }

void ScriptedInputSource::keyUp(KeyCode key) { pending_.push_back(InputEvent::keyUp(key)); }

void ScriptedInputSource::poll(std::vector<InputEvent>& events) {
    events.insert(events.end(), pending_.begin(), pending_.end());
    pending_.clear();
}

}  // namespace zarn
