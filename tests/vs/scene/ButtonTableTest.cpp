// The battle's button table and the Back key in every state.

#include <algorithm>

#include "BattleFixture.h"

namespace zarn::test {
namespace {

using State = VSGameController::guiStates;

// Drives the battle's controller through ButtonClick and a real Escape key, then reads back its
// state, the visible dialogs, the clock's scale and the scene the fader is closing for. Tests that
// walk a table rebuild the fixture for each row, because the level, the resume flag and the battle
// log are static and would carry over. Dialogs are looked up by path and by activeSelf, so a test
// can tell a hidden dialog from a shown one.
class ButtonTableTest : public BattleFixture {};

TEST_F(ButtonTableTest, EveryWayOutLeavesForItsSceneWithTheRunsFlag) {
    struct Case {
        const char* button;
        int level;
        bool newVekk;
        const char* target;
    };
    // Level and unlock flag together choose the target: NextLevel with a new unlock goes to
    // CaveScene on level 3, but on level 63 the outro wins over the same unlock.
    for (const Case& k : {Case{"RepeatLevel", 3, false, "RunnerScene"}, Case{"MenuLevels", 3, false, "MainMenuScene"},
                          Case{"MenuLevels", 3, true, "CaveScene"}, Case{"NextLevel", 3, false, "MainMenuScene"},
                          Case{"NextLevel", 3, true, "CaveScene"}, Case{"NextLevel", 63, true, "OutroGameScene"},
                          Case{"BtnLowVSPowerDialog", 3, false, "CaveScene"}}) {
        SCOPED_TRACE(std::string(k.button) + " " + std::to_string(k.level));
        // gtest has already run SetUp once, so each row first tears down what stands and builds it
        // anew; the last row's fixture is left for gtest's own TearDown. The level has to be set
        // after SetUp, which puts it back to 3.
        TearDown();
        SetUp();
        GameManagerScript::CurrentLevelNumber = k.level;
        VSGameController& c = open();
        hero().newVekkUnlocked = k.newVekk;
        // Starts above zero so that the reset made by NextLevel can be seen.
        GameManagerScript::Instance()->vsFinalBossFightCounter = 2;
        c.ButtonClick("ButtonPause");
        c.ButtonClick(k.button);
        EXPECT_EQ(c.currentGUIState, State::inactive);
        EXPECT_EQ(leavingTo(), k.target);
        EXPECT_FALSE(GameManagerScript::IsResumedOrRessurect);
        // The pause before the click set the scale to 0. The low-power button leaves it there,
        // while the other ways out start the clock again.
        EXPECT_EQ(world().time().scale, std::string(k.button) == "BtnLowVSPowerDialog" ? 0 : 1);
        if (std::string(k.button) == "NextLevel") {
            EXPECT_EQ(GameManagerScript::Instance()->vsFinalBossFightCounter, 0);
        }
        // Back does nothing once the scene is being left.
        releaseEscape();
        EXPECT_EQ(c.currentGUIState, State::inactive);
    }
}

TEST_F(ButtonTableTest, PauseSettingsAndResumeStopAndStartTheClock) {
    VSGameController& c = open();
    seconds(1);
    c.ButtonClick("ButtonPause");
    EXPECT_EQ(c.currentGUIState, State::pauseMenu);
    EXPECT_EQ(world().time().scale, 0);
    EXPECT_TRUE(shown("Main Camera/GUI/PauseDialog"));
    EXPECT_FALSE(find("ButtonPause"));
    EXPECT_EQ(c.GetPauseDialog(), world().findPath("Main Camera/GUI/PauseDialog"));
    // The entrance stands still while paused.
    seconds(3);
    EXPECT_FALSE(logged("top Show"));
    c.ButtonClick("Settings");
    EXPECT_EQ(c.currentGUIState, State::settingsDialog);
    EXPECT_FALSE(shown("Main Camera/GUI/PauseDialog"));
    EXPECT_TRUE(shown("Main Camera/GUI/SettingsDialog"));
    c.ButtonClick("OKSettings");
    EXPECT_EQ(c.currentGUIState, State::pauseMenu);
    EXPECT_TRUE(shown("Main Camera/GUI/PauseDialog"));
    EXPECT_FALSE(shown("Main Camera/GUI/SettingsDialog"));
    c.ButtonClick("ResumeGame");
    EXPECT_EQ(c.currentGUIState, State::none);
    EXPECT_EQ(world().time().scale, 1);
    EXPECT_FALSE(shown("Main Camera/GUI/PauseDialog"));
    EXPECT_TRUE(find("ButtonPause"));
    // One second of the entrance ran before the pause and 1.1 s run now, about 2.1 s in total,
    // which is enough for the top bar only if the 3 s spent paused did not count.
    seconds(1.1f);
    EXPECT_TRUE(logged("top Show"));
}

TEST_F(ButtonTableTest, BackPressesTheButtonOfEachState) {
    struct Case {
        const char* setUp;  ///< the buttons that lead to the state
        State state;
        State after;
        const char* target;
    };
    for (const Case& k :
         {Case{"", State::none, State::pauseMenu, ""}, Case{"ButtonPause", State::pauseMenu, State::none, ""},
          Case{"ButtonPause Settings", State::settingsDialog, State::pauseMenu, ""},
          Case{"", State::winMenu, State::inactive, "MainMenuScene"},
          Case{"", State::gameOverMenu, State::inactive, "MainMenuScene"},
          Case{"", State::resurrectionMenu, State::gameOverMenu, ""},
          Case{"", State::lowVSPowerMenu, State::resurrectionMenu, ""}}) {
        SCOPED_TRACE(static_cast<int>(k.state));
        TearDown();
        SetUp();
        VSGameController& c = open();
        std::istringstream buttons(k.setUp);
        for (std::string b; buttons >> b;) c.ButtonClick(b);
        // An empty button list means the state is written directly, with no dialog opened and no
        // fight played, so Back is shown to go by the state alone.
        if (k.setUp[0] == 0) c.currentGUIState = k.state;
        ASSERT_EQ(c.currentGUIState, k.state);
        // Press and release span two frames yet must count as one step: from lowVSPowerMenu a
        // second step would already end in gameOverMenu.
        releaseEscape();
        EXPECT_EQ(c.currentGUIState, k.after);
        EXPECT_EQ(leavingTo(), k.target);
    }
}

TEST_F(ButtonTableTest, AResurrectionDialogDeclinedShowsTheGameOverDialog) {
    VSGameController& c = open();
    c.currentGUIState = State::resurrectionMenu;
    world().findPath("Main Camera/GUI/ResurrectionDialog")->setActive(true);
    c.ButtonClick("BtnResDialogContinue");
    EXPECT_FALSE(shown("Main Camera/GUI/ResurrectionDialog"));
    EXPECT_TRUE(shown("Main Camera/GUI/GameOverDialog"));
    EXPECT_EQ(c.currentGUIState, State::gameOverMenu);
    EXPECT_EQ(leavingTo(), "");
}

TEST_F(ButtonTableTest, APauseWhileThePauseDialogIsUpAndAnUnknownButtonChangeNothing) {
    VSGameController& c = open();
    c.ButtonClick("ButtonPause");
    c.ButtonClick("Settings");
    c.ButtonClick("OKSettings");
    c.ButtonClick("ButtonPause");
    EXPECT_EQ(c.currentGUIState, State::pauseMenu);
    // Empties the captured log so that the count below covers the unknown button only.
    clearLog();
    c.ButtonClick("Nonsense");
    EXPECT_EQ(c.currentGUIState, State::pauseMenu);
    const auto lines = errors();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Button Nonsense not supported."), 1);
}

TEST_F(ButtonTableTest, TheControlsDialogComesAndGoesFromTheSettings) {
    VSGameController& c = open();
    c.ButtonClick("ButtonPause");
    c.ButtonClick("Settings");
    c.ButtonClick("BtnChooseControls");
    EXPECT_FALSE(shown("Main Camera/GUI/SettingsDialog"));
    ASSERT_NE(world().findOfType<ControlsSwitchDialog>(), nullptr);
    // The controls dialog must keep this key to itself. If the controller also acted on it, Back
    // from the settings would bring up the pause dialog and the settings would not be showing at
    // the end.
    releaseEscape();
    frames(1);
    EXPECT_EQ(world().findOfType<ControlsSwitchDialog>(), nullptr);
    EXPECT_TRUE(shown("Main Camera/GUI/SettingsDialog"));
}

}  // namespace
}  // namespace zarn::test
