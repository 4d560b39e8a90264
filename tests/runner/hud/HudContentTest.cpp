// The game's own display and dialog templates with the components they are made for: what the code finds by name
// and path in them is there.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HudFixture.h"
#include "core/state/Model.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextRenderer.h"
#include "progression/results/ScoreDialogScript.h"
#include "runner/Register.h"
#include "runner/hud/UIScript.h"

namespace zarn::test {
namespace {

using GameStates = Model::GameStates;

// Loads the game's real templates into small scenes, where the other display tests build theirs
// from inline XML. Each test opens one scene by name, switches its dialog on or restarts the
// display, lets frames pass and then reads the objects back by name or path.
class GameTemplates : public HudFixture {
protected:
    // HudFixture::SetUp calls this before it starts the game manager and adds the animation
    // system. Replacing the world here is therefore in time: both end up in the new one. Done
    // after them, the manager and the system would belong to a world that is gone.
    void content() override {
        registerRunnerComponents();
        scene("Display", R"(<object name="UI" from="Hud/UI"/>)");
        scene("Resurrection", R"(<object name="ResurrectionDialog" from="Hud/ResurrectionDialog" active="false"/>)");
        scene("Win", R"(<object name="WinDialog" from="Hud/WinDialog" active="false"/>)");
        scene("GameOver", R"(<object name="GameOverDialog" from="Hud/GameOverDialog" active="false"/>)");
        // The game's templates, art and clips behind the test's files.
        assets_ = std::make_unique<Assets>(std::vector<std::filesystem::path>{root_, ZARN_ASSETS_DIR, ZARN_BAKED_DIR});
        // The world is built on the asset set, which is why it is renewed after it.
        world_ = std::make_unique<World>(*assets_);
        // The mode is static and outlives a test; without this the display would open in whatever
        // mode the last test left.
        Model::GAME_STATE = GameStates::State_Standard;
    }
    /// A run's camera with "GUI" (the controller, here a click log) holding `gui`, and real time.
    void scene(const std::string& name, const std::string& gui) {
        write("Scenes/" + name + ".xml", R"(<scene><object name="Clock"><IndependentTime/></object>
  <object name="Main Camera" tag="MainCamera" at="0 0 -10"><Camera size="5.2"/>
    <object name="GUI" at="0 0 10"><ClickLog/>)" +
                                             gui + "</object></object></scene>");
    }
    Object& open(const std::string& name) {
        world().loadSceneNow(name);
        return *world().findPath("Main Camera/GUI");
    }
    static std::string text(Object& root, const char* name) {
        Object* o = root.descendant(name);
        return o && o->get<TextRenderer>() ? o->get<TextRenderer>()->text : "<none>";
    }
};

TEST_F(GameTemplates, TheDisplayFindsItsPartsAndLaysThemOut) {
    Object& gui = open("Display");
    Object& ui = *gui.child("UI");
    hero().currentLifePoints = 3;
    hero().levelMeatsCollected = 42;
    ui.get<UIScript>()->RestartUI();
    // Ten frames are about 0.17 s, enough for the layout and for several refreshes 0.05 s apart.
    frames(10);
    EXPECT_EQ(ui.get<UIScript>()->scoreText.tryGet(), ui.descendant("Count")->get<TextRenderer>())
        << "the meat count is the display's first text";
    EXPECT_EQ(text(ui, "Count"), "42");
    std::vector<bool> hearts;
    for (const auto& heart : ui.descendant("LifePoints")->children()) hearts.push_back(heart->activeSelf());
    // The template holds ten hearts; with 3 life points the first three stay on.
    EXPECT_EQ(hearts, (std::vector<bool>{true, true, true, false, false, false, false, false, false, false}));
    EXPECT_TRUE(ui.descendant("RageBar")->activeInHierarchy());
    EXPECT_FALSE(ui.descendant("SliderRunner")->activeInHierarchy());
    EXPECT_FALSE(ui.descendant("DistanceObject")->activeInHierarchy());

    // A new mode changes which parts are shown only once the display is laid out again, hence the
    // second RestartUI.
    Model::GAME_STATE = GameStates::State_Chase;
    ui.get<UIScript>()->RestartUI();
    frames(10);
    EXPECT_FALSE(ui.descendant("RageBar")->activeInHierarchy());
    EXPECT_TRUE(ui.descendant("SliderRunner")->activeInHierarchy());
    EXPECT_FLOAT_EQ(ui.descendant("SliderStart")->transform().localPosition().x, 4.77f);
}

TEST_F(GameTemplates, TheResurrectionDialogsClockDeclinesFiveSecondsAfterItDropsIn) {
    Object& gui = open("Resurrection");
    // With the game's time at zero, both the drop-in and the countdown have to run on real time.
    world().time().scale = 0.0f;
    gui.child("ResurrectionDialog")->setActive(true);
    // About 0.5 s to drop in and 5 s of clock put the decline near 5.5 s: nothing at 5.3 s, one
    // click by 5.7 s.
    seconds(5.3f);
    EXPECT_TRUE(gui.get<ClickLog>()->clicks.empty());
    seconds(0.4f);
    EXPECT_EQ(gui.get<ClickLog>()->clicks, std::vector<std::string>{"BtnResDialogContinue"});
}

TEST_F(GameTemplates, TheWinDialogCountsAndLightsItsCanines) {
    // Static, and set before the dialog opens because the title is built from it.
    GameManagerScript::CurrentLevelNumber = 12;
    Object& gui = open("Win");
    Object& dialog = *gui.child("WinDialog");
    world().time().scale = 0.0f;
    dialog.setActive(true);
    // 102 seconds must read 1:42, and 2 canines must light the first two of three teeth.
    dialog.getInChildren<ScoreDialogScript>()->ShowScore(2450, 102, 86, 2);
    // The figures count up, so they are read 2.5 s later, when they have reached their final
    // values.
    frames(150);
    EXPECT_EQ(text(dialog, "TitleText"), "Level 12 COMPLETE");
    EXPECT_EQ(text(dialog, "Score"), "Score 2450");
    // Time and Meat each hold a "Value"; the full path tells them apart where a search by name
    // could not.
    EXPECT_EQ(dialog.child("ScoreDialog/Time/Value")->get<TextRenderer>()->text, "1:42");
    EXPECT_EQ(dialog.child("ScoreDialog/Meat/Value")->get<TextRenderer>()->text, "86");
    std::vector<std::string> canines;
    for (const auto& tooth : dialog.child("ScoreDialog/Teeth")->children())
        canines.push_back(tooth->get<SpriteRenderer>()->sprite->name());
    EXPECT_EQ(canines, (std::vector<std::string>{"Ui/Kit/tooth", "Ui/Kit/tooth", "Ui/Kit/toothEmpty"}));
}

// The same script fills this dialog, but here the title must stay as the template has it, with no
// level number written over it.
TEST_F(GameTemplates, TheGameOverDialogKeepsItsTitle) {
    Object& gui = open("GameOver");
    Object& dialog = *gui.child("GameOverDialog");
    dialog.setActive(true);
    dialog.getInChildren<ScoreDialogScript>()->ShowScore(930, 48, 21, 3);
    frames(90);
    EXPECT_EQ(text(dialog, "TitleText"), "GAME OVER");
    EXPECT_EQ(text(dialog, "Score"), "Score 930");
}

}  // namespace
}  // namespace zarn::test
