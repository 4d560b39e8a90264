/*
 * Turns two animation events into the last part of the outro. One event is passed on to the
 * director to show the credits; the other starts the music and, beside it, three independent
 * routines for the fade, the closing line and the return to the menu.
 */
#include "menus/outro/IceCrackController.h"

#include "core/scenes/ScreenFaderController.h"
#include "core/state/GameManagerScript.h"
#include "menus/outro/OutroGameController.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/Camera.h"
#include "platform/render/TextRenderer.h"
#include "platform/scene/World.h"

namespace zarn {

void IceCrackController::describe(Schema<IceCrackController>& s) {
    s.method("AnimatorStartCredits", &IceCrackController::AnimatorStartCredits)
        .method("AnimatorPlayMusic", &IceCrackController::AnimatorPlayMusic);
}

void IceCrackController::onStart() { findParts(); }

// Looks up only what is still unknown, so it can be called before each use and keeps a reference
// that is already set.
void IceCrackController::findParts() {
    if (!outroController)
        if (Camera* camera = Camera::main()) outroController = camera->object().get<OutroGameController>();
    if (!audioSource) audioSource = object().get<AudioSource>();
}

void IceCrackController::AnimatorStartCredits() {
    findParts();
    if (outroController) outroController->StartCredits();
}

void IceCrackController::AnimatorPlayMusic() {
    findParts();
    if (!audioSource) return;
    // Without a manager the source keeps the volume it has.
    if (GameManagerScript* manager = GameManagerScript::Instance())
        audioSource->setVolume(manager->settings.MusicVolume);
    audioSource->play();
    // Started only when there is a sound source: without one, no timer runs from here.
    start("waitForMusicEnd", waitForMusicEnd());
    start("fadeToBlack", fadeToBlack());
    start("showClosingText", showClosingText());
}

Routine IceCrackController::waitForMusicEnd() {
    // Waits before the first look, so the music has 0.1 s to get going. A sound source that has
    // gone away ends the loop like music that has stopped.
    do {
        co_await seconds(MUSIC_CHECK_INTERVAL);
    } while (audioSource && audioSource->isPlaying());
    if (outroController) outroController->GoToMainMenu();
}

Routine IceCrackController::fadeToBlack() {
    co_await seconds(FADE_AFTER);
    if (outroController && outroController->fader) outroController->fader->fadeToColor(0, 0, 0, 1);
}

Routine IceCrackController::showClosingText() {
    co_await seconds(CLOSING_TEXT_AFTER);
    // Looked up by name only when its time comes; if it is absent, nothing happens.
    if (Object* line = world().find("ToBeContinuedText"))
        if (auto* text = line->get<TextRenderer>()) text->color = Color{0.86f, 0.0f, 0.0f, 0.8f};
}

}  // namespace zarn
