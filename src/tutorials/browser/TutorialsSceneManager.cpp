/*
 * Browses a list of tutorials one at a time, sliding between them with two arrows. A button's name
 * arrives in ButtonClick; an arrow leads to move, which stops the shown tutorial and has
 * createTutorial start the change to the next. `actualTutorial` is the shown copy,
 * `beforeTutorial` the one to be recycled when its successor is in place, and `pendingTutorial` a
 * copy made but not yet shown. `isAnimating` refuses arrows while a slide is under way.
 */
#include "tutorials/browser/TutorialsSceneManager.h"

#include "core/CoreServices.h"
#include "core/scenes/GUIController.h"
#include "core/scenes/ScreenFaderController.h"
#include "core/sound/SoundEffect.h"
#include "core/state/Constants.h"
#include "core/ui/ObjectPoolExtensions.h"
#include "platform/animation/Animator.h"
#include "platform/input/Input.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/World.h"
#include "platform/system/SystemServices.h"
#include "tutorials/browser/TutorialVSManagerScript.h"
#include "tutorials/player/TutorialManagerScript.h"

namespace zarn {

namespace {
constexpr float slideDelay = 0.15f;
// Longer than `slideDelay`, so the next copy is normally made at 0.15 s, before the arrows work
// again at 0.2 s; a shorter lock would let a press cancel the change before that.
constexpr float lockSeconds = 0.2f;
constexpr Color grey{0.1f, 0.1f, 0.1f, 0.6f};
constexpr Color coloured{0.0f, 254.0f / 255.0f, 148.0f / 255.0f, 1.0f};
/// Where a copy is made before it is hung into the slider, out of the way of the shown one.
constexpr glm::vec3 spawnAt{0.0f, 0.0f, -120.0f};
}  // namespace

void TutorialsSceneManager::describe(Schema<TutorialsSceneManager>& s) {
    s.field("tutorialsGameList", &TutorialsSceneManager::tutorialsGameList)
        .field("tutorialsVSList", &TutorialsSceneManager::tutorialsVSList);
    s.method("ButtonClick", &TutorialsSceneManager::ButtonClick)
        .method("destroyTutorialPrefab", &TutorialsSceneManager::destroyTutorialPrefab)
        .method("blockLeftArrow", &TutorialsSceneManager::blockLeftArrow)
        .method("unblockLeftArrow", &TutorialsSceneManager::unblockLeftArrow)
        .method("blockRightArrow", &TutorialsSceneManager::blockRightArrow)
        .method("unblockRightArrow", &TutorialsSceneManager::unblockRightArrow);
}

void TutorialsSceneManager::onCreate() {
    GUIController::ensureGameManager();
    CoreServices::current().system.app.setScreenSleep(ScreenSleep::SystemSetting);
    if (Object* slider = world().find("TutorialsSlider")) {
        if (Object* right = slider->child("RightArrow")) rightArrow = right->self();
        if (Object* left = slider->child("LeftArrow")) leftArrow = left->self();
        if (Object* slide = slider->child("TutorialsSlide1")) sliders = slide->self();
    }
    if (Object* fader = world().find("ScreenFader")) screenFader = fader->get<ScreenFaderController>();
    // Chosen once, here, so `isVSTutorials` must be set before creation; the later methods use the
    // pointer untested.
    tutorialsList = isVSTutorials ? &tutorialsVSList : &tutorialsGameList;

    TutorialManagerScript::automaticCloseTutorial = false;
    beforeTutorial = {};
    // The browser opens on the list's first entry, which has nothing to its left.
    blockLeftArrow();
}

void TutorialsSceneManager::onStart() {
    // Routines begin with the scene's first frame: the first tutorial is shown then.
    stopAll();
    if (!tutorialsList->empty()) start(changeTutorial(0.0f, tutorialsList->at(0), true, true));
}

void TutorialsSceneManager::onFrame() {
    // Escape, the device's Back, leaves as the back button does.
    if (Input::exists() && Input::current().keyUp(KeyCode::Escape)) ButtonClick("Back");
}

// The name is that of the pressed object, passed on by ButtonClickTutorialScene, so renaming an
// arrow or the back button in the content disconnects it. Other names are ignored.
void TutorialsSceneManager::ButtonClick(const std::string& name) {
    if (name == "RightArrow")
        move(+1);
    else if (name == "LeftArrow")
        move(-1);
    else if (name == "Back") {
        playSoundEffect(SoundNames::BtnClickSound);
        // The way out is taken once: a press while the curtain falls would start it again from clear, and a
        // player pressing faster than it falls would never leave.
        if (leaving) return;
        if (ScreenFaderController* fader = screenFader.tryGet()) {
            leaving = true;
            fader->goToNextScene(Constants::GAME_SCENE_MAINMENU);
        }
    }
}

void TutorialsSceneManager::move(int step) {
    // Computed as int so that an empty list gives -1 and a step to the right counts as past the
    // end. With four tutorials `last` is 3: a step from 2 reaches 3 and greys the right arrow, and
    // the next one is refused.
    const int last = static_cast<int>(tutorialsList->size()) - 1;
    const bool atEnd = step > 0 ? listCounter >= last : listCounter <= 0;
    if (atEnd) {
        if (!isAnimating) playSoundEffect(SoundNames::BtnClickDisable);
        return;
    }
    if (isAnimating) return;
    playSoundEffect(SoundNames::BtnClickSound);
    world().time().scale = 1.0f;

    listCounter += step;
    if (step > 0) {
        tint(rightArrow, listCounter != last);
        unblockLeftArrow();
    } else {
        tint(leftArrow, listCounter != 0);
        unblockRightArrow();
    }
    beforeTutorial = actualTutorial;
    stopShown();
    if (Object* slide = sliders.tryGet())
        if (Animator* animator = slide->get<Animator>()) animator->setTrigger(step > 0 ? "slideRight" : "slideLeft");
    createTutorial(tutorialsList->at(static_cast<size_t>(listCounter)), step > 0);
    isAnimating = true;
    // Must follow createTutorial, whose stopAll would otherwise end this routine too and leave the
    // arrows locked.
    start(unlockScene(lockSeconds));
}

// A tutorial is either a battle or a runner one, told apart by its component; the runner's UI has
// to be hidden separately.
void TutorialsSceneManager::stopShown() {
    Object* shown = actualTutorial.tryGet();
    if (!shown) return;
    if (auto* vs = shown->get<TutorialVSManagerScript>()) {
        vs->stopTutorial();
    } else if (auto* runner = shown->get<TutorialManagerScript>()) {
        runner->stopTutorial();
        runner->hideUI();
    }
}

void TutorialsSceneManager::createTutorial(const TemplateRef& tutorial, bool isSlideRight) {
    // A change cut short would leave its copy on screen beside the next one (an arrow pressed in the browser's
    // first frame does that): it goes back at once.
    if (pendingTutorial) {
        Recycle(pendingTutorial);
        pendingTutorial = {};
    }
    stopAll();
    start(changeTutorial(slideDelay, tutorial, isSlideRight, false));
}

// Takes the template by value, so the routine keeps its own reference across the wait.
Routine TutorialsSceneManager::changeTutorial(float delay, TemplateRef tutorial, bool, bool) {
    if (delay > 0.0f) co_await seconds(delay);
    if (!tutorial) co_return;
    Object& copy = Spawn(tutorial.object, spawnAt);
    Object* holder = sliders && !sliders->children().empty() ? sliders->children().front().get() : nullptr;
    if (holder) copy.setParent(holder, true);
    // Recorded for the one frame between making the copy and showing it, so that createTutorial
    // can recycle it if the change is cut short there.
    pendingTutorial = copy.self();
    co_await nextFrame();
    pendingTutorial = {};
    copy.transform().setLocalPosition(glm::vec3(0.0f));
    actualTutorial = copy.self();
    // The browser has no close button: it leaves by its arrows and Back.
    if (Object* close =
            copy.child(isVSTutorials ? "TextInfo/Canvas/CloseButtonTutorial" : "TextInfo/Canvas/CloseButton"))
        destroy(*close);
    if (Object* events = copy.child("EventSystem")) destroy(*events);
    // Comes last, so the old tutorial goes only when the new one is in place.
    destroyTutorialPrefab();
}

Routine TutorialsSceneManager::unlockScene(float delay) {
    co_await seconds(delay);
    isAnimating = false;
}

Routine TutorialsSceneManager::destroyPrefab(float delay) {
    for (float waited = 0.0f; waited < delay; waited += world().time().unscaledDelta) co_await nextFrame();
    destroyTutorialPrefab();
}

// Clearing the reference makes a second call harmless: the same copy is not recycled twice.
void TutorialsSceneManager::destroyTutorialPrefab() {
    if (!beforeTutorial) return;
    Recycle(beforeTutorial);
    beforeTutorial = {};
}

void TutorialsSceneManager::tint(const Ref<Object>& arrow, bool isColoured) {
    if (Object* a = arrow.tryGet())
        if (auto* sprite = a->get<SpriteRenderer>()) sprite->color = isColoured ? coloured : grey;
}

// Blocking changes only the arrow's colour; it is move that refuses a press at either end, going
// by `listCounter`.
void TutorialsSceneManager::blockLeftArrow() { tint(leftArrow, false); }
void TutorialsSceneManager::unblockLeftArrow() { tint(leftArrow, true); }
void TutorialsSceneManager::blockRightArrow() { tint(rightArrow, false); }
void TutorialsSceneManager::unblockRightArrow() { tint(rightArrow, true); }

}  // namespace zarn
