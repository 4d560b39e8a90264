/*
 * Runs the chapter comic as one timed routine and then waits for the player. ShowCutscene stores
 * the chapter and starts Show, which darkens the screen, places the comic, clears the screen and
 * finally arms the continue step. From then on a touch reaches NextButtonClick from onFrame or
 * from the comic's ComixFinal, and `isButtonNextActive` lets just one of them through to the
 * listener.
 */
#include "menus/cutscene/Cutscene.h"

#include <spdlog/spdlog.h>

#include "core/input/Finger.h"
#include "core/scenes/ScreenFaderController.h"
#include "menus/cutscene/ICutsceneListener.h"
#include "platform/animation/Animator.h"
#include "platform/content/Assets.h"
#include "platform/scene/World.h"

namespace zarn {

void Cutscene::describe(Schema<Cutscene>& s) {
    s.field("chapter", &Cutscene::chapter)
        .field("isButtonNextActive", &Cutscene::isButtonNextActive)
        .field("background", &Cutscene::background)
        .method("ShowCutscene", &Cutscene::ShowCutscene)
        .method("NextButtonClick", &Cutscene::NextButtonClick)
        .method("ShowNextButton", &Cutscene::ShowNextButton);
}

void Cutscene::ShowCutscene(int chapter) {
    // Stored before the routine starts, because Show reads the field only after the darkening:
    // ShowCutscene(3) plays "Cut_3" a second later.
    this->chapter = chapter;
    start("Show", Show());
}

Routine Cutscene::Show() {
    // Held as a Ref and tested again after the waits, since the fader is used on both sides of
    // them.
    Ref<ScreenFaderController> fader(World::current().findOfType<ScreenFaderController>());
    if (fader)
        fader->fadeToColor(0, 0, 0, 1);
    else
        spdlog::warn("{}: the scene has no screen fader, so the comic comes without darkening", object().path());
    // The wait runs with or without a fader, so the continue step is armed after 1 + 0.5 + 1 = 2.5
    // s either way.
    co_await seconds(darkenTime);

    const Object& comic = World::current().assets().requireTemplate(TEMPLATE_PATH);
    Object& copy = instantiate(comic, nullptr, comic.transform().localPosition());
    copy.setParent(&object(), true);
    background = copy.self();
    if (auto* animator = copy.get<Animator>()) animator->play(stateName(chapter));
    co_await seconds(placedTime);

    if (fader) fader->fadeOutSprite();
    co_await seconds(clearTime);
    ShowNextButton();
}

void Cutscene::ShowNextButton() {
    isButtonNextActive = true;
    if (Object* comic = background.tryGet())
        if (Object* area = comic->child("SkipBtnContainer")) area->setActive(true);
}

void Cutscene::onFrame() {
    if (isButtonNextActive && Finger::state() == Finger::State::BEGAN) NextButtonClick();
}

void Cutscene::NextButtonClick() {
    // One touch can arrive here twice, from onFrame and from ComixFinal; the second call finds the
    // step disarmed and stops.
    if (!isButtonNextActive) return;
    if (Object* comic = background.tryGet())
        if (Object* button = comic->child("SkipBtnContainer/SkipButton"))
            if (auto* animator = button->get<Animator>()) animator->setTrigger("End");
    // Disarmed before the listener runs, so that whatever it does cannot bring the result twice.
    isButtonNextActive = false;
    if (auto* listener = World::current().findOfType<ICutsceneListener>()) listener->EndCutscene();
}

}  // namespace zarn
