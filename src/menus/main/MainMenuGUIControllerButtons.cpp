// The main menu's button table and the Back key.

#include <spdlog/spdlog.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>
#include <string>
#include <string_view>

#include "core/CoreServices.h"
#include "core/input/ControlsSwitchDialog.h"
#include "core/state/Constants.h"
#include "core/state/GameManagerScript.h"
#include "core/state/LiveGame.h"
#include "core/state/Model.h"
#include "menus/main/MainMenuGUIController.h"
#include "platform/content/Assets.h"
#include "platform/scene/Shown.h"
#include "platform/scene/World.h"
#include "platform/system/SystemServices.h"
#include "progression/adverts/AdsManager.h"
#include "progression/adverts/RewardAds.h"
#include "tutorials/browser/TutorialsSceneManager.h"

namespace zarn {

namespace {

// One text of the button table and the number `runCommand` switches on. Several texts may share a
// number, as "RateUsYes" and "DontShowRate" share 27, which is why 29 entries cover 27 rows.
struct Row {
    std::string_view text;
    bool exact;  ///< the whole name, else a part of it
    int row;
};

/// The ordinary buttons, rows 1 to 27, first match wins: a name such as "PlayEndless" must meet its own row before
/// "Play", and "nextStageButton" before "Stage".
constexpr std::array<Row, 29> commands{{
    {"CloseControlsDialog", false, 1},
    {"ChooseControls", false, 2},
    {"Back", false, 3},
    {"Settings", false, 4},
    {"About", false, 5},
    {"PlayEndless", false, 6},
    {"Play", false, 7},
    {"Score", false, 8},
    {"Store", false, 9},
    {"Cave", false, 10},
    {"StoryMode", false, 11},
    {"EndlessMode", false, 12},
    {"SlotMachine", false, 13},
    {"MediaButton", false, 14},
    {"m_", false, 15},
    {"StageButton", false, 16},
    {"Stage", false, 17},
    {"Level_", false, 18},
    {"vs_test", true, 19},
    {"getFree", true, 20},
    {"getFreeTutorial", true, 20},
    {"CloseAdsButtonTutorial", true, 21},
    {"btnOk", true, 22},
    {"close_button", true, 23},
    {"btnCheckPlusVersion", true, 24},
    {"closePlusVersionPopup", true, 25},
    {"RateUsNo", true, 26},
    {"RateUsYes", true, 27},
    {"DontShowRate", true, 27},
}};

/// Tried in every case, even after a row above has matched or while the menu takes no ordinary buttons.
constexpr std::array<std::string_view, 4> always{"ExitYes", "ExitNo", "promoAppBtn", "ResetAdsPreferences"};

/// The number in `text`, or nothing (with the error logged) when it is not one.
std::optional<int> parseNumber(std::string_view text) {
    int value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // The whole text must be a number: "14" gives 14, while "14a", an empty text and a value too
    // large for an int give nothing. "-3" does parse, so callers check the range themselves.
    if (text.empty() || ec != std::errc() || ptr != end) {
        spdlog::error("Failed to parse string to int:{}", text);
        return std::nullopt;
    }
    return value;
}

}  // namespace

int MainMenuGUIController::commandRow(std::string_view name) {
    // "ButtonBack" contains "Back" and gives 3; "m_IntroButton" meets none of the earlier texts
    // and gives 15. A new name that happens to contain an earlier text is taken by that row, even
    // if it has an exact entry further down.
    for (const Row& row : commands)
        if (row.exact ? name == row.text : name.find(row.text) != std::string_view::npos) return row.row;
    return 0;
}

// The number is 28 plus the position in `always`, so "ExitNo" at index 1 gives 29. Reordering that
// list would therefore send names to the wrong cases of `runAlways`.
int MainMenuGUIController::alwaysRow(std::string_view name) {
    for (size_t i = 0; i < always.size(); ++i)
        if (name.find(always[i]) != std::string_view::npos) return static_cast<int>(28 + i);
    return 0;
}

void MainMenuGUIController::ButtonClick(std::string name) {
    // `isAcitve` is set at the end of `onStart` and cleared once a level is chosen, so ordinary
    // buttons cannot disturb the scene change that follows, while the exit buttons keep working.
    if (isAcitve) runCommand(commandRow(name), name);
    runAlways(alwaysRow(name));
}

void MainMenuGUIController::runCommand(int row, const std::string& name) {
    switch (row) {
        case 1:  // the controls dialog has closed: back to the settings panel
            setFade(0.75f);
            setShown(MenuSettings, true);
            setShown(ButtonBack, true);
            break;
        // Undone by row 1 when the dialog closes. `currentState` is not touched here, which is why
        // `BackAction` looks for this dialog before it acts on the state.
        case 2:
            clearFade();
            setShown(MenuSettings, false);
            setShown(ButtonBack, false);
            instantiate(world().assets().requireTemplate(ControlsSwitchDialog::PREFAB_PATH));
            break;
        case 3:
            click();
            // The sound belongs to the button alone; the Back key calls `BackAction` directly and
            // stays silent.
            BackAction();
            break;
        case 4:
            // Settings open from the start panel only. In any other state, `moving` included, the
            // press is ignored without a sound, so a slide under way is not started afresh.
            if (currentState == guiStates::startMenu) {
                click();
                showSettingsMenu();
            }
            break;
        case 5:
            click();
            ShowAboutDialog();
            break;
        case 6:
            // The mode is static and outlives this scene, so it must be set before the fade hands
            // over to the run.
            Model::GAME_STATE = Model::GameStates::State_Endless;
            fadeTo(Constants::GAME_SCENE_RUN);
            break;
        case 7:
            click();
            showPlayMenu();
            break;
        case 8:
            click();
            fadeTo(Constants::GAME_SCENE_SCORES);
            break;
        case 9:
            click();
            fadeTo(Constants::GAME_SCENE_STORE);
            break;
        case 10:
            click();
            fadeTo(Constants::GAME_SCENE_CAVE);
            break;
        case 11:
            // Only the endless mode is switched back to standard; any other mode already set is
            // kept.
            if (Model::GAME_STATE == Model::GameStates::State_Endless)
                Model::GAME_STATE = Model::GameStates::State_Standard;
            SetModesLayout();
            click();
            break;
        case 12:
            Model::GAME_STATE = Model::GameStates::State_Endless;
            SetModesLayout();
            click();
            break;
        case 13: click(); break;
        case 14:
            click();
            showMedia();
            break;
        case 15: mediaClick(name); break;
        case 16:
            // The row matches part of a name, so the two arrows are told apart here by their full
            // names. An arrow whose flag is off gives the disabled sound and leaves the stage as
            // it is.
            if (name == "nextStageButton") {
                if (isRightActive) {
                    click();
                    goToNextStage();
                } else {
                    lockedClick();
                }
            } else if (name == "prevStageButton") {
                if (isLeftActive) {
                    click();
                    goToPrevStage();
                } else {
                    lockedClick();
                }
            }
            break;
        case 17: stageClick(name); break;
        case 18: levelClick(name); break;
        case 19: fadeTo(Constants::GAME_SCENE_VS); break;
        case 20:
            // The hint points at this button, so it goes away first, whether the press came from
            // "getFree" or "getFreeTutorial".
            closeAdsButtonTutorial();
            if (rewardAds) rewardAds->ShowForDiamond();
            break;
        case 21: closeAdsButtonTutorial(); break;
        case 22:
            // Only the popup's first child is switched off, not the popup object itself; a popup
            // that is absent or has no children is passed over.
            if (Object* popup = world().find("AchievementsObject"); popup && !popup->children().empty())
                popup->children()[0]->setActive(false);
            Instance = this;
            break;
        case 23: ClosePopups(); break;
        case 24:
            ClosePopups();
            OpenPlusVersionLink();
            break;
        case 25: ClosePopups(); break;
        case 26:
            clearFade();
            if (RateDialog) destroy(RateDialog);
            // Emptied after the destruction because a filled `RateDialog` is how the class tells
            // that the dialog is open.
            RateDialog = {};
            break;
        case 27:
            // Both names close the dialog, but only "DontShowRate" clears the flag, and it saves
            // the game at once so that the choice lasts.
            if (name == "RateUsYes") {
                openLink("RatingPage");
            } else {
                liveManager().heroGameState.showRateDialog = false;
                liveManager().SaveGame();
            }
            clearFade();
            if (RateDialog) destroy(RateDialog);
            RateDialog = {};
            break;
        default: break;
    }
}

void MainMenuGUIController::runAlways(int row) {
    switch (row) {
        case 28:
            click();
            if (CoreServices::exists()) CoreServices::current().system.app.requestQuit();
            break;
        case 29:
            click();
            CloseExitDialog();
            break;
        case 30: openLink("SiblingGamePage"); break;
        case 31:
            // The reset belongs to the concrete `AdsManager`; with another implementation, or
            // none, the cast gives null and the button does nothing.
            if (auto* ads = dynamic_cast<AdsManager*>(IAdsManager::Instance())) ads->ResetAdsPreferences();
            break;
        default: break;
    }
}

void MainMenuGUIController::mediaClick(const std::string& name) {
    // The media flag tells the story scene to come back here; it is set only when one really opens, so that a
    // locked outro does not turn level 1's intro into a way back to the menu.
    if (name == "m_IntroButton") {
        liveManager().isMediaOpened = true;
        click();
        fadeTo(Constants::GAME_SCENE_INTRO);
    } else if (name == "m_OutroButton") {
        // `isCompleted` was taken from the stages widget when the menu started.
        if (isCompleted) {
            liveManager().isMediaOpened = true;
            click();
            fadeTo(Constants::GAME_SCENE_OUTRO);
        } else {
            lockedClick();
        }
    } else if (name == "m_TutorialsButton" || name == "m_TutorialsVsButton") {
        liveManager().isMediaOpened = true;
        click();
        liveManager().previouslyLoadedScene = Constants::GAME_SCENE_MAINMENU;
        // One scene serves both kinds of tutorial, and this static flag tells it which to show. It
        // is written on each press, before the fade, so an earlier choice does not carry over.
        TutorialsSceneManager::isVSTutorials = name == "m_TutorialsVsButton";
        fadeTo(Constants::GAME_SCENE_TUTORIALS);
    }
}

void MainMenuGUIController::stageClick(const std::string& name) {
    // Skips the six characters of "Stage_", so "Stage_3" leaves "3". The `min` keeps `substr` from
    // throwing on a shorter name: "Stage" leaves an empty text, which is logged and ignored.
    const std::optional<int> k = parseNumber(std::string_view(name).substr(std::min<size_t>(6, name.size())));
    if (!k || *k < 1 || *k > static_cast<int>(stages.size())) return;
    // Stage numbers start at 1 and the list at 0, so stage 3 is entry 2; the range check above
    // makes the index valid.
    if (stages[static_cast<size_t>(*k - 1)].StageStatus == StageStatuses::Locked) {
        lockedClick();
        return;
    }
    click();
    // The name is rebuilt and compared because parsing is looser than the naming: "Stage_03" also
    // gives 3 but opens nothing. The limit of 7 guards the cast to `stagesEnum`.
    if (*k <= 7 && name == "Stage_" + std::to_string(*k)) loadLevel(static_cast<stagesEnum>(*k));
}

void MainMenuGUIController::levelClick(const std::string& name) {
    click();
    // Skips the eight characters of "Level_2_", so "Level_2_14" leaves "14". This relies on a
    // stage number of one digit. The level number runs on across stages, so it indexes the whole
    // table without the stage being needed.
    const std::optional<int> n = parseNumber(std::string_view(name).substr(std::min<size_t>(8, name.size())));
    std::vector<GameLevel>& table = liveManager().gameLevels.gameLevelsArray;
    if (!n || *n < 1 || *n > static_cast<int>(table.size())) return;
    // A locked level ends here, after the ordinary click sound and with the menu still accepting
    // buttons.
    if (table[static_cast<size_t>(*n - 1)].LevelStatus == GameLevel::LevelStatuses::Locked) return;
    GameManagerScript::CurrentLevelNumber = *n;
    // Stops a second press from choosing another level while the fade is running.
    isAcitve = false;
    // Level 1 is reached by way of the intro; every other level goes straight to the run.
    fadeTo(*n == 1 ? Constants::GAME_SCENE_INTRO : Constants::GAME_SCENE_RUN);
}

// Closes whatever lies on top first: the controls dialog, then the advert hint, each using up the
// press. Only after those does the panel named by `currentState` react.
void MainMenuGUIController::BackAction() {
    if (ControlsSwitchDialog* dialog = world().findOfType<ControlsSwitchDialog>()) {
        dialog->CloseDialog();
        return;
    }
    if (adsButtonTutorial) {
        closeAdsButtonTutorial();
        return;
    }
    // Unlike the two checks above, this one does not return, so the same press also goes on to the
    // state's own action.
    if (Object* promotion = world().find("PromotionPlusVersionObject")) promotion->setActive(false);
    switch (currentState) {
        case guiStates::playMenu: ClosePlay(); break;
        case guiStates::startMenu: ShowExitDialog(); break;
        case guiStates::aboutMenu: CloseAbout(); break;
        case guiStates::settingsMenu: ShowStartMenu(); break;
        case guiStates::exitDialog: CloseExitDialog(); break;
        case guiStates::levelsMenu: CloseLevels(); break;
        case guiStates::mediaForm: closeMedia(); break;
        case guiStates::achievementPopup:
        case guiStates::plusVersionPopup: ClosePopups(); break;
        // During a slide the press is dropped, since `slide` will write the next state itself.
        case guiStates::moving:
        case guiStates::caveMenu:
        case guiStates::storeMenu:
        case guiStates::scoresMenu: break;
    }
}

}  // namespace zarn
