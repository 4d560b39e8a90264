#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/scenes/GUIController.h"
#include "core/state/Achievement.h"
#include "core/state/StagesEnum.h"
#include "menus/main/GameStage.h"
#include "platform/scene/Schema.h"
#include "progression/missions/IMissionPanelHolder.h"

namespace zarn {

class PointsManager;
class RewardAds;
class ScreenFaderController;
class ScreenRelativePosition;

/// The main menu's controller, the scene's GUIController on the scene object "MainMenu": it shows one panel at a
/// time (start, settings, play with its stage and level tiles, media, about, exit dialog), handles every button of
/// the scene by its object's name and the Back key, slides the settings panel in and out, opens at most one popup
/// (rate the game, the plus edition) each time the menu opens, and hands the player's choice to the next scene
/// through the game manager's blackboard: the mode, the level, the open level grid and the media flag.
/// Markers on both scores buttons show while a reached achievement waits to be claimed; the achievements reached
/// since the last visit are announced by a popup of their own when no other popup opens.
///
/// The panels are children of the controller's object, found by path when it wakes; the stage and level tiles are
/// made by the widgets on "MenuPlay" when it starts.
class MainMenuGUIController final : public GUIController, public IMissionPanelHolder {
public:
    enum class guiStates {
        playMenu = 0,
        startMenu = 1,
        aboutMenu = 2,
        settingsMenu = 3,
        moving = 4,
        exitDialog = 5,
        caveMenu = 6,
        storeMenu = 7,
        scoresMenu = 8,
        levelsMenu = 9,
        mediaForm = 10,
        achievementPopup = 12,
        plusVersionPopup = 13,
    };

    static void describe(Schema<MainMenuGUIController>& s);

    /// The button whose object is named `name` was pressed (see commandRow and alwaysRow).
    void ButtonClick(std::string name) override;
    /// The Back key, and every button whose name contains "Back".
    void BackAction();
    /// "MenuPlay/SwitchModeButtons", where the missions view hangs in this scene.
    Object* GetSwitchModeButtons();
    /// The mission panel hangs under the story/endless switch.
    Object* MissionPanelHolder() override { return GetSwitchModeButtons(); }
    /// The free-diamond advert icon has come up: the first time ever, a hint points at it.
    void ShowTutorialGetFree();

    /// The row of the button table that decides what a name does while the menu takes its ordinary buttons:
    /// 1..27, first match in table order (case-sensitive substrings, exact names from row 19 on); 0 for none.
    static int commandRow(std::string_view name);
    /// The row of the four buttons tried in every case, after the table above: 28..31, or 0.
    static int alwaysRow(std::string_view name);

    guiStates state() const { return currentState; }

    // Fields, in the design's order --------------------------------------------------------------------------
    Ref<Object> MenuPlay;
    Ref<Object> MenuSettings;
    Ref<Object> MenuStart;
    Ref<Object> ExitDialog;
    Ref<Object> AboutObject;
    Ref<Object> ButtonBack;
    Ref<Object> playEndless;
    Ref<Object> levelTable;
    Ref<Object> switchModeButtons;
    Ref<Object> storyModeButton;
    Ref<Object> endlessModeButton;
    Ref<Object> stageTable;
    Ref<Object> Buttons;
    Ref<Object> SocialButtons;
    Ref<Object> Buttons_right;
    Ref<Object> MediaButtons;
    Ref<Object> ChangeStageButtons;
    Ref<Object> adsButton;
    Ref<Object> RateDialog;
    Ref<Object> adsButtonTutorial;
    Ref<ScreenRelativePosition> startMenuPosition;
    Ref<ScreenRelativePosition> settingsMenuPosition;
    guiStates currentState = guiStates::startMenu;
    guiStates destinationState = guiStates::startMenu;
    Ref<ScreenFaderController> screenFader;
    float inMenuStartMargin = 0;
    float inMenuSettingsMargin = 0;
    float outMenuMargin = -20;  ///< world units: a panel's margin off screen
    float slideSpeed = 5;       ///< seconds: smooth time of the settings slide
    float currentVelocity = 0;
    float currentVelocity2 = 0;
    std::map<std::string, Ref<Object>> levels;  ///< the level tiles by name
    Ref<PointsManager> pointsManager;           ///< the currency bar, "PointsFieldsManager"
    stagesEnum whatStage = stagesEnum::none;
    bool isAcitve = false;
    std::vector<GameStage> stages;
    bool isCompleted = false;
    bool isLeftActive = false;
    bool isRightActive = false;
    Ref<Object> attention_1;
    Ref<Object> attention_2;
    Ref<Object> attention_3;
    Ref<Object> attention_4;
    Ref<RewardAds> rewardAds;
    bool isTest = false;

private:
    void onCreate() override;
    void onEnable() override;
    void onStart() override;
    void onFrame() override;

    // Panels (MainMenuGUIControllerPanels.cpp)
    void showPlayMenu();
    void ClosePlay();
    void showSettingsMenu();
    void ShowStartMenu();
    void ShowAboutDialog();
    void CloseAbout();
    void ShowExitDialog();
    void CloseExitDialog();
    void showMedia();
    void closeMedia();
    void showLevel(stagesEnum stage);
    void loadLevel(stagesEnum stage);
    void CloseLevels();
    void goToNextStage();
    void goToPrevStage();
    void SetModesLayout();
    void SetActiveModeButton(Object* button, bool active);
    void enableLevels(int stage);
    void disableLevels(stagesEnum stage);
    void enableOutroButton();
    void setActiveSocialButtons();
    void disableAdsButton();
    /// The currency bar's panels slide on or off the view: off while a panel covers it (settings, about) and while
    /// the lands and their levels fill the top of the view.
    void showBarPanels();
    void hideBarPanels();
    void SetStageLayot(bool shown);
    static int stageToInt(stagesEnum stage) { return static_cast<int>(stage); }
    void slide();

    // Popups (MainMenuGUIControllerPopups.cpp)
    void checkPopupsToDisplay();
    bool CheckRatePopUp();
    bool CheckPromotionPopup();
    void ShowAchievementPopup();
    void generateAchievmentRow(const Achievement& achievement, float startPosition, Object& panel);
    void ClosePopups();
    void closeAdsButtonTutorial();
    void OpenPlusVersionLink();

    void runCommand(int row, const std::string& name);
    void runAlways(int row);
    void stageClick(const std::string& name);
    void levelClick(const std::string& name);
    void mediaClick(const std::string& name);
    void fadeTo(const char* scene);
    void click();
    void lockedClick();
    void setFade(float alpha);
    void clearFade();
    void openLink(const char* key);

    Ref<Object> switchModeButtons_;  ///< GetSwitchModeButtons' answer, found once
};

template <>
inline const EnumNames<MainMenuGUIController::guiStates> enumNames<MainMenuGUIController::guiStates>{
    {"playMenu", MainMenuGUIController::guiStates::playMenu},
    {"startMenu", MainMenuGUIController::guiStates::startMenu},
    {"aboutMenu", MainMenuGUIController::guiStates::aboutMenu},
    {"settingsMenu", MainMenuGUIController::guiStates::settingsMenu},
    {"moving", MainMenuGUIController::guiStates::moving},
    {"exitDialog", MainMenuGUIController::guiStates::exitDialog},
    {"caveMenu", MainMenuGUIController::guiStates::caveMenu},
    {"storeMenu", MainMenuGUIController::guiStates::storeMenu},
    {"scoresMenu", MainMenuGUIController::guiStates::scoresMenu},
    {"levelsMenu", MainMenuGUIController::guiStates::levelsMenu},
    {"mediaForm", MainMenuGUIController::guiStates::mediaForm},
    {"achievementPopup", MainMenuGUIController::guiStates::achievementPopup},
    {"plusVersionPopup", MainMenuGUIController::guiStates::plusVersionPopup}};

}  // namespace zarn
