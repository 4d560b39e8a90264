// How a fight ends: once, whatever reports it; the win road back to the run or through a boss's level; the lose
// road with each way of resurrection; the VS power.

#include "BattleFixture.h"
#include "menus/cutscene/Cutscene.h"
#include "progression/results/WinLevelReward.h"
#include "vs/combat/VSDifficultLevel.h"

namespace zarn::test {
namespace {

// Plays fights to their end by calling the controller where a fighter's clip events would: Attack
// starts a blow, SecondAttack lands it, NextRound closes the exchange and ShowEndScreen reports
// that a death has finished. The fixture's fighters only log what they are told, so nothing moves
// on until a test makes the next call. Chances and lives are static values in VSModel, which the
// helpers force to make an outcome certain. The results are read from the battle log, the hero's
// saved state, the dialogs and the fader's target.
class EndTest : public BattleFixture {
protected:
    /// Opens the battle, plays to the first round and lets the hero's next blow take the enemy's last life.
    VSGameController& toWinningBlow() {
        VSGameController& c = open();
        toFirstRound();
        // With no chance to miss and 0.1 life left, the next blow is sure to decide the fight.
        // Both are set after the entrance, so that they are the last values written before the
        // blow.
        VSModel::MISS_CHANCE_HERO = 0;
        VSModel::LIFE_ENEMY = 0.1f;
        return c;
    }
    /// Wins the fight and plays the enemy's death to its end.
    VSGameController& win() {
        VSGameController& c = toWinningBlow();
        c.Attack(true);
        c.SecondAttack(true);
        // Leaves time for the enemy to be told to die before the end of that death is reported.
        seconds(1.05f);
        c.ShowEndScreen(true);
        return c;
    }
    /// Loses the fight and plays the hero's death to its end.
    VSGameController& lose() {
        VSGameController& c = open();
        toFirstRound();
        VSModel::MISS_CHANCE_ENEMY = 0;
        VSModel::LIFE_HERO = 0.1f;
        c.Attack(true);
        c.SecondAttack(true);
        // A win is decided when the hero's blow lands, but a loss only here: SecondAttack lets the
        // enemy's counter take the last life, and NextRound then finds the hero beaten.
        c.NextRound();
        seconds(1.05f);
        c.ShowEndScreen(false);
        return c;
    }
    /// The level table's entry of level `n` in the saved game, read by a fresh start of the game.
    GameLevel::LevelStatuses savedStatus(int n) {
        GameManagerScript& again = restartGame();
        // Levels count from 1 and the array from 0, so level 5 is read at index 4; at() throws for
        // a level outside the table.
        return again.gameLevels.gameLevelsArray.at(static_cast<size_t>(n - 1)).LevelStatus;
    }
};

TEST_F(EndTest, AFightEndsAndPaysOnceWhateverReportsItsEnd) {
    VSGameController& c = toWinningBlow();
    c.Attack(true);
    c.SecondAttack(true);
    // The end test again, a late VS power attack and a second report of the blow change nothing.
    EXPECT_TRUE(c.CheckIsGameEnded());
    c.VSPowerAttack();
    c.SecondAttack(true);
    c.NextRound();
    EXPECT_EQ(hero().vsEnemiesKilled, 1);
    seconds(1.05f);
    EXPECT_EQ(count("enemy Death"), 1);
    // Two members of a group end their deaths in one frame.
    c.ShowEndScreen(true);
    c.ShowEndScreen(true);
    // The win text is up by 1.6 s but the fader must still be idle; half a second later it is
    // closing for the run.
    seconds(1.6f);
    EXPECT_EQ(count("winText show"), 1);
    EXPECT_EQ(count("hero speed 0"), 1);
    EXPECT_EQ(leavingTo(), "");
    seconds(0.5f);
    EXPECT_EQ(leavingTo(), "RunnerScene");
    EXPECT_TRUE(GameManagerScript::IsResumedOrRessurect);
}

TEST_F(EndTest, ADeathEndBeforeTheFightIsDecidedShowsNothing) {
    VSGameController& c = open();
    toFirstRound();
    // No life has run out yet, so neither report may open an end screen or change the state.
    c.ShowEndScreen(true);
    c.ShowEndScreen(false);
    seconds(2);
    EXPECT_FALSE(logged("winText show"));
    EXPECT_FALSE(shown("Main Camera/GUI/ResurrectionDialog"));
    EXPECT_EQ(c.currentGUIState, VSGameController::guiStates::none);
}

TEST_F(EndTest, ADecidedFightTakesNoVSPowerCharge) {
    for (bool won : {true, false}) {
        SCOPED_TRACE(won ? "won" : "lost");
        TearDown();
        SetUp();
        VSGameController& c = open();
        hero().superAttackCount = 3;
        toFirstRound();
        VSModel::MISS_CHANCE_HERO = 0;
        VSModel::MISS_CHANCE_ENEMY = 0;
        (won ? VSModel::LIFE_ENEMY : VSModel::LIFE_HERO) = 0.1f;
        c.Attack(true);
        c.SecondAttack(true);
        // A win needs no further call, while a loss is settled only by NextRound. Before that call
        // the power could still be used, and the charge would be spent.
        if (!won) c.NextRound();
        // Pressed while the deciding blow lands, and again after the end screen.
        c.ButtonClick("BtnVSPower");
        seconds(1.05f);
        c.ShowEndScreen(won);
        c.ButtonClick("BtnVSPower");
        EXPECT_EQ(hero().superAttackCount, 3);
        EXPECT_FALSE(c.isCanceledAttack);
        EXPECT_FALSE(logged("hero VSPowerAttack"));
    }
}

TEST_F(EndTest, TheVSPowerCancelsTheRunningGameAndWinsOnce) {
    VSGameController& c = open();
    hero().superAttackCount = 2;
    toFirstRound();
    // Either mini-game may have been picked for the round, so its name is taken from the log
    // instead of being assumed.
    const std::string game = lastGame();
    ASSERT_NE(game, "");
    c.ButtonClick("BtnVSPower");
    // The second press finds the attack already cancelled: the charges go from 2 to 1, not to 0,
    // and the game gets one cancel.
    c.ButtonClick("BtnVSPower");
    EXPECT_EQ(hero().superAttackCount, 1);
    EXPECT_EQ(count(game + " cancel"), 1);
    EXPECT_TRUE(c.isCanceledAttack);
    // The hero's attack ends, maybe twice: one win.
    c.VSPowerAttack();
    c.VSPowerAttack();
    EXPECT_EQ(VSModel::LIFE_ENEMY, 0);
    EXPECT_FLOAT_EQ(find("VS_enemyLifeBar")->get<Probe>()->value, 0);
    seconds(1.05f);
    EXPECT_EQ(count("enemy Death"), 1);
    EXPECT_EQ(hero().vsEnemiesKilled, 1);
}

TEST_F(EndTest, AVSPowerUsedWhileTheBlowLandsWaitsForTheCounterAndBeatsALostLife) {
    VSGameController& c = open();
    hero().superAttackCount = 1;
    toFirstRound();
    VSModel::MISS_CHANCE_ENEMY = 0;
    VSModel::LIFE_HERO = 0.1f;
    c.Attack(true);
    // Pressed between the start of the blow and its landing: the charge is spent at once, but the
    // attack itself is held back until NextRound.
    c.ButtonClick("BtnVSPower");
    EXPECT_EQ(hero().superAttackCount, 0);
    c.SecondAttack(true);
    EXPECT_TRUE(logged("enemy Attack counter"));
    EXPECT_LE(VSModel::LIFE_HERO, 0);
    // The hero's life is already at or below zero here. The waiting power attack has to be looked
    // at before the loss, or the hero would die instead.
    c.NextRound();
    EXPECT_TRUE(logged("hero VSPowerAttack"));
    c.VSPowerAttack();
    seconds(1.05f);
    EXPECT_TRUE(logged("enemy Death"));
    EXPECT_FALSE(logged("hero Death"));
}

TEST_F(EndTest, BetweenRoundsTheVSPowerBecomesTheHerosNextAction) {
    VSGameController& c = open();
    hero().superAttackCount = 1;
    seconds(1);
    c.ButtonClick("BtnVSPower");
    EXPECT_FALSE(logged("hero VSPowerAttack"));
    // Brings the time to the 3.1 s at which the first round would start; the power attack takes
    // that place, so no game is switched on.
    seconds(2.1f);
    EXPECT_TRUE(logged("hero VSPowerAttack"));
    EXPECT_EQ(lastGame(), "");
}

TEST_F(EndTest, WithoutAChargeTheVSPowerDoesNothing) {
    VSGameController& c = open();
    hero().superAttackCount = 0;
    toFirstRound();
    c.ButtonClick("BtnVSPower");
    EXPECT_FALSE(c.isCanceledAttack);
    EXPECT_EQ(hero().superAttackCount, 0);
}

TEST_F(EndTest, TheWinSignAndTheMeatComeByTheHerosStage) {
    struct Case {
        int stage;
        float sign, meat;
    };
    // Sign and meat are seconds after the end screen. At stage 5 the text is absent at about 0.4 s
    // and there at 0.55 s, then the sign is absent at about 0.95 s and there at 1.1 s.
    for (const Case& k : {Case{1, 0, 1.5f}, Case{3, 0, 1.5f}, Case{5, 1.0f, 0.5f}}) {
        SCOPED_TRACE(k.stage);
        TearDown();
        SetUp();
        // prepare and enter are called apart so that the stage is in place before the scene loads.
        prepare().currentHeroState = k.stage;
        VSGameController& c = enter();
        toFirstRound();
        // With the life already at zero the fight is won whatever the blow does, so no miss chance
        // has to be set.
        VSModel::LIFE_ENEMY = 0;
        c.SecondAttack(true);
        seconds(1.05f);
        c.ShowEndScreen(true);
        frames(1);
        const bool signAtOnce = k.sign == 0;
        EXPECT_EQ(shown("EndImgContainer/WinSign"), signAtOnce);
        seconds(k.meat - 0.1f);
        EXPECT_FALSE(logged("winText show"));
        seconds(0.15f);
        EXPECT_TRUE(logged("winText show"));
        if (!signAtOnce) {
            seconds(k.sign - k.meat - 0.1f);
            EXPECT_FALSE(shown("EndImgContainer/WinSign"));
            seconds(0.15f);
            EXPECT_TRUE(shown("EndImgContainer/WinSign"));
        }
    }
}

TEST_F(EndTest, ABossOfAChaptersLastLevelShowsTheComicThenTheWinDialog) {
    GameManagerScript::CurrentLevelNumber = 9;
    GameManagerScript::BOSS_VS = 3;
    GameManagerScript::CURRENT_VS_ENEMY = 3;
    VSGameController& c = win();
    // The win is recorded between 3.4 s and 3.6 s after the end screen; the two waits close in on
    // that moment from both sides.
    seconds(3.4f);
    EXPECT_EQ(c.currentGUIState, VSGameController::guiStates::none);
    EXPECT_EQ(leavingTo(), "");
    seconds(0.2f);
    EXPECT_EQ(c.currentGUIState, VSGameController::guiStates::winMenu);
    // The first completion pays the level's panels, under the camera.
    Object* camera = world().findWithTag("MainCamera");
    ASSERT_NE(camera->getInChildren<WinLevelReward>(), nullptr);
    EXPECT_EQ(GameManagerScript::Instance()->gameLevels.gameLevelsArray[8].LevelStatus,
              GameLevel::LevelStatuses::Completed);
    // About 6.2 s in, the panels have had their time and the comic has taken their place under the
    // camera, with the win dialog still held back.
    seconds(2.6f);
    EXPECT_EQ(camera->getInChildren<WinLevelReward>(), nullptr);
    Object* holder = camera->child("CutScene");
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->get<Cutscene>()->chapter, 2);
    EXPECT_FALSE(shown("Main Camera/GUI/WinDialog"));
    // Taken before the comic ends, to show that closing it opens the dialog without counting the
    // level a second time.
    const int finished = hero().levelsFinished;
    c.EndCutscene();
    EXPECT_TRUE(shown("Main Camera/GUI/WinDialog"));
    EXPECT_EQ(hero().levelsFinished, finished);
    c.BackAction();
    EXPECT_EQ(leavingTo(), "MainMenuScene");
    EXPECT_FALSE(GameManagerScript::IsResumedOrRessurect);
}

TEST_F(EndTest, ABossOfAnotherLevelShowsTheWinDialogAtOnce) {
    GameManagerScript::CurrentLevelNumber = 5;
    GameManagerScript::BOSS_VS = 2;
    VSGameController& c = win();
    // The first completion's panels show for 2.5 s first.
    seconds(3.6f);
    EXPECT_FALSE(shown("Main Camera/GUI/WinDialog"));
    seconds(2.5f);
    EXPECT_TRUE(shown("Main Camera/GUI/WinDialog"));
    EXPECT_EQ(world().findWithTag("MainCamera")->child("CutScene"), nullptr);
    EXPECT_EQ(c.currentGUIState, VSGameController::guiStates::winMenu);
}

TEST_F(EndTest, BackDuringABosssRewardPanelsLeavesWithTheWinSaved) {
    GameManagerScript::CurrentLevelNumber = 5;
    GameManagerScript::BOSS_VS = 2;
    VSGameController& c = win();
    seconds(3.6f);
    // Read while the panels are up, when the rewards are already added, to compare with what the
    // restarted game loads.
    const int meat = hero().CurrentMeatsCollected();
    ASSERT_NE(world().findWithTag("MainCamera")->getInChildren<WinLevelReward>(), nullptr);
    // The state is winMenu already, although its dialog is not showing yet, so Back takes the win
    // menu's way out.
    releaseEscape();
    EXPECT_EQ(c.currentGUIState, VSGameController::guiStates::inactive);
    EXPECT_EQ(leavingTo(), "MainMenuScene");
    // The game ends before the panels are gone: the win and its rewards are on the save file already.
    EXPECT_EQ(savedStatus(5), GameLevel::LevelStatuses::Completed);
    EXPECT_EQ(GameManagerScript::Instance()->heroGameState.CurrentMeatsCollected(), meat);
}

TEST_F(EndTest, ABeatenBossIsNotPausedBeforeItsLevelIsRecorded) {
    GameManagerScript::CurrentLevelNumber = 5;
    GameManagerScript::BOSS_VS = 2;
    VSGameController& c = win();
    EXPECT_FALSE(find("ButtonPause"));
    // Neither the button nor Back pauses: from the pause dialog the player could leave with the level unrecorded.
    c.ButtonClick("ButtonPause");
    releaseEscape();
    EXPECT_FALSE(shown("Main Camera/GUI/PauseDialog"));
    EXPECT_EQ(world().time().scale, 1);
    // The clock was not stopped by the refused pauses, so the countdown runs on and the level
    // reaches the save.
    seconds(3.6f);
    EXPECT_EQ(savedStatus(5), GameLevel::LevelStatuses::Completed);
}

TEST_F(EndTest, ALossOffersResurrectionOrFirstTheLowVSPowerHint) {
    struct Case {
        int level;
        bool hint;
    };
    // The hint depends on the level: 3 and 12 go straight to resurrection, 16 and 30 show the hint
    // first. Both roads end in resurrectionMenu, the second after one Back.
    for (const Case& k : {Case{3, false}, Case{12, false}, Case{16, true}, Case{30, true}}) {
        SCOPED_TRACE(k.level);
        TearDown();
        SetUp();
        GameManagerScript::CurrentLevelNumber = k.level;
        VSGameController& c = lose();
        EXPECT_EQ(VSDifficultLevel::IsLowVSPowerHintOffered(), k.hint);
        EXPECT_FALSE(find("ButtonPause"));
        EXPECT_EQ(shown("Main Camera/GUI/LowVSPowerDialog"), k.hint);
        EXPECT_EQ(shown("Main Camera/GUI/ResurrectionDialog"), !k.hint);
        if (k.hint) {
            releaseEscape();
            EXPECT_FALSE(shown("Main Camera/GUI/LowVSPowerDialog"));
            EXPECT_TRUE(shown("Main Camera/GUI/ResurrectionDialog"));
        }
        EXPECT_EQ(c.currentGUIState, VSGameController::guiStates::resurrectionMenu);
    }
}

TEST_F(EndTest, EachWayOfResurrectionStartsTheFightAgainAndTheRunStillWaits) {
    {
        // The block ends the reference to this controller before TearDown destroys the world that
        // owns it.
        VSGameController& c = lose();
        hero().extraLifeCount = 2;
        c.ButtonClick("BtnResDialogExtraLife");
        EXPECT_EQ(hero().extraLifeCount, 1);
        EXPECT_EQ(leavingTo(), "VSScene");
        EXPECT_TRUE(GameManagerScript::IsResumedOrRessurect);
    }
    TearDown();
    SetUp();
    {
        VSGameController& c = lose();
        c.ButtonClick("BtnResDialogGetFree");
        EXPECT_FALSE(shown("Main Camera/GUI/ResurrectionDialog"));
        // Stands in for the advert's answer: only this call, not the button, counts the
        // resurrection and leaves for the fight.
        RewardAds::OnOtherAdSuccess();
        EXPECT_EQ(GameManagerScript::Instance()->resurrectAdsCounter, 1);
        EXPECT_EQ(leavingTo(), "VSScene");
        EXPECT_TRUE(GameManagerScript::IsResumedOrRessurect);
        // The handlers are gone once the advert has answered.
        RewardAds::OnOtherAdSuccess();
        EXPECT_EQ(GameManagerScript::Instance()->resurrectAdsCounter, 1);
    }
}

TEST_F(EndTest, AFailedAdvertEndsInTheGameOverDialog) {
    VSGameController& c = lose();
    c.ButtonClick("BtnResDialogGetFree");
    RewardAds::OnOtherAdFailure();
    EXPECT_TRUE(shown("Main Camera/GUI/GameOverDialog"));
    EXPECT_EQ(c.currentGUIState, VSGameController::guiStates::gameOverMenu);
    EXPECT_EQ(leavingTo(), "");
    // A success after the failure must find no handler left, or a declined fight would still be
    // restarted and counted.
    RewardAds::OnOtherAdSuccess();
    EXPECT_EQ(GameManagerScript::Instance()->resurrectAdsCounter, 0);
    c.BackAction();
    EXPECT_EQ(leavingTo(), "MainMenuScene");
    EXPECT_FALSE(GameManagerScript::IsResumedOrRessurect);
}

}  // namespace
}  // namespace zarn::test
