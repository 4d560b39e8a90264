/*
 * Switches one heart between whole and broken by playing a clip, with isActive remembering which,
 * so that repeated hiding does not restart the break.
 */
#include "runner/hud/HeartLifePoint.h"

#include "platform/animation/Animation.h"

namespace zarn {

void HeartLifePoint::describe(Schema<HeartLifePoint>& s) {
    s.field("isActive", &HeartLifePoint::isActive)
        .method("Show", &HeartLifePoint::Show)
        .method("Hide", &HeartLifePoint::Hide);
}

void HeartLifePoint::playClip(const char* clip) {
    if (auto* animation = object().get<Animation>()) animation->play(clip);
}

void HeartLifePoint::Show() {
    isActive = true;
    playClip(idleClip);
}

void HeartLifePoint::Hide(bool animate) {
    if (!animate) {
        // Switching the object off leaves isActive as it was.
        object().setActive(false);
        return;
    }
    if (!isActive) return;
    isActive = false;
    playClip(breakClip);
}

}  // namespace zarn
