#include "CampaignHand.h"

#include "Playtest.h"
#include "platform/input/KeyCode.h"
#include "platform/input/ScriptedInputSource.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/scene/Object.h"

namespace zarn::playtest {

namespace {
constexpr double frameSeconds = 1.0 / Playtest::framesPerSecond;
/// A swipe's frames: the finger moves in the first ones and rests in the last before it lifts, so that the list
/// stays where it was pushed rather than flinging on.
constexpr int swipeMoves = 6;
constexpr int swipeFrames = 36;
/// How long after a tap the same thing may be tapped again.
constexpr double againSeconds = 2.5;
}  // namespace

bool CampaignHand::lift(Playtest& playtest) {
    now_ += frameSeconds;
    if (swipeLeft_ > 0) {
        const int done = swipeFrames - --swipeLeft_;
        if (swipeLeft_ == 0) {
            playtest.pointer().release();
        } else if (done <= swipeMoves) {
            const float t = static_cast<float>(done) / swipeMoves;
            const glm::vec2 at = swipeFrom_ + (swipeTo_ - swipeFrom_) * t;
            playtest.pointer().drag(at.x, at.y);
        }
        return true;
    }
    switch (held_) {
        case Held::None: return false;
        case Held::Pointer: playtest.pointer().release(); break;
        case Held::Back: playtest.pointer().keyUp(KeyCode::Escape); break;
    }
    held_ = Held::None;
    return true;
}

bool CampaignHand::ready(const std::string& what, double longer) {
    if (what != aimed_) {
        aimed_ = what;
        aimedSince_ = now_;
    }
    if (now_ - aimedSince_ < lookSeconds_ + longer) return false;
    // A tap often leads away behind a fading curtain: the same thing is tapped again only once that has had time.
    if (what == tapped_ && now_ - tappedAt_ < againSeconds) return false;
    // Should the same thing still be there after the tap, it is looked at again before the next.
    aimedSince_ = now_;
    return true;
}

bool CampaignHand::tap(Playtest& playtest, const Object& object, double longer) {
    const Camera* camera = Camera::main();
    if (!camera) return false;
    const Collider* collider = object.get<Collider>();
    const glm::vec3 at = collider ? glm::vec3(collider->bounds().centre(), object.transform().position().z)
                                  : object.transform().position();
    return tapAt(playtest, object.path(), camera->worldToScreen(at), longer);
}

bool CampaignHand::tapAt(Playtest& playtest, const std::string& what, glm::vec2 screen, double longer) {
    if (!ready(what, longer)) return false;
    repeats_ = what == tapped_ ? repeats_ + 1 : 1;
    tapped_ = what;
    tappedAt_ = now_;
    playtest.pointer().press(screen.x, screen.y);
    held_ = Held::Pointer;
    return true;
}

bool CampaignHand::swipe(Playtest& playtest, glm::vec2 from, glm::vec2 to) {
    if (!ready("swipe", 0)) return false;
    playtest.pointer().press(from.x, from.y);
    swipeFrom_ = from;
    swipeTo_ = to;
    swipeLeft_ = swipeFrames;
    return true;
}

bool CampaignHand::back(Playtest& playtest) {
    if (!ready("Back", 0)) return false;
    playtest.pointer().keyDown(KeyCode::Escape);
    held_ = Held::Back;
    return true;
}

}  // namespace zarn::playtest
