/*
 * Plays the VS dialog as a chain of routines: enabling it hides the claws and starts ShowClaws,
 * which shows them and starts LoadVSScene, which asks the fader for the battle scene.
 */
#include "runner/run/VSDialogController.h"

#include "core/input/IndependentTime.h"
#include "core/scenes/ScreenFaderController.h"
#include "core/sound/SoundNames.h"
#include "core/state/Constants.h"
#include "core/state/GameManagerScript.h"
#include "platform/scene/World.h"

namespace zarn {

namespace {

/// Waits until `delay` seconds of unscaled time have passed.
Routine unscaledWait(float delay) {
    // Sums the unscaled frame times, so the wait ends on the first frame at or past `delay`; a
    // delay of 0 does not wait at all.
    for (float waited = 0; waited < delay; waited += IndependentTime::deltaTime) co_await nextFrame();
}

}  // namespace

void VSDialogController::onEnable() {
    if (claws) claws->setActive(false);
    start(ShowClaws(0.5f));
}

Routine VSDialogController::ShowClaws(float delay) {
    co_await unscaledWait(delay);
    if (claws) claws->setActive(true);
    if (GameManagerScript* manager = GameManagerScript::Instance())
        manager->PlayPauseSoundEffect(SoundNames::ClawSound_1);
    start(LoadVSScene(0.5f));
}

Routine VSDialogController::LoadVSScene(float delay) {
    co_await unscaledWait(delay);
    if (auto* fader = world().findOfType<ScreenFaderController>()) fader->goToNextScene(Constants::GAME_SCENE_VS);
}

}  // namespace zarn
