// Which row of the main menu's button table a button's name meets first, and the names the scene gives its buttons.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "menus/main/MainMenuGUIController.h"

namespace zarn::test {
namespace {

TEST(ButtonTable, FirstMatchInTableOrder) {
    struct Case {
        const char* name;
        int row;     // rows 1..27, tried while the menu takes buttons
        int always;  // rows 28..31, tried in every case
    };
    const Case cases[] = {
        {"CloseControlsDialog", 1, 0},
        {"ChooseControls", 2, 0},
        {"ButtonBack", 3, 0},
        {"BackQuit", 3, 0},
        {"BackSettings", 3, 0},  // "Back" comes before "Settings"
        {"SettingsButton", 4, 0},
        {"AboutButton", 5, 0},
        {"PlayEndlessButton", 6, 0},  // before "Play"
        {"PlayButton", 7, 0},
        {"ScoreButton", 8, 0},
        {"StoreButton", 9, 0},
        {"CaveButton", 10, 0},
        {"StoryMode", 11, 0},
        {"EndlessMode", 12, 0},
        {"SlotMachine", 13, 0},
        {"MediaButton", 14, 0},
        {"m_IntroButton", 15, 0},
        {"m_OutroButton", 15, 0},
        {"nextStageButton", 16, 0},  // before "Stage"
        {"prevStageButton", 16, 0},
        {"Stage_3", 17, 0},
        {"Level_2_14", 18, 0},
        {"vs_test", 19, 0},
        {"vs_test2", 0, 0},  // exact names from row 19 on
        {"getFree", 20, 0},
        {"getFreeTutorial", 20, 0},
        {"CloseAdsButtonTutorial", 21, 0},
        {"btnOk", 22, 0},
        {"close_button", 23, 0},
        {"btnCheckPlusVersion", 24, 0},
        {"closePlusVersionPopup", 25, 0},
        {"RateUsNo", 26, 0},
        {"RateUsYes", 27, 0},
        {"DontShowRate", 27, 0},
        {"ExitYes", 0, 28},
        {"ExitNo", 0, 29},
        {"promoAppBtn", 0, 30},
        {"ResetAdsPreferences", 0, 31},
        {"PlayExitNo", 7, 29},  // both tables answer
        {"playbutton", 0, 0},   // case-sensitive
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MainMenuGUIController::commandRow(c.name), c.row) << c.name;
        EXPECT_EQ(MainMenuGUIController::alwaysRow(c.name), c.always) << c.name;
    }
}

/// The names of the objects in a content file that are buttons: those with a ButtonClick of their own or copied
/// from one of the button widgets.
std::set<std::string> buttonNames(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    const std::string xml = text.str();
    std::set<std::string> names;
    const std::regex widget(R"re(<object name="([^"]+)" from="(Ui/\w*Button|Menu/\w+Tile)")re");
    for (std::sregex_iterator it(xml.begin(), xml.end(), widget), end; it != end; ++it) names.insert((*it)[1]);
    const std::regex own(R"re(<object name="([^"]+)"[^>]*>\s*(<[A-Z][A-Za-z]*[^>]*/>\s*)*<ButtonClick)re");
    for (std::sregex_iterator it(xml.begin(), xml.end(), own), end; it != end; ++it) names.insert((*it)[1]);
    return names;
}

TEST(ButtonTable, TheScenesButtonsMeetTheirOwnRows) {
    const std::filesystem::path assets = ZARN_ASSETS_DIR;
    // Every button of the menu's own content, with the row it must reach.
    const std::map<std::string, int> expected{
        {"PlayButton", 7},           {"SettingsButton", 4}, {"AboutButton", 5},    {"MediaButton", 14},
        {"CaveButton", 10},          {"ScoreButton", 8},    {"StoreButton", 9},    {"BackQuit", 3},
        {"ButtonBack", 3},           {"StoryMode", 11},     {"EndlessMode", 12},   {"prevStageButton", 16},
        {"nextStageButton", 16},     {"m_IntroButton", 15}, {"m_OutroButton", 15}, {"m_TutorialsButton", 15},
        {"m_TutorialsVsButton", 15}, {"ChooseControls", 2}, {"getFree", 20},       {"btnOk", 22},
        {"StageTile", 17},           {"LevelTile", 0},  // renamed Level_<stage>_<n> when made
    };
    std::set<std::string> found = buttonNames(assets / "Scenes/MainMenuScene.xml");
    for (const auto& entry : std::filesystem::directory_iterator(assets / "Menu"))
        if (entry.path().extension() == ".xml") found.merge(buttonNames(entry.path()));
    ASSERT_FALSE(found.empty());
    for (const std::string& name : found) {
        if (name == "ResetAdsPreferences") {
            EXPECT_EQ(MainMenuGUIController::commandRow(name), 0);
            EXPECT_EQ(MainMenuGUIController::alwaysRow(name), 31);
            continue;
        }
        auto it = expected.find(name);
        ASSERT_NE(it, expected.end()) << "a button the table does not know: " << name;
        if (name == "StageTile" || name == "LevelTile") continue;
        EXPECT_EQ(MainMenuGUIController::commandRow(name), it->second) << name;
        EXPECT_EQ(MainMenuGUIController::alwaysRow(name), 0) << name;
    }
    for (const char* name : {"PlayButton", "StoreButton", "BackQuit", "ChooseControls", "m_OutroButton"})
        EXPECT_TRUE(found.count(name)) << "the scene has no " << name;
}

TEST(ButtonTable, ThePopupsAndPanelsTheMenuPlacesMeetTheirRows) {
    // The resources the scene places and the popups the controller makes come from beside the menu; their buttons
    // are the menu's commands all the same.
    const std::filesystem::path assets = ZARN_ASSETS_DIR;
    struct Case {
        const char* file;
        const char* name;
        int row;
        int always;
    };
    const Case cases[] = {
        {"MenuDecor/EndlessPanel.xml", "PlayEndlessButton", 6, 0},
        {"MenuDecor/ExitDialog.xml", "ExitYes", 0, 28},
        {"MenuDecor/ExitDialog.xml", "ExitNo", 0, 29},
        {"RateUsDialog.xml", "RateUsYes", 27, 0},
        {"RateUsDialog.xml", "RateUsNo", 26, 0},
        {"RateUsDialog.xml", "DontShowRate", 27, 0},
        {"PromotionPlusVersionObject.xml", "btnCheckPlusVersion", 24, 0},
        {"PromotionPlusVersionObject.xml", "closePlusVersionPopup", 25, 0},
        {"TutorialsPrefab/AdsButtonTutorial.xml", "getFreeTutorial", 20, 0},
        {"TutorialsPrefab/AdsButtonTutorial.xml", "CloseAdsButtonTutorial", 21, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const std::set<std::string> found = buttonNames(assets / c.file);
        EXPECT_TRUE(found.count(c.name)) << "no button " << c.name;
        EXPECT_EQ(MainMenuGUIController::commandRow(c.name), c.row) << c.name;
        EXPECT_EQ(MainMenuGUIController::alwaysRow(c.name), c.always) << c.name;
    }
}

}  // namespace
}  // namespace zarn::test
