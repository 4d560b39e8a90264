// The battle's buttons and the Back key.

#include <spdlog/spdlog.h>

#include "core/input/ControlsSwitchDialog.h"
#include "core/scenes/ScreenFaderController.h"
#include "core/state/Constants.h"
#include "core/state/GameManagerScript.h"
#include "core/state/LiveGame.h"
#include "platform/content/Assets.h"
#include "platform/scene/Shown.h"
#include "platform/scene/World.h"
#include "progression/adverts/RewardAds.h"
#include "vs/scene/VSGameController.h"

namespace zarn {

// One entry for the on-screen buttons and, through BackAction, for the Back key. The first two
// branches match any name that contains their text, so a name holding either never reaches the
// exact comparisons below. A name that fits no branch only logs an error.
void VSGameController::ButtonClick(std::string name) {
    if (name.find("CloseControlsDialog") != std::string::npos) {
        if (fader) fader->setFade(0.75f);
        setShown(SettingsDialog, true);
    } else if (name.find("ChooseControls") != std::string::npos) {
        if (fader) fader->clearFade();
        setShown(SettingsDialog, false);
        instantiate(world().assets().requireTemplate(ControlsSwitchDialog::PREFAB_PATH));
    } else if (name == "RepeatLevel") {
        // With `inactive` set, Back does nothing while the scene changes. ShowPopup also reads
        // this state after its wait as a sign that the player has left, and then skips the score
        // dialog.
        currentGUIState = guiStates::inactive;
        world().time().scale = 1;
        liveManager().ResumeOnlyMusic();
        if (fader) fader->clearFade();
        RestartGame();
    } else if (name == "MenuLevels") {
        currentGUIState = guiStates::inactive;
        // The pause dialog may have left the scale at 0, so game time is set running again before
        // the scene change.
        world().time().scale = 1;
        setShown(ButtonPause, true);
        for (const Ref<Object>& hidden : {GameOverDialog, PauseDialog, WinDialog}) setShown(hidden, false);
        if (fader) fader->clearFade();
        GameManagerScript::IsResumedOrRessurect = false;
        goToScene(liveHero().newVekkUnlocked ? Constants::GAME_SCENE_CAVE : Constants::GAME_SCENE_MAINMENU);
    } else if (name == "ButtonPause") {
        // A boss beaten is not paused: leaving from the pause dialog would go before the level's win is recorded.
        if ((PauseDialog && PauseDialog->activeSelf()) || IsBossWinPending()) return;
        currentGUIState = guiStates::pauseMenu;
        liveManager().PauseAllSounds();
        // Game time stands still from here; ResumeGame and the branches that leave from the menus
        // put the scale back to 1. Settings and OKSettings leave it at 0, so the battle stays
        // paused behind the settings.
        world().time().scale = 0;
        setShown(ButtonPause, false);
        setShown(PauseDialog, true);
        if (fader) {
            // The fader moves to the UI layer for the pause and ResumeGame returns it to
            // "Default".
            fader->setSortingLayer("UI");
            fader->setFade(0.75f);
        }
    } else if (name == "ResumeGame") {
        currentGUIState = guiStates::none;
        liveManager().ResumeAllSounds();
        // The darkening is lifted only when `isFaderHide` is set; otherwise it outlasts the pause.
        if (fader && isFaderHide) fader->clearFade();
        world().time().scale = 1;
        if (fader) fader->setSortingLayer("Default");
        // Paused from a first battle's tutorial, the pause button stays hidden until the fight starts.
        setShown(ButtonPause, !tutorialOld);
        setShown(PauseDialog, false);
    } else if (name == "Settings") {
        setShown(PauseDialog, false);
        currentGUIState = guiStates::settingsDialog;
        setShown(SettingsDialog, true);
    } else if (name == "OKSettings") {
        setShown(PauseDialog, true);
        // Back to `pauseMenu`, so that the next Back press resumes the battle instead of
        // confirming the settings again.
        currentGUIState = guiStates::pauseMenu;
        setShown(SettingsDialog, false);
    } else if (name == "NextLevel") {
        currentGUIState = guiStates::inactive;
        world().time().scale = 1;
        GameManagerScript::IsResumedOrRessurect = false;
        liveManager().vsFinalBossFightCounter = 0;
        // The last level is tested first, so its win leads to the outro even when
        // `newVekkUnlocked` is set.
        if (GameManagerScript::CurrentLevelNumber == Constants::LEVELS_NO)
            goToScene(Constants::GAME_SCENE_OUTRO);
        else
            goToScene(liveHero().newVekkUnlocked ? Constants::GAME_SCENE_CAVE : Constants::GAME_SCENE_MAINMENU);
    } else if (name == "BtnVSPower") {
        if (!isCanceledAttack) UseVSPower();
    } else if (name == "BtnResDialogContinue") {
        setShown(ResurrectionDialog, false);
        currentGUIState = guiStates::gameOverMenu;
        // Declining the resurrection makes the loss final: the score dialog opens with progress 0.
        GameOverAction();
    } else if (name == "BtnResDialogExtraLife") {
        setShown(ResurrectionDialog, false);
        // The extra life is spent before the battle scene is loaded afresh.
        liveHero().UseExtraLife();
        ResurrectGame();
    } else if (name == "BtnResDialogGetFree") {
        // Subscribed before the advert is shown, so that no outcome is missed. A repeated press
        // replaces the earlier subscription, and one advert is not counted twice.
        subscribeAdvert();
        if (resurrectAds) resurrectAds->Show();
        setShown(ResurrectionDialog, false);
    } else if (name == "BtnLowVSPowerDialog") {
        currentGUIState = guiStates::inactive;
        GameManagerScript::IsResumedOrRessurect = false;
        goToScene(Constants::GAME_SCENE_CAVE);
    } else if (name == "CloseButtonTutorial") {
        changeTutorial(tutorialCounter);
    } else if (name == "BtnCloseLowVSPowerDialog") {
        setShown(LowVSPowerDialog, false);
        // The hint was shown in place of the resurrection offer, so closing it leads on to that
        // offer.
        ShowResurrectionDialog();
    } else {
        spdlog::error("Button {} not supported.", name);
    }
}

void VSGameController::BackAction() {
    // An open controls dialog takes Back before any battle state does. Without the return, the
    // same press would go on to the switch and act on the menu beneath as well.
    if (ControlsSwitchDialog* dialog = world().findOfType<ControlsSwitchDialog>()) {
        dialog->CloseDialog();
        return;
    }
    switch (currentGUIState) {
        case guiStates::none: ButtonClick("ButtonPause"); break;
        case guiStates::inactive: break;
        case guiStates::pauseMenu: ButtonClick("ResumeGame"); break;
        // This state is set before the reward panels appear, so Back can move on to the next scene
        // while they still show.
        case guiStates::winMenu: ButtonClick("NextLevel"); break;
        case guiStates::settingsDialog: ButtonClick("OKSettings"); break;
        case guiStates::gameOverMenu: ButtonClick("MenuLevels"); break;
        case guiStates::resurrectionMenu: ButtonClick("BtnResDialogContinue"); break;
        case guiStates::lowVSPowerMenu: ButtonClick("BtnCloseLowVSPowerDialog"); break;
    }
}

Object* VSGameController::GetPauseDialog() {
    // Looked up on first need and kept; callers must allow for null when the child is not there.
    if (!PauseDialog) PauseDialog = object().child("GUI/PauseDialog");
    return PauseDialog.tryGet();
}

}  // namespace zarn
