#include "core/input/PressGesture.h"

#include <glm/vec2.hpp>

#include "core/input/Finger.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"

namespace zarn {

namespace {
/// What the left mouse button went down on: a release clicks only the button its press began on, so that one
/// closing in front (a popup's cross) does not click the one it uncovers. Only ever compared, never followed.
const Collider* mousePressedOn = nullptr;
}  // namespace

bool PressGesture::isUnderPointer(const Collider* hitArea) {
    if (!hitArea) return false;
    return Physics::current().overlapPoint(glm::vec2(Finger::realPosition())) == hitArea;
}

PressGesture::Step PressGesture::step(const Collider* hitArea, bool enabled) {
    if (!enabled || !hitArea) return {false, Look::Normal};
    const Input& input = Input::current();
    if (input.touchSupported()) {
        if (input.touchCount() == 1 && input.touch(0).phase == TouchPhase::Began) {
            // A touch clicks as it begins; one beside the button that slides onto it does nothing.
            if (isUnderPointer(hitArea)) return {true, Look::Pressed};
            return {};
        }
        return {false, Look::Normal};
    }
    if (input.mouseDown()) mousePressedOn = Physics::current().overlapPoint(glm::vec2(Finger::realPosition()));
    if (input.mouseHeld()) return {false, isUnderPointer(hitArea) ? Look::Pressed : Look::Normal};
    if (input.mouseUp()) return {hitArea == mousePressedOn && isUnderPointer(hitArea), Look::Unchanged};
    return {false, Look::Normal};
}

bool PressGesture::tapped(const Collider* hitArea, bool enabled) {
    return enabled && hitArea && Finger::state() == Finger::State::BEGAN && isUnderPointer(hitArea);
}

}  // namespace zarn
