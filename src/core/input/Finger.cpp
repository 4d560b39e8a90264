/*
 * Reduces touch and mouse input to one pointer with a state and a position. Where touch is
 * supported the mouse is never consulted; otherwise state() works out movement by comparing the
 * mouse with _lastPosition, which it updates as it reads. Reading the state can therefore change
 * what the next read returns, while the position reads change nothing.
 */
#include "core/input/Finger.h"

#include <glm/geometric.hpp>
#include <stdexcept>

#include "platform/input/Input.h"
#include "platform/render/Camera.h"

namespace zarn {

namespace {

/// Two positions closer than this (squared) are the same place.
constexpr float samePlace = 1e-10f;

glm::vec3 mouseAt(const Input& input) { return glm::vec3(input.mousePosition(), 0.0f); }

}  // namespace

Finger::State Finger::state() {
    const Input& input = Input::current();
    if (input.touchSupported()) {
        if (input.touchCount() == 0) return State::ENDED;
        switch (input.touch(0).phase) {
            case TouchPhase::Began: return State::BEGAN;
            case TouchPhase::Moved: return State::MOVED;
            case TouchPhase::Stationary: return State::STATIONARY;
            case TouchPhase::Cancelled: return State::CANCELED;
            case TouchPhase::Ended: return State::ENDED;
        }
        return State::ENDED;
    }
    const glm::vec3 now = mouseAt(input);
    if (input.mouseDown()) {
        // Gives the first held read a starting point; without it, the jump from the previous press
        // would count as movement.
        _lastPosition = now;
        return State::BEGAN;
    }
    if (input.mouseHeld()) {
        const glm::vec3 before = _lastPosition;
        _lastPosition = now;
        const glm::vec3 moved = now - before;
        // Compares squared lengths: 1e-10 stands for a distance of 1e-5 pixels, so a move of one
        // pixel gives 1 and reads MOVED.
        return glm::dot(moved, moved) < samePlace ? State::STATIONARY : State::MOVED;
    }
    if (input.mouseUp()) {
        _lastPosition = now;
        // A release reads CANCELED in its own frame; the frames after read ENDED.
        return State::CANCELED;
    }
    return State::ENDED;
}

glm::vec3 Finger::position() {
    const Input& input = Input::current();
    if (!input.touchSupported()) return mouseAt(input);
    if (input.touchCount() == 0) return glm::vec3(0.0f);
    return glm::vec3(input.touch(0).position, 0.0f);
}

glm::vec3 Finger::realPosition() {
    const Camera* camera = Camera::main();
    if (!camera) throw std::logic_error("the pointer has no world position: the scene has no camera");
    return glm::vec3(camera->screenToWorld(glm::vec2(position())), 0.0f);
}

}  // namespace zarn
