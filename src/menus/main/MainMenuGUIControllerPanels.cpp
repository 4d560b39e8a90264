// The main menu's panels: which is in front, the mode layout, the level grid of a stage and its arrows.

#include "core/scenes/ButtonClick.h"
#include "core/scenes/ScreenFaderController.h"
#include "core/state/GameManagerScript.h"
#include "core/state/LiveGame.h"
#include "core/state/Model.h"
#include "core/ui/ScreenRelativePosition.h"
#include "menus/main/MainMenuGUIController.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextRenderer.h"
#include "platform/scene/Shown.h"
#include "platform/scene/World.h"
#include "progression/currency/PointsManager.h"

namespace zarn {

namespace {

// Tints loadLevel gives the stage arrows: arrowNormal where a step that way is open, arrowDimmed,
// a translucent black, where it is closed.
constexpr Color arrowNormal{0.25f, 1.0f, 1.0f, 1.0f};
constexpr Color arrowDimmed{0.0f, 0.0f, 0.0f, 0.6f};

}  // namespace

// Switches straight to the play panel with no slide. It does not decide itself between the stage
// tiles and the endless panel: SetModesLayout does that from the current game mode.
void MainMenuGUIController::showPlayMenu() {
    currentState = guiStates::playMenu;
    for (const Ref<Object>& shown : {switchModeButtons, MenuPlay, ButtonBack}) setShown(shown, true);
    setShown(MenuStart, false);
    setShown(Buttons, false);
    setActiveSocialButtons();
    SetModesLayout();
}

void MainMenuGUIController::ClosePlay() {
    currentState = guiStates::startMenu;
    setShown(MenuStart, true);
    setShown(Buttons, true);
    showBarPanels();
    setShown(MenuPlay, false);
    setShown(ButtonBack, false);
    setActiveSocialButtons();
}

// Opens the settings by a move rather than at once: the state is `moving` and the panel wanted in
// the end is kept in destinationState. The panel is first put at outMenuMargin and both velocities
// are cleared, so that the move begins outside and from rest, with no speed left from an earlier
// one.
void MainMenuGUIController::showSettingsMenu() {
    currentState = guiStates::moving;
    destinationState = guiStates::settingsMenu;
    setShown(MenuSettings, true);
    setShown(ButtonBack, true);
    setShown(Buttons, false);
    hideBarPanels();
    disableAdsButton();
    setActiveSocialButtons();
    if (settingsMenuPosition) settingsMenuPosition->verticalMargin = outMenuMargin;
    setFade(0.75f);
    currentVelocity = currentVelocity2 = 0;
}

// The counterpart for the start menu, set up in the same way: shown first, placed at
// outMenuMargin, velocities cleared. ClosePlay, CloseAbout and closeMedia instead take the
// startMenu state at once and leave the margin alone.
void MainMenuGUIController::ShowStartMenu() {
    currentState = guiStates::moving;
    destinationState = guiStates::startMenu;
    setShown(MenuStart, true);
    setShown(Buttons, true);
    showBarPanels();
    setShown(ButtonBack, false);
    setActiveSocialButtons();
    if (startMenuPosition) startMenuPosition->verticalMargin = outMenuMargin;
    currentVelocity = currentVelocity2 = 0;
}

void MainMenuGUIController::ShowAboutDialog() {
    currentState = guiStates::aboutMenu;
    setShown(AboutObject, true);
    setShown(ButtonBack, true);
    for (const Ref<Object>& hidden : {MenuSettings, MenuStart, ExitDialog, Buttons_right, Buttons})
        setShown(hidden, false);
    hideBarPanels();
    disableAdsButton();
    setActiveSocialButtons();
    setFade(0.75f);
}

void MainMenuGUIController::CloseAbout() {
    currentState = guiStates::startMenu;
    setShown(MenuStart, true);
    setShown(Buttons, true);
    showBarPanels();
    setShown(AboutObject, false);
    setShown(ButtonBack, false);
    setActiveSocialButtons();
    clearFade();
}

void MainMenuGUIController::ShowExitDialog() {
    currentState = guiStates::exitDialog;
    setShown(ExitDialog, true);
    setActiveSocialButtons();
    setFade(0.75f);
    // Game time stands still while the dialog is open, so whatever counts game seconds waits too.
    // CloseExitDialog must run to start it again.
    world().time().scale = 0;
}

void MainMenuGUIController::CloseExitDialog() {
    currentState = guiStates::startMenu;
    setShown(ExitDialog, false);
    setActiveSocialButtons();
    clearFade();
    isAcitve = true;
    // Sets the normal speed outright; a different scale from before the dialog is not remembered.
    world().time().scale = 1;
}

void MainMenuGUIController::showMedia() {
    currentState = guiStates::mediaForm;
    setShown(MediaButtons, true);
    setShown(ButtonBack, true);
    for (const Ref<Object>& hidden : {MenuSettings, levelTable, stageTable, switchModeButtons, MenuStart, ExitDialog,
                                      Buttons_right, ChangeStageButtons, Buttons})
        setShown(hidden, false);
    setActiveSocialButtons();
    clearFade();
    SetModesLayout();
}

void MainMenuGUIController::closeMedia() {
    currentState = guiStates::startMenu;
    setShown(MenuStart, true);
    setShown(Buttons, true);
    for (const Ref<Object>& hidden : {MediaButtons, MenuPlay, ButtonBack}) setShown(hidden, false);
    setActiveSocialButtons();
}

// Opens the play panel directly at one stage's levels, from whatever panel was in front. `none`
// changes nothing, not even the state.
void MainMenuGUIController::showLevel(stagesEnum stage) {
    if (stage == stagesEnum::none) return;
    currentState = guiStates::playMenu;
    for (const Ref<Object>& shown : {Buttons_right, stageTable, switchModeButtons, MenuPlay, ButtonBack})
        setShown(shown, true);
    for (const Ref<Object>& hidden : {MenuStart, MediaButtons, Buttons}) setShown(hidden, false);
    setActiveSocialButtons();
    SetModesLayout();
    // Must come last: the lines above show the stage tiles and the mode buttons and set playMenu,
    // and loadLevel then hides both and moves the state on to levelsMenu.
    loadLevel(stage);
}

// Shows the level grid of one stage and sets its arrows. It only switches level tiles on, so
// whoever changes from one stage to another has to call disableLevels for the old one first, as
// goToNextStage and goToPrevStage do.
void MainMenuGUIController::loadLevel(stagesEnum stage) {
    for (const Ref<Object>& shown : {Buttons_right, ChangeStageButtons, levelTable}) setShown(shown, true);
    for (const Ref<Object>& hidden : {switchModeButtons, stageTable, MediaButtons}) setShown(hidden, false);
    // The grid's top row rises into the strip of the currency bar (its spacing grows with the view's width), so
    // the bar steps aside while a land's levels are shown.
    hideBarPanels();
    currentState = guiStates::levelsMenu;
    const int number = stageToInt(stage);
    // Only 1 to 7 are taken over; with another number whatStage keeps its value, and that value is
    // what goes into openStage below.
    if (number >= 1 && number <= 7) whatStage = stage;

    std::vector<SpriteRenderer*> arrows;
    // The order of the children counts: the first renderer found is painted as the left arrow, the
    // second as the right. With fewer renderers, paint skips the missing ones.
    if (ChangeStageButtons) ChangeStageButtons->getAllInChildren(arrows, true);
    auto paint = [&](size_t which, bool normal) {
        if (which < arrows.size()) arrows[which]->color = normal ? arrowNormal : arrowDimmed;
    };
    // The ends of the row: the seventh stage has nothing to its right and the first nothing to its
    // left.
    if (stage == stagesEnum::seventh) {
        isLeftActive = true;
        isRightActive = false;
    } else if (stage == stagesEnum::first) {
        isLeftActive = false;
        isRightActive = true;
    } else {
        isLeftActive = isRightActive = true;
    }
    // `number` counts from 1 and `stages` from 0, so stages[number] is the next stage: with stage
    // 3 open, stages[3] is the fourth. If that one is locked, the right arrow is closed. The
    // seventh is left out because it has no next entry, and the size test covers a list that is
    // shorter or still empty.
    if (number >= 1 && number <= 6 && static_cast<size_t>(number) < stages.size() &&
        stages[static_cast<size_t>(number)].StageStatus == StageStatuses::Locked)
        isRightActive = false;
    paint(0, isLeftActive);
    paint(1, isRightActive);

    // Keeps the open stage in the live manager, outside this menu object; CloseLevels sets it back
    // to none.
    liveManager().openStage = whatStage;
    enableLevels(number);
}

// Goes back from the level grid to the stage tiles, undoing what loadLevel set up, including the
// hidden currency bar.
void MainMenuGUIController::CloseLevels() {
    currentState = guiStates::playMenu;
    setShown(stageTable, true);
    setShown(switchModeButtons, true);
    setShown(levelTable, false);
    // Needs whatStage as it still is: once it has been reset to none below, disableLevels would
    // return at once and the tiles would stay switched on.
    disableLevels(whatStage);
    setShown(Buttons_right, false);
    setShown(ChangeStageButtons, false);
    showBarPanels();
    liveManager().openStage = stagesEnum::none;
    whatStage = stagesEnum::none;
    // Runs after the stage tiles were shown above, and hides them again if the endless mode is
    // chosen.
    SetModesLayout();
}

// The old stage's tiles go off before the new ones come on. From the third stage, levels 19 to 27
// are hidden and showLevel brings up 28 to 36 of the fourth.
void MainMenuGUIController::goToNextStage() {
    disableLevels(whatStage);
    if (whatStage != stagesEnum::seventh) showLevel(static_cast<stagesEnum>(stageToInt(whatStage) + 1));
}

void MainMenuGUIController::goToPrevStage() {
    disableLevels(whatStage);
    if (whatStage != stagesEnum::first) showLevel(static_cast<stagesEnum>(stageToInt(whatStage) - 1));
}

// Levels are numbered through the whole game, nine to a stage: stage 2 covers 10 to 18, so the
// names run from "Level_2_10" to "Level_2_18". A name not in the map is passed over.
void MainMenuGUIController::enableLevels(int stage) {
    for (int n = 9 * (stage - 1) + 1; n <= 9 * stage; ++n)
        if (auto it = levels.find("Level_" + std::to_string(stage) + "_" + std::to_string(n)); it != levels.end())
            setShown(it->second, true);
}

// Builds the same names as enableLevels, so the two must change together. With `none` no grid is
// open and nothing is done.
void MainMenuGUIController::disableLevels(stagesEnum stage) {
    if (stage == stagesEnum::none) return;
    const int number = stageToInt(stage);
    for (int n = 9 * (number - 1) + 1; n <= 9 * number; ++n)
        if (auto it = levels.find("Level_" + std::to_string(number) + "_" + std::to_string(n)); it != levels.end())
            setShown(it->second, false);
}

// One flag decides everything: State_Endless shows the endless panel and hides the stage tiles,
// and any other state counts as story mode and does the reverse. Callers that show or hide the
// stage tiles themselves are overruled if they do so before this call.
void MainMenuGUIController::SetModesLayout() {
    const bool endless = Model::GAME_STATE == Model::GameStates::State_Endless;
    SetActiveModeButton(endlessModeButton.tryGet(), endless);
    SetActiveModeButton(storyModeButton.tryGet(), !endless);
    setShown(playEndless, endless);
    SetStageLayot(!endless);
}

// Marks a mode button as chosen or not. The caption, the sprite and the press component are each
// optional. Only the alpha of the caption changes, while the sprite's whole colour is replaced.
void MainMenuGUIController::SetActiveModeButton(Object* button, bool active) {
    if (!button) return;
    if (Object* caption = button->child("Canvas/Text"))
        if (auto* text = caption->get<TextRenderer>()) text->color.a = active ? 1.0f : 0.66f;
    if (auto* sprite = button->get<SpriteRenderer>()) sprite->color = active ? Color::white() : Color{1, 1, 1, 0.66f};
    if (auto* press = button->get<zarn::ButtonClick>()) {
        const float s = active ? 1.2f : 1.0f;
        // The press component gets the same scale as the transform below; if the two differed, the
        // button would change size after a press.
        press->SetInitialScale(s, s, 1.0f);
    }
    // The button stands at its rest scale at once, not only after its next press.
    const float rest = active ? 1.2f : 1.0f;
    button->transform().setLocalScale(glm::vec3(rest, rest, 1.0f));
}

void MainMenuGUIController::SetStageLayot(bool shown) { setShown(stageTable, shown); }

void MainMenuGUIController::enableOutroButton() {
    if (!MediaButtons) return;
    if (Object* inactive = MediaButtons->child("m_OutroButton/InactiveSprite")) inactive->setActive(false);
    if (Object* active = MediaButtons->child("m_OutroButton/ActiveSprite")) active->setActive(true);
}

// In spite of the name it hides the social buttons on each call, whichever panel is opening. Once
// the login prize has been received it also switches off the two marks on the Facebook button.
void MainMenuGUIController::setActiveSocialButtons() {
    setShown(SocialButtons, false);
    if (SocialButtons && liveManager().heroGameState.isFBLoginPrizeRecived) {
        if (Object* info = SocialButtons->child("Facebook/Info")) info->setActive(false);
        if (Object* border = SocialButtons->child("Facebook/border")) border->setActive(false);
    }
}

// Pairs with hideBarPanels: the bar goes away for the settings, the about dialog and the level
// grid, and comes back with the start menu or the stage tiles. Without a bar, both do nothing.
void MainMenuGUIController::showBarPanels() {
    if (PointsManager* bar = pointsManager.tryGet()) bar->showPanels();
}

void MainMenuGUIController::hideBarPanels() {
    if (PointsManager* bar = pointsManager.tryGet()) bar->hidePanels();
}

void MainMenuGUIController::disableAdsButton() {
    if (Object* icon = object().child("AdsButton/getFree")) icon->setActive(false);
}

}  // namespace zarn
