/*
 * Follows each finger from touch to lift. beginFrame drops finished fingers and notes where the
 * others stand, the event methods then change position and phase, and endFrame derives the
 * movement from the two positions. Several moves in one frame therefore make one delta, and
 * reading deltas before endFrame would give zeros.
 */
#include "platform/input/TouchScreen.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace zarn {
namespace {

bool gone(TouchPhase p) { return p == TouchPhase::Ended || p == TouchPhase::Cancelled; }

}  // namespace

const Touch& TouchScreen::at(int index) const {
    if (index < 0 || index >= count())
        throw std::out_of_range("touch " + std::to_string(index) + " of " + std::to_string(count()));
    return fingers_[static_cast<size_t>(index)].touch;
}

bool TouchScreen::isDown(Origin origin) const {
    return std::any_of(fingers_.begin(), fingers_.end(),
                       [&](const Finger& f) { return f.origin == origin && !gone(f.touch.phase); });
}

TouchScreen::Finger* TouchScreen::find(Origin origin) {
    for (auto& f : fingers_)
        if (f.origin == origin) return &f;
    return nullptr;
}

// Gives the lowest unused number: 1 when 0 and 2 are taken. A finger lifted this frame still holds
// its number until beginFrame removes it.
int TouchScreen::freeId() const {
    for (int id = 0;; ++id)
        if (std::none_of(fingers_.begin(), fingers_.end(), [&](const Finger& f) { return f.touch.fingerId == id; }))
            return id;
}

void TouchScreen::beginFrame() {
    std::erase_if(fingers_, [](const Finger& f) { return gone(f.touch.phase); });
    for (auto& f : fingers_) {
        f.startOfFrame = f.touch.position;
        f.touch.phase = TouchPhase::Stationary;
        f.touch.delta = glm::vec2(0.0f);
    }
}

bool TouchScreen::down(Origin origin, glm::vec2 at) {
    if (Finger* f = find(origin)) return !gone(f->touch.phase);  // down already: nothing new
    fingers_.push_back({origin, Touch{freeId(), at, glm::vec2(0.0f), TouchPhase::Began}, at});
    return true;
}

bool TouchScreen::move(Origin origin, glm::vec2 at) {
    Finger* f = find(origin);
    if (f && !gone(f->touch.phase)) f->touch.position = at;
    return true;
}

bool TouchScreen::up(Origin origin, glm::vec2 at) {
    Finger* f = find(origin);
    if (!f || gone(f->touch.phase)) return true;
    // A finger has a single phase, so ending it now would overwrite Began before anyone saw it.
    if (f->touch.phase == TouchPhase::Began) return false;
    f->touch.position = at;
    f->touch.phase = TouchPhase::Ended;
    return true;
}

bool TouchScreen::cancelAll() {
    // All fingers are checked before one is changed: a refused event comes again next frame and
    // must not be half done.
    if (std::any_of(fingers_.begin(), fingers_.end(),
                    [](const Finger& f) { return f.touch.phase == TouchPhase::Began; }))
        return false;
    for (auto& f : fingers_)
        if (!gone(f.touch.phase)) f.touch.phase = TouchPhase::Cancelled;
    return true;
}

void TouchScreen::endFrame() {
    for (auto& f : fingers_) {
        Touch& t = f.touch;
        // A new finger stays Began with a zero delta even if it has moved since; the next
        // beginFrame measures from its latest position.
        if (t.phase == TouchPhase::Began) continue;
        t.delta = t.position - f.startOfFrame;
        if (t.phase == TouchPhase::Stationary && t.delta != glm::vec2(0.0f)) t.phase = TouchPhase::Moved;
    }
}

}  // namespace zarn
