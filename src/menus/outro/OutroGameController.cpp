/*
 * Directs the outro from the main camera: slides, then credits, then the menu. SlideEnd moves the
 * index on and replays the fade clip, and AnimatorPlayNextSlide puts the slide at that index on
 * view; after the last slide the credits follow. The end of the credits, the end of the music and
 * the skip button all meet in GoToMainMenu, which lets only the first of them change the scene.
 */
#include "menus/outro/OutroGameController.h"

#include <spdlog/spdlog.h>

#include "core/CoreServices.h"
#include "core/scenes/ScreenFaderController.h"
#include "core/state/GameManagerScript.h"
#include "menus/outro/SlideOutroController.h"
#include "platform/animation/Animator.h"
#include "platform/input/Input.h"
#include "platform/scene/World.h"
#include "platform/system/SystemServices.h"

namespace zarn {
namespace {

void letScreenSleep(ScreenSleep sleep) {
    if (CoreServices::exists()) CoreServices::current().system.app.setScreenSleep(sleep);
}

}  // namespace

void OutroGameController::describe(Schema<OutroGameController>& s) {
    s.method("StartSlideShow", &OutroGameController::StartSlideShow)
        .method("AnimatorPlayNextSlide", &OutroGameController::AnimatorPlayNextSlide)
        .method("SlideEnd", &OutroGameController::SlideEnd)
        .method("StartCredits", &OutroGameController::StartCredits)
        .method("EndCredits", &OutroGameController::EndCredits)
        .method("EndSlideShow", &OutroGameController::EndSlideShow)
        .method("ButtonClick", &OutroGameController::ButtonClick);
}

void OutroGameController::onCreate() {
    // Has to come before Instance() is read below, as the outro may be started without the menu
    // before it.
    ensureGameManager();
    Instance = this;
    // The menu's music stops; the outro plays its own. Started on its own (a test, a tool) the manager may have no
    // channels yet, and then nothing plays.
    if (GameManagerScript* manager = GameManagerScript::Instance(); manager && manager->soundsLoaded)
        manager->StopMusic();

    credits = world().findPath("CreditsObject");
    // Kept hidden until StartCredits; the credits' own scroll belongs to this object.
    if (credits) credits->setActive(false);
    if (Object* child = object().child("ScreenFader")) fader = child->get<ScreenFaderController>();
    // The outro runs without input, so the screen is kept on; GoToMainMenu gives the setting back
    // to the system.
    letScreenSleep(ScreenSleep::Never);

    animator = object().get<Animator>();
    std::vector<SlideOutroController*> slides;
    object().getAllInChildren(slides, true);
    // Slides are shown in the order in which the search through the children finds them.
    slidesArray.assign(slides.begin(), slides.end());
    currentSlideIndex = 0;
    showSlide();
}

void OutroGameController::onFrame() {
    // The key takes the same way as the skip button, so isSkipActive governs both.
    if (Input::exists() && Input::current().keyUp(KeyCode::Escape)) ButtonClick("BtnSkip");
}

// Switches all slides off and then at most one on. An index outside the list leaves none showing.
void OutroGameController::showSlide() {
    for (auto& slide : slidesArray)
        if (slide) slide->object().setActive(false);
    if (currentSlideIndex >= 0 && currentSlideIndex < static_cast<int>(slidesArray.size()) &&
        slidesArray[currentSlideIndex])
        slidesArray[currentSlideIndex]->object().setActive(true);
}

void OutroGameController::StartSlideShow() {
    currentSlideIndex = 0;
    showSlide();
}

// Separate from SlideEnd, so that the picture changes at the moment the clip chooses and not when
// the index moves.
void OutroGameController::AnimatorPlayNextSlide() { showSlide(); }

// With three slides the index goes to 1 and 2, each replaying the clip; at 3 the show ends.
void OutroGameController::SlideEnd() {
    ++currentSlideIndex;
    if (currentSlideIndex < static_cast<int>(slidesArray.size())) {
        if (animator) animator->play("FadeInOut");
    } else {
        EndSlideShow();
    }
}

void OutroGameController::EndSlideShow() {
    if (animator) animator->setEnabled(false);
    spdlog::info("end slide show");
    StartCredits();
}

// Reached from EndSlideShow and from the ice clip's event; a second call only sets the same state
// again.
void OutroGameController::StartCredits() {
    if (credits) credits->setActive(true);
}

void OutroGameController::EndCredits() {
    spdlog::info("EndCredits");
    start("LoadMainMenu", LoadMainMenu(0.0f));
}

Routine OutroGameController::LoadMainMenu(float wait) {
    co_await seconds(wait);
    GoToMainMenu();
}

// May be called several times, as the credits, the music and the player can each end the outro.
// The skip flag and the screen setting are simply set again.
void OutroGameController::GoToMainMenu() {
    isSkipActive = false;
    letScreenSleep(ScreenSleep::SystemSetting);
    // Going again would only start the darkening over from clear.
    if (leaving_) return;
    leaving_ = true;
    if (fader) fader->goToNextScene(MAIN_MENU_SCENE);
}

// Reacts to "BtnSkip" alone, and only while skipping is allowed.
void OutroGameController::ButtonClick(std::string name) {
    if (name != "BtnSkip" || !isSkipActive) return;
    GoToMainMenu();
}

}  // namespace zarn
