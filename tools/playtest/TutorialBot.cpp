/*
 * Answers tutorials with timed presses, advanced by one call of act per frame. A battle tutorial's
 * close button is looked for first, then a runner tutorial's finger. Both paths share releaseAt_:
 * while it is set a press is under way and no new one starts, until letGo lifts the key or pointer
 * and clears it.
 */
#include "TutorialBot.h"

#include "Playtest.h"
#include "app/GameHost.h"
#include "core/input/TutorialControlsLoader.h"
#include "core/state/GameManagerScript.h"
#include "platform/input/ScriptedInputSource.h"
#include "platform/render/Camera.h"
#include "platform/scene/World.h"
#include "tutorials/browser/TutorialVSManagerScript.h"
#include "tutorials/player/TutorialManagerScript.h"

namespace zarn::playtest {

namespace {
constexpr double frameSeconds = 1.0 / Playtest::framesPerSecond;
constexpr double tapSeconds = 0.1;
constexpr double duckSeconds = 1.2;
constexpr double watchSeconds = 2.0;

Object* shownFinger(const TutorialManagerScript& tutorial) {
    Object* holder = tutorial.object().child("Buttons/FingerObject");
    if (!holder || holder->children().empty()) return nullptr;
    Object* finger = holder->children().front().get();
    return finger->activeInHierarchy() ? finger : nullptr;
}
}  // namespace

bool TutorialBot::act(Playtest& playtest) {
    // Time is counted in calls, 1/60 s each, so frames without a call do not age the timers.
    now_ += frameSeconds;
    World& world = playtest.host().world();
    if (closeBattleTutorial(playtest)) return true;
    TutorialManagerScript* tutorial = world.findOfType<TutorialManagerScript>();
    if (!tutorial) {
        // Also ends a press whose tutorial vanished before its release time came.
        letGo(playtest);
        return false;
    }
    if (releaseAt_ >= 0 && now_ >= releaseAt_) letGo(playtest);
    Object* finger = shownFinger(*tutorial);
    if (!finger || releaseAt_ >= 0) {
        if (!finger) fingerSince_ = -1;
        return true;
    }
    if (fingerSince_ < 0) fingerSince_ = now_;
    // With a reaction of 0.3 and a miss of 0.1 the press comes about 0.4 s, or 24 frames, after
    // the finger appears.
    if (now_ - fingerSince_ < skill_.reactSeconds + skill_.missSeconds) return true;

    // The beating button: among the tutorial's buttons, or a power-up standing on its stage.
    Object* button = tutorial->object().descendant(tutorial->requestedButton());
    Camera* camera = Camera::main();
    if (!button || !camera) return true;
    const double hold = tutorial->requestedButton() == "ButtonCrouch" ? duckSeconds : tapSeconds;
    ScriptedInputSource& input = playtest.pointer();
    const auto* cap = button->getInChildren<TutorialControlsLoader>(true);
    GameManagerScript* manager = GameManagerScript::Instance();
    // Without a key cap on the button or a manager, the pointer presses the button even in key
    // mode.
    if (playtest.host().inputMode() == InputMode::Keys && cap && manager) {
        const KeyCode key = manager->settings.GetControlKeyCode(cap->controlName);
        input.keyDown(key);
        heldKey_ = static_cast<int>(key);
    } else {
        const glm::vec2 at = camera->worldToScreen(button->transform().position());
        input.press(at.x, at.y);
        heldKey_ = -1;
    }
    releaseAt_ = now_ + hold;
    // A finger still showing after the release has to wait out the whole reaction time again
    // before the next press.
    fingerSince_ = -1;
    return true;
}

bool TutorialBot::closeBattleTutorial(Playtest& playtest) {
    auto* tutorial = playtest.host().world().findOfType<TutorialVSManagerScript>();
    Object* close = tutorial ? tutorial->object().child("TextInfo/Canvas/CloseButtonTutorial") : nullptr;
    Camera* camera = Camera::main();
    if (!close || !close->activeInHierarchy() || !camera) {
        watchingSince_ = -1;
        return false;
    }
    if (releaseAt_ >= 0) {
        if (now_ >= releaseAt_) letGo(playtest);
        return true;
    }
    if (watchingSince_ < 0) watchingSince_ = now_;
    if (now_ - watchingSince_ < watchSeconds) return true;
    // The check button answers the pointer with keys too.
    const glm::vec2 at = camera->worldToScreen(close->transform().position());
    playtest.pointer().press(at.x, at.y);
    heldKey_ = -1;
    releaseAt_ = now_ + tapSeconds;
    // If the button is still there after the tap, the two seconds of watching start over.
    watchingSince_ = -1;
    return true;
}

void TutorialBot::letGo(Playtest& playtest) {
    // act calls this on every frame without a tutorial; unguarded, it would lift a pointer that
    // RunBot holds down through the same input source.
    if (releaseAt_ < 0) return;
    // Goes by what was pressed, not by the current input mode, so a mode change during the hold
    // still lifts the right one.
    if (heldKey_ >= 0)
        playtest.pointer().keyUp(static_cast<KeyCode>(heldKey_));
    else
        playtest.pointer().release();
    releaseAt_ = -1;
    heldKey_ = -1;
}

}  // namespace zarn::playtest
