// The main menu's panels, its Back key, its choices handed to the next scene, and the popups on entry.

#include <functional>

#include "MenuFixture.h"
#include "tutorials/browser/TutorialsSceneManager.h"

namespace zarn::test {
namespace {

using State = MainMenuGUIController::guiStates;

// Each test opens the menu with openMenu(), hands button names to ButtonClick as a press would,
// and reads the outcome from the menu's state, the visible panels, the manager and the scene the
// fader is bound for. What the menu looks at on entry, such as completed levels, the open stage,
// the media flag and the popup counters, has to be set before openMenu(). Tests that loop over
// cases open the menu anew in each round and set again whatever the round before may have changed.
class MenuControllerTest : public MenuFixture {};

// The panels checked as hidden are those that other presses bring up, so a panel left visible by
// the scene is caught here and not in a later test.
TEST_F(MenuControllerTest, OpensOnTheStartPanel) {
    MainMenuGUIController& menu = openMenu();
    EXPECT_EQ(menu.state(), State::startMenu);
    EXPECT_TRUE(menu.isAcitve);
    EXPECT_TRUE(shown("MenuStart"));
    for (const char* hidden :
         {"MenuSettings", "ExitDialog", "ButtonBack", "MenuPlay", "AboutObject", "AdsButton/getFree"})
        EXPECT_FALSE(shown(hidden)) << hidden;
    EXPECT_FALSE(overlay());
    EXPECT_EQ(&menu, GUIController::getInstance());
}

// Each row reaches a state by presses, steps back once and compares the new state and the panels.
// Back goes up one level at a time: from the level grid to the stages, and from there to the start
// panel. On the start panel it opens the exit dialog instead, and while the settings slide it does
// nothing.
TEST_F(MenuControllerTest, BackFromEveryState) {
    struct Case {
        const char* what;
        std::function<void(MainMenuGUIController&)> reach;
        State before;
        State after;
        std::vector<const char*> shownAfter;
        std::vector<const char*> hiddenAfter;
    };
    // The names are captured by value because the returned function is stored in the table and
    // runs long after press() has returned.
    auto press = [](std::vector<std::string> names) {
        return [names](MainMenuGUIController& m) {
            for (const std::string& n : names) m.ButtonClick(n);
        };
    };
    const Case cases[] = {
        {"start", press({}), State::startMenu, State::exitDialog, {"ExitDialog"}, {}},
        {"exit dialog", press({"BackQuit"}), State::exitDialog, State::startMenu, {"MenuStart"}, {"ExitDialog"}},
        {"play",
         press({"PlayButton"}),
         State::playMenu,
         State::startMenu,
         {"MenuStart", "Btns/Buttons"},
         {"MenuPlay", "ButtonBack"}},
        {"levels",
         press({"PlayButton", "Stage_1"}),
         State::levelsMenu,
         State::playMenu,
         {"MenuPlay/StagesLayout", "MenuPlay/SwitchModeButtons"},
         {"MenuPlay/LevelsLayout", "Buttons_right", "MenuPlay/goToStageButtons"}},
        {"about", press({"AboutButton"}), State::aboutMenu, State::startMenu, {"MenuStart"}, {"AboutObject"}},
        {"media",
         press({"MediaButton"}),
         State::mediaForm,
         State::startMenu,
         {"MenuStart"},
         {"MediaButtons", "ButtonBack"}},
        {"settings sliding in", press({"SettingsButton"}), State::moving, State::moving, {"MenuSettings"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        complete(3);
        MainMenuGUIController& menu = openMenu();
        c.reach(menu);
        // A wrong starting state ends the test here, since the state after Back would then say
        // nothing about the row.
        ASSERT_EQ(menu.state(), c.before);
        menu.BackAction();
        EXPECT_EQ(menu.state(), c.after);
        for (const char* s : c.shownAfter) EXPECT_TRUE(shown(s)) << s;
        for (const char* h : c.hiddenAfter) EXPECT_FALSE(shown(h)) << h;
    }
}

TEST_F(MenuControllerTest, TheExitDialogStopsTimeUntilItCloses) {
    MainMenuGUIController& menu = openMenu();
    back();
    EXPECT_EQ(menu.state(), State::exitDialog);
    EXPECT_EQ(world().time().scale, 0);
    EXPECT_TRUE(overlay());
    // Closing the dialog must set the time scale back to 1, or the menu beneath would stay frozen.
    menu.ButtonClick("ExitNo");
    EXPECT_EQ(world().time().scale, 1);
    EXPECT_FALSE(shown("ExitDialog"));
    EXPECT_FALSE(overlay());
    EXPECT_FALSE(app_.quitRequested());
    // The dialog is closed by now, and the answer still quits: its name is matched whatever the
    // menu's state.
    menu.ButtonClick("ExitYes");
    EXPECT_TRUE(app_.quitRequested());
}

TEST_F(MenuControllerTest, SettingsSlideInAndOutAndAreSaved) {
    MainMenuGUIController& menu = openMenu();
    menu.ButtonClick("SettingsButton");
    EXPECT_EQ(menu.state(), State::moving);
    EXPECT_TRUE(overlay());
    menu.BackAction();  // nothing while sliding
    back();
    EXPECT_EQ(menu.state(), State::moving);
    // One second is longer than the slide, so the menu has left the moving state and takes buttons
    // and Back again.
    wait(1.0f);
    ASSERT_EQ(menu.state(), State::settingsMenu);
    EXPECT_FALSE(shown("MenuStart"));
    menu.ButtonClick("SettingsButton");  // only from the start panel
    EXPECT_EQ(menu.state(), State::settingsMenu);
    // Changed while the panel is open; leaving the panel saves it, and the restart at the end
    // reads it back.
    manager().settings.MusicVolume = 0.2f;
    back();
    EXPECT_EQ(menu.state(), State::moving);
    wait(1.0f);
    ASSERT_EQ(menu.state(), State::startMenu);
    EXPECT_FALSE(shown("MenuSettings"));
    EXPECT_FALSE(overlay());
    EXPECT_FLOAT_EQ(restartGame().settings.MusicVolume, 0.2f);
}

// A stage holds nine levels: stage 1 has 1 to 9, stage 2 has 10 to 18, and stage 3 starts at 19.
// With twelve completed, level 13 is the furthest open one, so stages 1 and 2 are open and stage 3
// is locked.
TEST_F(MenuControllerTest, StageArrowsFollowTheOpenStages) {
    complete(12);
    MainMenuGUIController& menu = openMenu();
    menu.ButtonClick("PlayButton");
    menu.ButtonClick("Stage_3");  // locked: nothing opens
    EXPECT_EQ(menu.state(), State::playMenu);
    menu.ButtonClick("Stage_1");
    EXPECT_EQ(menu.state(), State::levelsMenu);
    EXPECT_EQ(manager().openStage, stagesEnum::first);
    EXPECT_FALSE(menu.isLeftActive);
    EXPECT_TRUE(menu.isRightActive);
    EXPECT_TRUE(shown("MenuPlay/LevelsLayout/Level_1_9"));
    EXPECT_FALSE(shown("MenuPlay/LevelsLayout/Level_2_10"));
    menu.ButtonClick("prevStageButton");  // dimmed: stays
    EXPECT_EQ(manager().openStage, stagesEnum::first);
    menu.ButtonClick("nextStageButton");
    EXPECT_EQ(manager().openStage, stagesEnum::second);
    EXPECT_FALSE(shown("MenuPlay/LevelsLayout/Level_1_9"));
    EXPECT_TRUE(shown("MenuPlay/LevelsLayout/Level_2_10"));
    // Stage 3 is locked: the right arrow is dimmed and does nothing.
    EXPECT_TRUE(menu.isLeftActive);
    EXPECT_FALSE(menu.isRightActive);
    // The first renderer belongs to the left arrow, at full brightness, and the second to the
    // right one, dimmed to an alpha of 0.6.
    const auto arrows = renderers(object("MenuPlay/goToStageButtons"));
    EXPECT_FLOAT_EQ(arrows[0]->color.g, 1.0f);
    EXPECT_FLOAT_EQ(arrows[1]->color.a, 0.6f);
    menu.ButtonClick("nextStageButton");
    EXPECT_EQ(manager().openStage, stagesEnum::second);
    // Leaving the grid also forgets the open stage; otherwise the next menu would reopen the grid
    // by itself.
    back();
    EXPECT_EQ(manager().openStage, stagesEnum::none);
    EXPECT_FALSE(shown("MenuPlay/LevelsLayout/Level_2_10"));
}

TEST_F(MenuControllerTest, LockedThingsSoundLocked) {
    // A locked land, the arrow past the last open land and the locked outro click as locked; a locked level
    // clicks as any level does (and does nothing).
    complete(12);
    MainMenuGUIController& menu = openMenu();
    struct Case {
        const char* press;
        double heard;
        double silent;
    };
    // The rows are one continuous walk, so their order matters: the locked stage 3 leaves the play
    // panel open, stage 2 opens, its right arrow is locked, and the left arrow leads to stage 1,
    // where a second press finds no stage further left.
    const Case cases[] = {
        {"PlayButton", clickHz, lockedHz},      {"Stage_3", lockedHz, clickHz},
        {"Stage_2", clickHz, lockedHz},         {"nextStageButton", lockedHz, clickHz},
        {"Level_2_15", clickHz, lockedHz},      {"prevStageButton", clickHz, lockedHz},
        {"prevStageButton", lockedHz, clickHz},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.press);
        listen(0.4);  // the last click dies away
        menu.ButtonClick(c.press);
        // The expected tone must be at least four times as strong as the limit for the other one,
        // so a mix of both sounds fails.
        const std::vector<float> mix = listen(0.15);
        EXPECT_GT(tone(mix, c.heard), 0.02f);
        EXPECT_LT(tone(mix, c.silent), 0.005f);
    }
    EXPECT_EQ(menu.state(), State::levelsMenu);
    EXPECT_EQ(manager().openStage, stagesEnum::first);
    // Two steps, from the grid to the stages and on to the start panel, where the media button is.
    back();
    back();
    menu.ButtonClick("MediaButton");
    listen(0.4);
    menu.ButtonClick("m_OutroButton");
    EXPECT_GT(tone(listen(0.15), lockedHz), 0.02f);
}

// 63 levels are seven stages of nine, so everything is open here, and the right arrow is off
// because no stage follows, not because one is locked.
TEST_F(MenuControllerTest, TheSeventhStageHasNoRightArrow) {
    complete(63);
    MainMenuGUIController& menu = openMenu();
    menu.ButtonClick("PlayButton");
    menu.ButtonClick("Stage_7");
    EXPECT_TRUE(menu.isLeftActive);
    EXPECT_FALSE(menu.isRightActive);
    EXPECT_TRUE(shown("MenuPlay/LevelsLayout/Level_7_63"));
}

// Four completed levels open the fifth but not the sixth. The first accepted choice switches the
// menu off, so a later level cannot replace the number already handed on; only names matched in
// every state, such as the exit answers, still work.
TEST_F(MenuControllerTest, AChosenLevelIsHandedOnAndEndsTheMenusChoices) {
    complete(4);
    MainMenuGUIController& menu = openMenu();
    menu.ButtonClick("PlayButton");
    menu.ButtonClick("Stage_1");
    menu.ButtonClick("Level_1_6");  // locked: nothing
    EXPECT_TRUE(menu.isAcitve);
    EXPECT_FALSE(fader().sceneClosing);
    menu.ButtonClick("Level_1_5");
    EXPECT_EQ(GameManagerScript::CurrentLevelNumber, 5);
    EXPECT_FALSE(menu.isAcitve);
    EXPECT_EQ(fader().nextScene, "RunnerScene");
    menu.ButtonClick("Level_1_1");  // too late
    EXPECT_EQ(GameManagerScript::CurrentLevelNumber, 5);
    menu.ButtonClick("ExitYes");  // still quits
    EXPECT_TRUE(app_.quitRequested());
}

// The level is pressed straight from the start panel, without its grid. The media flag has to stay
// off, because the intro reads it at its end and would return to the menu instead of starting the
// run.
TEST_F(MenuControllerTest, LevelOneGoesThroughTheIntro) {
    MainMenuGUIController& menu = openMenu();
    menu.ButtonClick("Level_1_1");
    EXPECT_EQ(fader().nextScene, "IntroGameScene");
    EXPECT_FALSE(manager().isMediaOpened);
}

TEST_F(MenuControllerTest, ALockedOutroLeavesTheMediaFlagAlone) {
    // Pressing the locked outro must not make level 1's intro, started next, return to the menu.
    complete(5);
    MainMenuGUIController& menu = openMenu();
    menu.ButtonClick("MediaButton");
    menu.ButtonClick("m_OutroButton");
    EXPECT_FALSE(manager().isMediaOpened);
    // No scene change has begun either, so the menu goes on taking the presses that follow.
    EXPECT_FALSE(fader().sceneClosing);
    menu.BackAction();
    menu.ButtonClick("PlayButton");
    menu.ButtonClick("Stage_1");
    menu.ButtonClick("Level_1_1");
    EXPECT_FALSE(manager().isMediaOpened);
    EXPECT_EQ(fader().nextScene, "IntroGameScene");
}

TEST_F(MenuControllerTest, MediaScenesThatOpenSetTheMediaFlag) {
    for (int completed : {5, 63}) {
        SCOPED_TRACE(completed);
        complete(completed);
        // Cleared in each round, as a flag left on by the round before would open the menu on its
        // media panel and hide whether the outro set it.
        manager().isMediaOpened = false;
        MainMenuGUIController& menu = openMenu();
        menu.ButtonClick("MediaButton");
        menu.ButtonClick("m_OutroButton");
        // The outro opens only when all 63 levels are completed; with five it is locked and leaves
        // the flag off until the intro sets it.
        EXPECT_EQ(manager().isMediaOpened, completed == 63);
        menu.ButtonClick("m_IntroButton");
        EXPECT_TRUE(manager().isMediaOpened);
        EXPECT_EQ(fader().nextScene, "IntroGameScene");
    }
}

TEST_F(MenuControllerTest, TheTutorialButtonsOpenTheBrowserOnTheirList) {
    for (auto [button, vs] : {std::pair{"m_TutorialsButton", false}, std::pair{"m_TutorialsVsButton", true}}) {
        SCOPED_TRACE(button);
        // Starts from the opposite value, so the check passes only if the button really writes the
        // list choice.
        TutorialsSceneManager::isVSTutorials = !vs;
        manager().isMediaOpened = false;
        MainMenuGUIController& menu = openMenu();
        menu.ButtonClick("MediaButton");
        menu.ButtonClick(button);
        EXPECT_EQ(TutorialsSceneManager::isVSTutorials, vs);
        EXPECT_TRUE(manager().isMediaOpened);
        EXPECT_EQ(manager().previouslyLoadedScene, "MainMenuScene");
        EXPECT_EQ(fader().nextScene, "TutorialsScene");
    }
}

// The flag serves a single return: the menu reads it on entry, opens the panel and clears it, so a
// level started next is not taken for a media visit.
TEST_F(MenuControllerTest, ComingBackFromTheMediaReopensTheMediaPanel) {
    manager().isMediaOpened = true;
    MainMenuGUIController& menu = openMenu();
    EXPECT_EQ(menu.state(), State::mediaForm);
    EXPECT_FALSE(manager().isMediaOpened);
    EXPECT_TRUE(shown("MediaButtons"));
}

// With twelve completed, level 13 is the next one to play, and it lies in the second stage's grid.
TEST_F(MenuControllerTest, ReopensTheLevelGridThePlayerLeft) {
    complete(12);
    manager().openStage = stagesEnum::second;
    MainMenuGUIController& menu = openMenu();
    EXPECT_EQ(menu.state(), State::levelsMenu);
    EXPECT_TRUE(shown("MenuPlay/LevelsLayout/Level_2_13"));
    EXPECT_TRUE(shown("Buttons_right"));
}

TEST_F(MenuControllerTest, ModesSwitchAndEndlessStartsFromThePlayPanel) {
    MainMenuGUIController& menu = openMenu();
    menu.ButtonClick("PlayButton");
    EXPECT_TRUE(shown("MenuPlay/StagesLayout"));
    EXPECT_FALSE(shown("MenuPlay/SwitchModeButtons/PlayEndless"));
    // The chosen mode's button is enlarged to 1.2, and the other one is faded to an alpha of 0.66;
    // both swap as the mode changes.
    EXPECT_FLOAT_EQ(object("MenuPlay/SwitchModeButtons/StoryMode").transform().localScale().x, 1.2f);
    menu.ButtonClick("EndlessMode");
    EXPECT_EQ(Model::GAME_STATE, Model::GameStates::State_Endless);
    EXPECT_FALSE(shown("MenuPlay/StagesLayout"));
    EXPECT_TRUE(shown("MenuPlay/SwitchModeButtons/PlayEndless"));
    EXPECT_FLOAT_EQ(object("MenuPlay/SwitchModeButtons/EndlessMode").transform().localScale().x, 1.2f);
    EXPECT_FLOAT_EQ(object("MenuPlay/SwitchModeButtons/StoryMode").get<SpriteRenderer>()->color.a, 0.66f);
    menu.ButtonClick("StoryMode");
    EXPECT_EQ(Model::GAME_STATE, Model::GameStates::State_Standard);
    EXPECT_TRUE(shown("MenuPlay/StagesLayout"));
    menu.ButtonClick("EndlessMode");
    // "PlayEndless" contains "Play" as well, and it starts the run only because the table tries
    // the longer name first.
    menu.ButtonClick("PlayEndless");
    EXPECT_EQ(fader().nextScene, "RunnerScene");
}

TEST_F(MenuControllerTest, TheRatePopupOpensOnceForAReturnFromEveryThirdLevel) {
    struct Case {
        int level;
        bool allowed;
        int lastShown;
        bool opens;
    };
    // The popup needs a level divisible by three, permission, and a level other than the one it
    // last opened for. Level 6 after 3 opens it, 3 after 3 does not, and 0 is ruled out although
    // it divides by three, since no level was played.
    const Case cases[] = {{3, true, 0, true},  {3, true, 3, false},  {6, true, 3, true},
                          {4, true, 0, false}, {3, false, 0, false}, {0, true, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level) + " last " + std::to_string(c.lastShown));
        complete(6);
        GameManagerScript::CurrentLevelNumber = c.level;
        hero().showRateDialog = c.allowed;
        hero().lastLevelRateShowed = c.lastShown;
        MainMenuGUIController& menu = openMenu();
        EXPECT_EQ(static_cast<bool>(menu.RateDialog), c.opens);
        EXPECT_EQ(overlay(), c.opens);
        // The popup is not a state of its own: the menu stays on the start panel beneath it, and
        // only the overlay tells of it.
        EXPECT_EQ(menu.state(), State::startMenu);
        if (c.opens) {
            EXPECT_EQ(hero().lastLevelRateShowed, c.level);
        }
    }
}

TEST_F(MenuControllerTest, RateAnswers) {
    // The refusal comes last on purpose, because the restart after the loop checks that this
    // answer was saved.
    for (const char* answer : {"RateUsNo", "RateUsYes", "DontShowRate"}) {
        SCOPED_TRACE(answer);
        // Links, level and rate fields are set again in each round, since the round before opened
        // a link or wrote the level last shown.
        links_.clear();
        GameManagerScript::CurrentLevelNumber = 3;
        hero().showRateDialog = true;
        hero().lastLevelRateShowed = 0;
        MainMenuGUIController& menu = openMenu();
        ASSERT_TRUE(menu.RateDialog);
        // Back acts on the start panel beneath: the exit dialog opens and the popup stays.
        menu.BackAction();
        EXPECT_EQ(menu.state(), State::exitDialog);
        EXPECT_TRUE(menu.RateDialog);
        menu.ButtonClick("ExitNo");
        menu.ButtonClick(answer);
        // The destroyed popup leaves the world with the next frame, so the search has to wait for
        // it.
        frames(1);
        EXPECT_EQ(world().find("RateUsDialog(Clone)"), nullptr);
        EXPECT_FALSE(overlay());
        EXPECT_EQ(hero().showRateDialog, std::string(answer) != "DontShowRate");
        // "DontShowRate" shares a table row with "RateUsYes", yet only the latter may open a link.
        EXPECT_EQ(links_.opened().size(), std::string(answer) == "RateUsYes" ? 1u : 0u);
    }
    EXPECT_FALSE(restartGame().heroGameState.showRateDialog);
}

TEST_F(MenuControllerTest, ThePlusEditionPopupOncePerDay) {
    struct Case {
        int completed;
        int starts;
        int lastDay;
        bool opens;
    };
    // The fixture's clock stands on the 10th.
    const Case cases[] = {{4, 0, -1, true},  {4, 0, 10, false}, {3, 3, -1, true},
                          {3, 2, -1, false}, {5, 0, -1, false}, {5, 3, 9, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE("completed " + std::to_string(c.completed) + " starts " + std::to_string(c.starts));
        complete(c.completed);
        hero().gameStartsCounter = c.starts;
        hero().lastPopupPlusVersionDisplayDay = c.lastDay;
        MainMenuGUIController& menu = openMenu();
        EXPECT_EQ(world().find("PromotionPlusVersionObject") != nullptr, c.opens);
        EXPECT_EQ(menu.state(), c.opens ? State::plusVersionPopup : State::startMenu);
        // Without the offer the menu is on its start panel, where Back would open the exit dialog,
        // so the rest applies only to the rows that open it.
        if (!c.opens) continue;
        EXPECT_EQ(hero().lastPopupPlusVersionDisplayDay, 10);
        menu.BackAction();
        EXPECT_EQ(menu.state(), State::startMenu);
        EXPECT_EQ(world().find("PromotionPlusVersionObject"), nullptr);  // hidden
    }
}

TEST_F(MenuControllerTest, APopupOverAReopenedGridLeavesBackToTheGrid) {
    // The plus edition's offer comes as the menu reopens the grid the player left: the first Back closes the grid,
    // and hides the offer too.
    complete(4);
    // No day is recorded yet, so with four completed levels the offer is due on this very entry.
    hero().lastPopupPlusVersionDisplayDay = -1;
    manager().openStage = stagesEnum::first;
    MainMenuGUIController& menu = openMenu();
    ASSERT_NE(world().find("PromotionPlusVersionObject"), nullptr);
    // The reopened grid decides the state, not the offer, and therefore Back follows the grid's
    // path.
    EXPECT_EQ(menu.state(), State::levelsMenu);
    menu.BackAction();
    EXPECT_EQ(menu.state(), State::playMenu);
    EXPECT_EQ(world().find("PromotionPlusVersionObject"), nullptr);
    EXPECT_FALSE(shown("MenuPlay/LevelsLayout/Level_1_1"));
    EXPECT_EQ(manager().openStage, stagesEnum::none);
}

TEST_F(MenuControllerTest, TheAdvertIconHintComesOnceAndIsClosedByBack) {
    MainMenuGUIController& menu = openMenu();
    menu.ShowTutorialGetFree();
    ASSERT_TRUE(menu.adsButtonTutorial);
    menu.BackAction();
    frames(1);
    EXPECT_FALSE(menu.adsButtonTutorial);
    EXPECT_EQ(menu.state(), State::startMenu);  // Back closed the hint only
    // Despite its name, the setting is true once the hint has been shown, and it is saved so that
    // the hint stays away after a restart.
    EXPECT_TRUE(restartGame().settings.isAdsButtonTutorialShow);
}

TEST_F(MenuControllerTest, TheHintIsCalledByName) {
    MainMenuGUIController& menu = openMenu();
    EXPECT_TRUE(menu.call("ShowTutorialGetFree"));
    EXPECT_TRUE(menu.adsButtonTutorial);
    // Removed directly instead of through Back, which shows that showing the hint is enough to use
    // it up, however it goes away.
    destroy(menu.adsButtonTutorial);
    frames(1);
    menu.ShowTutorialGetFree();  // once only
    EXPECT_FALSE(menu.adsButtonTutorial);
}

// Two names end in something that is no number: "x" after the stage prefix, and nothing at all
// after "Level_1_". "Stage_9" does parse, but there are only seven stages, so it is ignored
// without a parse message.
TEST_F(MenuControllerTest, ABadTileNameIsLoggedAndIgnored) {
    MainMenuGUIController& menu = openMenu();
    menu.ButtonClick("PlayButton");
    menu.ButtonClick("Stage_x");
    menu.ButtonClick("Level_1_");
    menu.ButtonClick("Stage_9");
    std::vector<std::string> parses;
    // Only the parse messages are collected, so other errors in the log do not disturb the
    // comparison, which also fixes their order.
    for (const std::string& e : errors())
        if (e.starts_with("Failed to parse string to int:")) parses.push_back(e);
    EXPECT_EQ(parses, (std::vector<std::string>{"Failed to parse string to int:x", "Failed to parse string to int:"}));
    EXPECT_EQ(menu.state(), State::playMenu);
    // These errors were provoked, so they are removed from the log before the test ends.
    clearLog();
}

}  // namespace
}  // namespace zarn::test
