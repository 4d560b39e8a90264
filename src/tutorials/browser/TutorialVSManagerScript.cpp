/*
 * Holds and releases a canned battle demonstration by switching its animation components off and
 * on. Creation finds the content and its finger; each enabling then stops everything and schedules
 * the resumption, or, for the VS power, just the finger. The browser calls stopTutorial when it
 * slides on to another tutorial.
 */
#include "tutorials/browser/TutorialVSManagerScript.h"

#include <string_view>
#include <vector>

#include "platform/animation/Animation.h"
#include "platform/animation/Animator.h"

namespace zarn {

namespace {
constexpr float holdSeconds = 0.7f;
constexpr float vsPowerFingerSeconds = 1.0f;

/// The games whose finger sits in a holder of its own beside them.
bool fingerInHolder(std::string_view game) {
    return game == "VSGameSpin" || game == "VSGamePowerBar" || game == "ButtonVsPower";
}
}  // namespace

void TutorialVSManagerScript::describe(Schema<TutorialVSManagerScript>& s) {
    s.field("vsPowerTutorial", &TutorialVSManagerScript::vsPowerTutorial);
    s.method("stopTutorial", &TutorialVSManagerScript::stopTutorial)
        .method("resumeTutorial", &TutorialVSManagerScript::resumeTutorial)
        .method("startTutorial", &TutorialVSManagerScript::startTutorial)
        .method("exitButton", &TutorialVSManagerScript::exitButton);
}

void TutorialVSManagerScript::onCreate() {
    Object* content = object().child("SceneObjects/Enemy");
    if (!content) return;
    enemy = content->self();
    Object* f = nullptr;
    // The content's first child names the game and so decides where the finger is: the first child
    // of "FingerObject" for the games listed above, otherwise a child called "finger".
    if (!content->children().empty() && fingerInHolder(content->children().front()->name())) {
        if (Object* holder = content->child("FingerObject"); holder && !holder->children().empty())
            f = holder->children().front().get();
    } else {
        f = content->child("finger");
    }
    if (f) finger = f->self();
}

void TutorialVSManagerScript::onEnable() {
    if (vsPowerTutorial) {
        start(showFingerAfter(vsPowerFingerSeconds));
        return;
    }
    // Has to come before the start below, because stopTutorial ends all of this component's
    // routines and would cancel the resumption as well.
    stopTutorial();
    start(resumeAfter(holdSeconds));
}

void TutorialVSManagerScript::setPlaying(bool playing) {
    Object* content = enemy.tryGet();
    if (!content) return;
    if (Animator* animator = content->get<Animator>()) animator->setEnabled(playing);
    std::vector<Animation*> clips;
    content->getAllInChildren(clips, true);
    for (Animation* clip : clips) clip->setEnabled(playing);
}

void TutorialVSManagerScript::stopTutorial() {
    if (!vsPowerTutorial) setPlaying(false);
    if (Object* f = finger.tryGet()) f->setActive(false);
    // Cancels a resumption still waiting, so a stopped demonstration does not start again by
    // itself.
    stopAll();
}

void TutorialVSManagerScript::resumeTutorial() {
    if (!vsPowerTutorial) setPlaying(true);
    if (Object* f = finger.tryGet()) f->setActive(true);
}

void TutorialVSManagerScript::startTutorial(float delay) { start(resumeAfter(delay)); }

Routine TutorialVSManagerScript::resumeAfter(float delay) {
    co_await seconds(delay);
    resumeTutorial();
}

Routine TutorialVSManagerScript::showFingerAfter(float delay) {
    co_await seconds(delay);
    if (Object* f = finger.tryGet()) f->setActive(true);
}

// Hiding the root is enough to close it; the next showing goes through onEnable and begins with
// the hold again.
void TutorialVSManagerScript::exitButton() { object().setActive(false); }

}  // namespace zarn
