// Handing the run over to a battle, and the boss cut scene.

#include "core/scenes/ScreenFaderController.h"
#include "core/state/GameManagerScript.h"
#include "core/state/Model.h"
#include "platform/scene/World.h"
#include "runner/camera/Camera2DFollow.h"
#include "runner/hero/Platformer2DUserControl.h"
#include "runner/level/SpawnerManager.h"
#include "runner/pickups/PowerUpClick.h"
#include "runner/run/RunnerGameController.h"

namespace zarn {

// Stops the run for a battle: first saves the charges, then takes control from the hero, stamps
// and freezes the clock, and last opens the VS dialog.
void RunnerGameController::InitVS() {
    // The charges go over to the battle and come back with the run.
    if (toughPowerUp) toughChargeSkinValue = toughPowerUp->currentValue;
    if (timeSlowPowerUp) timeChargeSlowValue = timeSlowPowerUp->currentValue;
    if (userControl) userControl->TurnOff();
    if (ControlButtons) ControlButtons->setActive(false);
    // Read just before the scale drops to 0, so it marks the moment on the game clock at which the
    // run stopped.
    vsStartTime = static_cast<float>(world().time().time);
    world().time().scale = 0;
    GameManagerScript::Instance()->PauseAllSounds();
    if (!VSDialog) return;
    if (screenFader) screenFader->fadeToColor(0, 0, 0, 0.8f);
    // With this state BackAction ignores the Back key while the VS dialog is up.
    currentGUIState = guiStates::inactive;
    VSDialog->setActive(true);
    if (camera2dFollowScript) camera2dFollowScript->ZoomCamera(3.5f, true);
}

void RunnerGameController::startSlowMotionVS() {
    isTimeChange = true;
    // Sets a target and leaves the time scale itself alone here. At 0.05 one game second lasts 20
    // real ones.
    targetTimeScale = 0.05f;
    Model::GAME_STATE = Model::GameStates::State_VS;
}

void RunnerGameController::StartCutSceneChase() {
    // The inactive state doubles as a guard: a second call returns here, so the chase is not
    // started twice.
    if (Model::GAME_STATE == Model::GameStates::State_Inactive) return;
    Model::GAME_STATE = Model::GameStates::State_Inactive;
    if (spawnerManager) spawnerManager->StartCutSceneChase();
    if (camera2dFollowScript) camera2dFollowScript->SetFollowTarget(Camera2DFollow::FollowTarget::ENEMY);
    if (userControl) userControl->TurnOff();
    if (ControlButtons) ControlButtons->setActive(false);
}

}  // namespace zarn
