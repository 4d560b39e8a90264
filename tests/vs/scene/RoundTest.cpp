// The battle's entrance, its rounds with their timings and popups, and the first battle's tutorials.

#include "BattleFixture.h"

namespace zarn::test {
namespace {

// Adds nothing to BattleFixture and gives the suite its name. TutorialTest derives from it, so
// both suites open a battle the same way, advance it with seconds() and frames(), and read what
// happened from the battle log and from the objects found in the world.
class RoundTest : public BattleFixture {};

TEST_F(RoundTest, TheFightIsBuiltFromTheBlackboardInsideTheContainers) {
    // The enemy has to be chosen before open(), because opening the battle is what reads it and
    // builds the matching VS_Enemy object.
    GameManagerScript::CURRENT_VS_ENEMY = 6;
    open();
    EXPECT_EQ(find("Placeholder"), nullptr);
    Object* enemy = world().findPath("EnemyContainer/VS_Enemy6(Clone)");
    ASSERT_NE(enemy, nullptr);
    // The template's own place and size are its place and size inside the container.
    EXPECT_FLOAT_EQ(enemy->transform().localPosition().x, 0.5f);
    EXPECT_FLOAT_EQ(enemy->transform().localPosition().y, 0.25f);
    EXPECT_FLOAT_EQ(enemy->transform().localScale().x, 1.5f);
    EXPECT_NE(world().findPath("HeroContainer/VS_ZarnState1(Clone)"), nullptr);
    EXPECT_EQ(controller().currentEnemy, 6);
    EXPECT_NE(find("bgVS_Maroko(Clone)"), nullptr);
    EXPECT_EQ(controller().currentGUIState, VSGameController::guiStates::none);
}

// The waits add up from the opening: nothing at 1.2 s, the sign by 1.35 s, the top bar and both
// fighters' stance by 2.05 s, the first game by 3.05 s. Changing one wait moves every later check.
TEST_F(RoundTest, TheEntranceRunsOnItsTimes) {
    open();
    EXPECT_TRUE(logged("top StartPos"));
    EXPECT_FALSE(find("vsSign"));
    seconds(1.2f);
    EXPECT_FALSE(find("vsSign"));
    seconds(0.15f);
    EXPECT_TRUE(find("vsSign"));
    EXPECT_FALSE(logged("top Show"));
    seconds(0.7f);
    EXPECT_TRUE(logged("top Show"));
    EXPECT_TRUE(logged("hero PrepareToFight"));
    EXPECT_TRUE(logged("enemy PrepareToFight"));
    EXPECT_TRUE(controller().isFaderHide);
    // The fighters are in place at 2.05 s but no game has been started yet, which separates the
    // end of the entrance from the start of the round.
    EXPECT_EQ(lastGame(), "");
    seconds(1.0f);
    // Three seconds in, the bars fill to the lives and the first round starts.
    EXPECT_FLOAT_EQ(find("VS_heroLifeBar")->get<Probe>()->value, VSModel::LIFE_HERO);
    EXPECT_FLOAT_EQ(find("VS_enemyLifeBar")->get<Probe>()->value, VSModel::LIFE_ENEMY);
    EXPECT_NE(lastGame(), "");
}

// Checks the mapping from enemy number to animation state name without opening a battle. Enemies
// 1, 3 and 7 use the plain container prefix, 4 uses Enemy3 and 5, 6 and 8 use Enemy5, so the
// number in the prefix is not the enemy's own number.
TEST_F(RoundTest, EachEnemyEntersByItsContainersPath) {
    struct Case {
        int enemy;
        const char* enter;
        const char* fight;
    };
    for (const Case& c : {Case{1, "EnemyContainerEnter", "EnemyContainerFightPos"},
                          Case{3, "EnemyContainerEnter", "EnemyContainerFightPos"},
                          Case{4, "Enemy3ContainerEnter", "Enemy3ContainerFightPos"},
                          Case{5, "Enemy5ContainerEnter", "Enemy5ContainerFightPos"},
                          Case{6, "Enemy5ContainerEnter", "Enemy5ContainerFightPos"},
                          Case{7, "EnemyContainerEnter", "EnemyContainerFightPos"},
                          Case{8, "Enemy5ContainerEnter", "Enemy5ContainerFightPos"}}) {
        EXPECT_EQ(VSGameController::enemyContainerState(c.enemy, "Enter"), c.enter) << c.enemy;
        EXPECT_EQ(VSGameController::enemyContainerState(c.enemy, "FightPos"), c.fight) << c.enemy;
    }
}

// Walks through one round by calling its steps by hand: Attack takes the enemy's life,
// SecondAttack redraws the enemy's bar and lets the enemy answer, and NextRound redraws the hero's
// bar and starts the wait for the next game.
TEST_F(RoundTest, ARoundIsTheHerosBlowTheCounterAndTwoSecondsLaterTheNextGame) {
    VSGameController& c = open();
    toFirstRound();
    // Zero chances take the luck out of the rolls, so the hero's damage is exactly the power times
    // 1.5 and the enemy's counter is sure to land.
    VSModel::MISS_CHANCE_HERO = 0;
    VSModel::MISS_CHANCE_ENEMY = 0;
    VSModel::CRITIC_CHANCE_HERO = 0;
    VSModel::ATTACK_EFFECTIVNESS_HERO = 1.5f;
    // The lives are static values of VSModel that the blows change in place, so they are copied
    // before the first blow for comparison.
    const float enemyLife = VSModel::LIFE_ENEMY, heroLife = VSModel::LIFE_HERO;
    // The report goes by method name to the object tagged MainCamera instead of straight to the
    // controller, which also covers the lookup by name.
    world().findWithTag("MainCamera")->send("Attack", true);
    EXPECT_TRUE(logged("hero Attack first"));
    EXPECT_FLOAT_EQ(VSModel::LIFE_ENEMY, enemyLife - VSModel::ATTACK_POWER_HERO * 1.5f);
    EXPECT_FALSE(logged("critic Show"));
    EXPECT_FALSE(logged("miss Show"));
    c.SecondAttack(true);
    // The life already fell in Attack; the bar is compared after SecondAttack, the step by which
    // it must have caught up.
    EXPECT_FLOAT_EQ(find("VS_enemyLifeBar")->get<Probe>()->value, VSModel::LIFE_ENEMY);
    EXPECT_TRUE(logged("enemy Attack counter"));
    // Just a drop is checked, since the test fixes neither the enemy's power nor its other rolls.
    EXPECT_LT(VSModel::LIFE_HERO, heroLife);
    // Clearing the log forgets the first round's game, so lastGame() stays empty until the next
    // one starts.
    battleLog().clear();
    c.NextRound();
    EXPECT_FLOAT_EQ(find("VS_heroLifeBar")->get<Probe>()->value, VSModel::LIFE_HERO);
    // 1.9 s and then 2.1 s in all bracket the two-second pause between rounds.
    seconds(1.9f);
    EXPECT_EQ(lastGame(), "");
    seconds(0.2f);
    EXPECT_NE(lastGame(), "");
}

// A chance of 1 or 0 forces each roll. The SuperAttack case has a miss chance of 1 and still does
// damage, and the MissAttack case has a miss chance of 0 and still misses, so those two reports do
// not depend on the miss roll.
TEST_F(RoundTest, TheRoundsPopupFollowsTheRolls) {
    struct Case {
        const char* report;
        float miss, critic;
        const char* popup;
        bool damage;
    };
    for (const Case& k : {Case{"Attack", 1, 0, "miss Show", false}, Case{"Attack", 0, 1, "critic Show", true},
                          Case{"Attack", 0, 0, "", true}, Case{"SuperAttack", 1, 0, "super Show", true},
                          Case{"MissAttack", 0, 0, "miss Show", false}}) {
        SCOPED_TRACE(std::string(k.report) + " " + k.popup);
        // Each case needs a fresh battle, so the fixture is taken down and set up again inside the
        // loop. The calls stay balanced with the SetUp before the test body and the TearDown after
        // it.
        TearDown();
        SetUp();
        VSGameController& c = open();
        toFirstRound();
        VSModel::MISS_CHANCE_HERO = k.miss;
        VSModel::CRITIC_CHANCE_HERO = k.critic;
        const float life = VSModel::LIFE_ENEMY;
        battleLog().clear();
        if (std::string(k.report) == "Attack")
            c.Attack(true);
        else if (std::string(k.report) == "SuperAttack")
            c.SuperAttack();
        else
            c.MissAttack();
        EXPECT_TRUE(logged("hero Attack first"));
        // Checks all three popups against the expected one, so a second popup shown by mistake
        // fails too. An empty expectation matches none of them.
        for (const char* popup : {"miss Show", "critic Show", "super Show"})
            EXPECT_EQ(logged(popup), std::string(popup) == k.popup) << popup;
        EXPECT_EQ(VSModel::LIFE_ENEMY < life, k.damage);
    }
}

// The enemy is left with 0.5 life and the hero cannot miss, so the first blow ends the fight and
// SecondAttack must not let the enemy strike back.
TEST_F(RoundTest, AHeroBlowThatKillsGetsNoCounterAndWins) {
    VSGameController& c = open();
    toFirstRound();
    VSModel::LIFE_ENEMY = 0.5f;
    VSModel::MISS_CHANCE_HERO = 0;
    c.Attack(true);
    c.SecondAttack(true);
    EXPECT_FALSE(logged("enemy Attack counter"));
    // The kill is counted at once, before any time passes, while the bar's exit and the death
    // animation are looked for about a second later.
    EXPECT_EQ(hero().vsEnemiesKilled, 1);
    seconds(1.05f);
    EXPECT_TRUE(logged("top Hide"));
    EXPECT_TRUE(logged("enemy Death"));
    EXPECT_FALSE(logged("hero Death"));
}

/// The first battle's tutorials, each a template of the test's own with a close button.
class TutorialTest : public RoundTest {
protected:
    // Writes a bare object for each tutorial, so a test can recognise it by name alone. Without
    // the slider, no template is written for that one.
    void writeTutorials(bool withSlider = true) {
        for (const char* name : {"Tutorial3VSGameSpin", "Tutorial3VSPowerBar", "Tutorial3VSSlider",
                                 "Tutorial3VSTouchPoint", "Tutorial17VsPower"})
            if (withSlider || std::string(name) != "Tutorial3VSSlider")
                write(std::string("TutorialsPrefab/") + name + ".xml", std::string("<object name=\"") + name + "\"/>");
    }
    // Gives the name of the first child still alive. Destroyed children can linger in the list and
    // are skipped, and an empty string means no tutorial is up. The holder must exist, as it is
    // used without a check.
    std::string tutorialShown() {
        Object* holder = find("TutorialObject");
        for (const auto& child : holder->children())
            if (!child->destroyed()) return child->name();
        return "";
    }
};

TEST_F(TutorialTest, TheFirstBattleShowsTheFourGamesThenTheVSPowerThenFights) {
    writeTutorials();
    // Owning two charges is what makes the VS-power tutorial follow the four game tutorials; the
    // next test owns none and does not get it.
    prepare(true).heroGameState.superAttackCount = 2;
    VSGameController& c = enter();
    EXPECT_FALSE(hero().vsTutorialShownFirstTime);
    EXPECT_FALSE(find("ButtonPause"));
    for (const char* name : {"Tutorial3VSGameSpin(Clone)", "Tutorial3VSPowerBar(Clone)", "Tutorial3VSSlider(Clone)",
                             "Tutorial3VSTouchPoint(Clone)", "Tutorial17VsPower(Clone)"}) {
        EXPECT_EQ(tutorialShown(), name);
        // Four seconds is longer than the whole entrance up to the top bar, so its absence shows
        // that the entrance is held back and not just slow.
        seconds(4);
        EXPECT_FALSE(logged("top Show")) << "the fight waits for the tutorials";
        c.ButtonClick("CloseButtonTutorial");
        frames(1);
    }
    EXPECT_TRUE(hero().vsPowerTutorialWasShown);
    EXPECT_EQ(tutorialShown(), "");
    EXPECT_TRUE(find("ButtonPause"));
    // Counted from the last close, the entrance takes its usual time of about two seconds.
    seconds(2.1f);
    EXPECT_TRUE(logged("top Show"));
}

TEST_F(TutorialTest, WithoutAChargeTheVSPowerTutorialWaitsAndAMissingTutorialIsPassedOver) {
    writeTutorials(false);
    VSGameController& c = open(true);
    // The game carries all five; the slider's is looked for under a name it does not have.
    c.tutorials[2] = "Tutorial3VSNotInTheGame";
    // The name at index 2 is replaced while the first tutorial is already up and still takes
    // effect, so the list is read as each tutorial comes due.
    EXPECT_EQ(tutorialShown(), "Tutorial3VSGameSpin(Clone)");
    c.ButtonClick("CloseButtonTutorial");
    frames(1);
    EXPECT_EQ(tutorialShown(), "Tutorial3VSPowerBar(Clone)");
    // Back during a tutorial pauses the battle, as during the entrance.
    releaseEscape();
    EXPECT_TRUE(shown("Main Camera/GUI/PauseDialog"));
    EXPECT_EQ(c.currentGUIState, VSGameController::guiStates::pauseMenu);
    // A second Escape closes the dialog again, and the tutorial underneath is still there to be
    // closed.
    releaseEscape();
    EXPECT_FALSE(shown("Main Camera/GUI/PauseDialog"));
    EXPECT_FALSE(find("ButtonPause")) << "the pause button waits for the fight";
    c.ButtonClick("CloseButtonTutorial");
    frames(1);
    // Closing the second goes straight to the fourth: a tutorial that cannot be found must not
    // stop the chain or hold up the fight.
    EXPECT_EQ(tutorialShown(), "Tutorial3VSTouchPoint(Clone)");
    c.ButtonClick("CloseButtonTutorial");
    frames(1);
    EXPECT_EQ(tutorialShown(), "");
    // The flag stays unset, which leaves the VS-power tutorial to be shown in a later battle.
    EXPECT_FALSE(hero().vsPowerTutorialWasShown);
    seconds(2.1f);
    EXPECT_TRUE(logged("top Show"));
}

TEST_F(TutorialTest, ALaterBattleShowsTheVSPowerTutorialOnceWhenAChargeIsOwned) {
    writeTutorials();
    // Without the argument this is not the first battle, so the game tutorials are left out and
    // one charge brings up the VS-power tutorial alone.
    prepare().heroGameState.superAttackCount = 1;
    enter();
    EXPECT_EQ(tutorialShown(), "Tutorial17VsPower(Clone)");
    // The flag is set when the tutorial appears and not when it is closed.
    EXPECT_TRUE(hero().vsPowerTutorialWasShown);
    seconds(2.5f);
    EXPECT_FALSE(logged("top Show"));
    controller().ButtonClick("CloseButtonTutorial");
    frames(1);
    EXPECT_EQ(tutorialShown(), "");
    seconds(2.1f);
    EXPECT_TRUE(logged("top Show"));
}

}  // namespace
}  // namespace zarn::test
