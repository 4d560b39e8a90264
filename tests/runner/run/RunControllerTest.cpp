// The run controller's own rules: a run's start, its dialogs and the Back key, death and resurrection, the
// frozen level time, the hand-off to a battle and the run continued after it, and the time-slow power-up.

#include <gtest/gtest.h>

#include <set>

#include "RunFixture.h"
#include "core/input/IndependentTime.h"
#include "core/state/GameManagerScript.h"
#include "platform/render/Camera.h"
#include "progression/adverts/RewardAds.h"
#include "runner/pickups/PowerUpClick.h"

namespace zarn::test {
namespace {

// Adds nothing to the run fixture. A test opens a run, acts through the controller's methods,
// button names or the Back key, and reads the state, the dialogs shown and the time scale.
class RunController : public RunFixture {};

TEST_F(RunController, AFreshRunUsesUpOneOfEachLimitedPowerUp) {
    // Zero stays zero rather than going below it; one and three each lose one.
    hero().doubleJumpCount = 0;
    hero().timeSlowCount = 1;
    hero().toughSkinCount = 3;
    openRun();
    EXPECT_EQ(hero().doubleJumpCount, 0);
    EXPECT_EQ(hero().timeSlowCount, 0);
    EXPECT_EQ(hero().toughSkinCount, 2);
    EXPECT_EQ(timeScale(), 1.0f) << "nothing to offer with only the first level open";
}

TEST_F(RunController, TheBackKeyFollowsTheDialogThePlayerIsIn) {
    RunnerGameController& run = openRun();
    back();
    EXPECT_EQ(run.currentGUIState, RunnerGameController::guiStates::pauseMenu);
    EXPECT_TRUE(shown("PauseDialog"));
    // The pause button is hidden while the dialog is open, which is also what keeps a second pause
    // from opening.
    EXPECT_FALSE(shown("ButtonPause"));
    EXPECT_EQ(timeScale(), 0.0f);

    // The settings open from the pause menu, so Back must go up one step at a time: first to the
    // pause menu, with time still stopped, and only then to the run.
    run.ButtonClick("Settings");
    EXPECT_TRUE(shown("SettingsDialog"));
    back();
    EXPECT_EQ(run.currentGUIState, RunnerGameController::guiStates::pauseMenu) << "back from the settings";
    EXPECT_FALSE(shown("SettingsDialog"));
    EXPECT_TRUE(shown("PauseDialog"));

    back();
    EXPECT_EQ(run.currentGUIState, RunnerGameController::guiStates::none);
    EXPECT_FALSE(shown("PauseDialog"));
    EXPECT_TRUE(shown("ButtonPause"));
    EXPECT_EQ(timeScale(), 1.0f);

    // Once a battle is starting, the state is inactive, and Back must neither pause nor change it.
    run.InitVS();
    back();
    EXPECT_EQ(run.currentGUIState, RunnerGameController::guiStates::inactive) << "no way back from a battle's start";
    EXPECT_FALSE(shown("PauseDialog"));
}

TEST_F(RunController, PauseNeverOpensOverAnotherDialog) {
    RunnerGameController& run = openRun();
    world().findPath("GUI/ButtonPause")->setActive(false);  // as the win, game-over and offer dialogs leave it
    // Called directly with the state still none, so the hidden button is all that tells the
    // controller another dialog is open.
    run.PauseGame();
    EXPECT_FALSE(shown("PauseDialog"));
    EXPECT_EQ(run.currentGUIState, RunnerGameController::guiStates::none);
}

TEST_F(RunController, DeathOpensTheResurrectionDialogAfterItsDelayOnce) {
    // The delays run in game time at full speed. Each case opens a run of its own, since a death
    // lasts until the hero is resurrected.
    const struct {
        float delay;
        bool blood;
    } deaths[] = {{2.0f, false}, {1.0f, false}, {0.1f, true}};
    for (const auto& death : deaths) {
        SCOPED_TRACE(death.delay);
        RunnerGameController& run = openRun();
        run.GameOver(death.delay, death.blood);
        run.GameOver(5.0f, false);  // a fall after the fatal hit changes nothing
        EXPECT_EQ(hero().currentState, HeroGameState::HeroStates::dead);
        // The dialog is looked for 0.05 s before its time and 0.05 s after. Had the second call
        // with its 5 s replaced the first, it would still be missing at the later look.
        wait(death.delay - 0.05f);
        EXPECT_FALSE(shown("ResurrectionDialog"));
        wait(0.1f);
        EXPECT_TRUE(shown("ResurrectionDialog"));
        EXPECT_EQ(run.currentGUIState, RunnerGameController::guiStates::resurrectionMenu);
        EXPECT_EQ(timeScale(), 0.0f);
        EXPECT_FALSE(shown("ButtonPause"));
    }
}

TEST_F(RunController, AnExtraLifeResurrectsAndContinueEndsTheRun) {
    RunnerGameController& run = openRun();
    hero().extraLifeCount = 1;
    hero().currentScore = 420;
    run.GameOver(0.1f, false);
    // Twice the delay, so the resurrection dialog is open before its button is pressed.
    wait(0.2f);
    run.ButtonClick("BtnResDialogExtraLife");
    // The life is paid at the press, and the score must survive, which tells a resurrection from a
    // new run.
    EXPECT_EQ(hero().extraLifeCount, 0);
    EXPECT_EQ(hero().currentScore, 420) << "the run goes on";
    EXPECT_FALSE(shown("ResurrectionDialog"));
    EXPECT_EQ(timeScale(), 1.0f);
    EXPECT_EQ(run.currentGUIState, RunnerGameController::guiStates::none);

    hero().Resurrect();  // what the hero's body does when it is put back, and there is none here
    run.GameOver(0.1f, false);
    wait(0.2f);
    back();  // as "BtnResDialogContinue"
    EXPECT_EQ(run.currentGUIState, RunnerGameController::guiStates::gameOverMenu);
    EXPECT_TRUE(shown("GameOverDialog"));
    EXPECT_FALSE(shown("ResurrectionDialog"));
}

TEST_F(RunController, TheLevelTimeOfResultsIsFrozenAtItsFirstReading) {
    openRun();
    wait(3.0f);
    const float first = RunnerGameController::LevelWinTime(false);
    EXPECT_NEAR(first, 3.0f, 0.05f);
    wait(2.0f);
    // Compared exactly: the second reading comes two seconds later and must return the stored
    // value, not a new measurement that happens to be close.
    EXPECT_EQ(RunnerGameController::LevelWinTime(false), first);
    EXPECT_NEAR(RunnerGameController::LevelTime(), 5.0f, 0.05f) << "the live clock runs on";
}

TEST_F(RunController, AWonBattleContinuesTheRunWithoutTheBattlesTime) {
    // Level 4 is open and the double jump limited, so a fresh run would offer it and spend a use.
    auto& levels = GameManagerScript::Instance()->gameLevels.gameLevelsArray;
    // Four open levels make the offer possible, so its absence after the battle means something.
    for (size_t i = 0; i < 4; ++i) levels[i].LevelStatus = GameLevel::LevelStatuses::Unlocked;
    hero().doubleJumpState = HeroGameState::PowerUpState::limited;
    hero().doubleJumpCount = 3;
    hero().timeSlowState = HeroGameState::PowerUpState::unlimited;
    RunnerGameController& run = openRun();
    ASSERT_TRUE(shown("PowerUpBuyDialoginGame"));
    // Closes the offer, which holds time still; the next two seconds then count as the run's own.
    run.ButtonClick("backFromPowerUps");
    wait(2.0f);

    // The battle trigger: the time slow 40 % charged goes over to the battle.
    run.timeSlowPowerUp->currentValue = 40;
    // Marks the next load of the runner scene as a continuation. It must be set before the scene
    // is built and is cleared by it, as checked below, or the next fresh run would count as
    // continued too.
    GameManagerScript::IsResumedOrRessurect = true;
    run.InitVS();
    // The charge waits in a static value, because the button that held it goes with its scene.
    EXPECT_EQ(RunnerGameController::timeChargeSlowValue, 40.0f);

    // Three seconds of battle at full speed, won; the runner scene is built again.
    int freshRuns = 0;
    // The handler refers to a local variable, so it is taken off again before the test ends.
    const auto counting = GameManagerScript::OnRestartGame.subscribe([&freshRuns] { ++freshRuns; });
    const int adverts = hero().currentAdCounter;
    // Game time has to pass here, or the battle's three seconds could not show up in the level
    // time by mistake.
    world().time().scale = 1;
    wait(3.0f);
    world().loadSceneNow("RunnerScene");
    frames(1);
    GameManagerScript::OnRestartGame.unsubscribe(counting);

    // The scene was built anew, so its controller is looked up again and the earlier reference is
    // no longer used.
    RunnerGameController& again = *RunnerGameController::find();
    EXPECT_NEAR(RunnerGameController::LevelTime(), 2.0f, 0.05f) << "the battle's time is not the run's";
    EXPECT_EQ(freshRuns, 0);
    EXPECT_EQ(hero().currentAdCounter, adverts) << "no interstitial on the way back";
    // The fresh run took 3 to 2; a second one would have made it 1.
    EXPECT_EQ(hero().doubleJumpCount, 2) << "only the fresh run spent a use";
    EXPECT_FALSE(shown("PowerUpBuyDialoginGame"));
    EXPECT_EQ(timeScale(), 1.0f);
    EXPECT_FALSE(GameManagerScript::IsResumedOrRessurect);
    // Handed over once and reset, so that a later run does not start with this charge.
    EXPECT_EQ(RunnerGameController::timeChargeSlowValue, 0.0f);
    // The charge fills on from 40 %: in 9 s rather than 15.
    EXPECT_NEAR(again.timeSlowPowerUp->currentValue, 40.0f, 1.0f);
    // The missing 60 of 100 points take 60 % of 15 s, which is 9 s. At 8.5 s the charge is near
    // 97, and 0.7 s later it is full.
    wait(8.5f);
    EXPECT_LT(again.timeSlowPowerUp->currentValue, again.timeSlowPowerUp->maxValue);
    wait(0.7f);
    EXPECT_EQ(again.timeSlowPowerUp->currentValue, again.timeSlowPowerUp->maxValue);
}

TEST_F(RunController, TimeSlowHalvesTheGameFor10SecondsAndIsIgnoredWhileTimeStandsStill) {
    RunnerGameController& run = openRun();
    PowerUpClick& button = *run.timeSlowPowerUp;
    // Filled by hand, so that the first press is refused for the stopped clock and not for lack of
    // charge.
    button.currentValue = button.maxValue;

    world().time().scale = 0;  // a dialog is open
    run.ButtonTimeSlowClick();
    EXPECT_EQ(timeScale(), 0.0f) << "the game must not start again behind the dialog";
    EXPECT_EQ(button.currentValue, button.maxValue);

    world().time().scale = 1;
    run.ButtonTimeSlowClick();
    frames(1);
    EXPECT_EQ(timeScale(), 0.5f);
    // The waits are in real time: 10 s of game time at half speed are 20 s here. One look comes
    // just before that and one just after.
    wait(19.9f);
    EXPECT_EQ(timeScale(), 0.5f);
    wait(0.2f);
    EXPECT_EQ(timeScale(), 1.0f) << "10 s of game time at half speed";
}

TEST_F(RunController, TheSlowMotionHandOffEasesTimeThenTheViewThenOpensTheBattle) {
    RunnerGameController& run = openRun();
    world().createObject("Real time").add<IndependentTime>();
    Camera& camera = *Camera::main();
    // Kept to tell whether the view has moved; the plain slow-down must leave it alone and the
    // hand-off must shrink it.
    const float size = camera.size;
    // As the chasing enemy bites: the easing stops within 0.1 of its target, so just under 0.2.
    run.setTimeSpeed(0.1f);
    wait(1.0f);
    EXPECT_GT(timeScale(), 0.1f);
    EXPECT_LT(timeScale(), 0.2f);
    // A second look after another second shows that the easing has come to rest above 0.1, and is
    // not merely still on its way.
    wait(1.0f);
    EXPECT_GT(timeScale(), 0.1f);
    EXPECT_EQ(camera.size, size) << "outside a battle's hand-off the view stays";

    // The hand-off must ease down from full speed, not from where the first easing left it.
    world().time().scale = 1;
    run.startSlowMotionVS();
    // Catches the stage in between: time is nearly still but not at zero, the view has begun to
    // close in, and the arena does not exist yet.
    wait(0.5f);
    EXPECT_GT(timeScale(), 0.0f);
    EXPECT_LT(timeScale(), 0.15f);
    EXPECT_LT(camera.size, size) << "then the view closes in";
    EXPECT_EQ(world().find("Arena"), nullptr);
    wait(6.0f);
    EXPECT_NE(world().find("Arena"), nullptr) << "and the battle opens, without the fader";
    EXPECT_EQ(timeScale(), 0.0f);
}

TEST_F(RunController, TheControlsModeChoosesTheButtonsShown) {
    using Mode = Settings::ControlsModes;
    // The flags follow the order of the children under the control buttons, so reordering them or
    // adding one fails the comparison. The third stays shown in the three modes.
    const struct {
        Mode mode;
        std::vector<bool> shown;
    } cases[] = {{Mode::Standard, {true, true, true, true, true}},
                 {Mode::ScreenClick, {false, false, true, true, true}},
                 {Mode::Keyboard, {false, false, true, false, false}}};
    RunnerGameController& run = openRun();
    for (const auto& c : cases) {
        GameManagerScript::Instance()->settings.controlsMode = c.mode;
        // Changing the setting does not by itself change the buttons in this test; the call
        // applies the new mode within the same run.
        run.SetControlsButtons();
        std::vector<bool> shownNow;
        for (const auto& child : world().findPath("GUI/ControlButtons")->children())
            shownNow.push_back(child->activeSelf());
        EXPECT_EQ(shownNow, c.shown) << static_cast<int>(c.mode);
    }
}

TEST_F(RunController, RepeatingTheLevelAfterTheBossCutSceneTakesTheLevelsModeAgain) {
    RunnerGameController& run = openRun();
    run.StartCutSceneChase();
    EXPECT_EQ(Model::GAME_STATE, Model::GameStates::State_Inactive);
    run.StartCutSceneChase();  // a second contact changes nothing
    EXPECT_EQ(Model::GAME_STATE, Model::GameStates::State_Inactive);
    // The inactive state is held outside the scene, so a reload alone would not end it. The check
    // asks only that the repeat leaves it, whichever mode the level takes.
    run.ButtonClick("RepeatLevel");
    EXPECT_NE(Model::GAME_STATE, Model::GameStates::State_Inactive);
}

TEST_F(RunController, LaterLevelsDrawFromMoreFearlessKillerPatterns) {
    // The choice widens at levels 10, 20, 30 and 37, and earlier patterns stay in the draw.
    const struct {
        int level;
        std::set<std::string> drawn;
    } cases[] = {
        {9, {"1"}},
        {10, {"1", "2"}},
        {20, {"1", "2", "3"}},
        {30, {"1", "2", "3", "4"}},
        {37, {"1", "2", "3", "4", "5"}},
    };
    RunnerGameController& run = openRun();
    for (const auto& c : cases) {
        GameManagerScript::CurrentLevelNumber = c.level;
        std::set<std::string> drawn;
        // The name's first 22 characters are cut off to leave the pattern's number; a shorter name
        // would throw. The set drops repeats, and with even draws 200 of them practically never
        // miss one of five patterns, so the test does not depend on luck.
        for (int i = 0; i < 200; ++i) drawn.insert(run.GetPatterFearlessKiller().get()->name().substr(22));
        EXPECT_EQ(drawn, c.drawn) << "level " << c.level;
    }
}

TEST_F(RunController, TheLifePointVideoPaysOnlyWhereTwoMoreFit) {
    // The limit is ten: 9 + 2 would pass it and pays nothing, not even one point, while 8 reaches
    // it exactly. At zero points nothing is paid either, though two would fit.
    const struct { int before, after; } cases[] = {{9, 9}, {8, 10}, {0, 0}};
    RunnerGameController& run = openRun();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.before);
        hero().currentLifePoints = c.before;
        run.ButtonClick("ButtonWatchAdForLife");
        RewardAds::OnOtherAdSuccess();
        EXPECT_EQ(hero().currentLifePoints, c.after);
        // A handler still in place would show up here in the cases where the points leave room for
        // another two.
        RewardAds::OnOtherAdSuccess();  // its handler took itself off
        EXPECT_EQ(hero().currentLifePoints, c.after);
    }
}

}  // namespace
}  // namespace zarn::test
