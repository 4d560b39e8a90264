// The fight's record: the end test (the hero's life first, one end per fight), the VS power (one charge per fight,
// none once the fight is decided, the enemy's life to 0 and the win), and the meat of a won fight, paid once.
#include <gtest/gtest.h>

#include "CoreFixture.h"
#include "vs/combat/VSFight.h"
#include "vs/combat/VSMeatReward.h"
#include "vs/combat/VSModel.h"

namespace zarn::test {
namespace {

using Ending = VSFight::Ending;

TEST(FightEnd, TestsTheHeroFirstAndEndsOnce) {
    const struct {
        float hero, enemy;
        Ending ending;
    } cases[] = {{1, 1, Ending::none},      {0.01f, 0.01f, Ending::none}, {0, 5, Ending::GameOver},
                 {-3, 5, Ending::GameOver}, {0, 0, Ending::GameOver},     {-1, -7, Ending::GameOver},
                 {5, 0, Ending::GameWin},   {5, -2.5f, Ending::GameWin}};
    for (const auto& c : cases) {
        VSFight::BeginFight();
        VSModel::LIFE_HERO = c.hero;
        VSModel::LIFE_ENEMY = c.enemy;
        EXPECT_EQ(VSFight::CheckIsGameEnded(), c.ending) << c.hero << " / " << c.enemy;
        const bool over = c.ending != Ending::none;
        EXPECT_EQ(VSFight::IsDecided(), over);
        // Asked again (the next animation event), the fight starts no second road.
        EXPECT_EQ(VSFight::CheckIsGameEnded(), over ? Ending::alreadyOver : Ending::none);
        VSModel::LIFE_HERO = 10;
        VSModel::LIFE_ENEMY = -10;
        EXPECT_EQ(VSFight::CheckIsGameEnded(), over ? Ending::alreadyOver : Ending::GameWin);
    }
}

TEST(FightEnd, VSPowerAttackWinsWhateverTheLives) {
    VSFight::BeginFight();
    VSModel::LIFE_HERO = -4;  // the enemy's counter came first, the pending VS power still wins
    VSModel::LIFE_ENEMY = 25;
    EXPECT_TRUE(VSFight::VSPowerAttackLanded());
    EXPECT_EQ(VSModel::LIFE_ENEMY, 0);
    EXPECT_TRUE(VSFight::IsDecided());
    EXPECT_EQ(VSFight::CheckIsGameEnded(), Ending::alreadyOver);
    EXPECT_FALSE(VSFight::VSPowerAttackLanded()) << "a second landing starts no second win";

    VSFight::BeginFight();
    VSModel::LIFE_HERO = 3;
    VSModel::LIFE_ENEMY = 0;
    ASSERT_EQ(VSFight::CheckIsGameEnded(), Ending::GameWin);
    EXPECT_FALSE(VSFight::VSPowerAttackLanded());
}

// The VS power and the meat, with the game's manager and its saved hero.
class FightWithManager : public CoreFixture {
protected:
    void SetUp() override {
        CoreFixture::SetUp();
        manager_ = &startManager();
        VSFight::BeginFight();
        VSModel::LIFE_HERO = 30;
        VSModel::LIFE_ENEMY = 30;
    }
    HeroGameState& hero() { return manager_->heroGameState; }

    GameManagerScript* manager_ = nullptr;
};

TEST_F(FightWithManager, VSPowerSpendsOneChargePerFightAndSavesIt) {
    hero().superAttackCount = 2;
    int events = 0;
    const auto id = HeroGameState::OnVSPower.subscribe([&] { ++events; });
    EXPECT_TRUE(VSFight::IsLeftVSPower());
    EXPECT_TRUE(VSFight::MayUseVSPower());
    EXPECT_TRUE(VSFight::UseVSPower());
    EXPECT_EQ(hero().superAttackCount, 1);
    EXPECT_EQ(events, 1);
    EXPECT_TRUE(VSFight::IsVSPowerUsed());
    // A second press in the same fight is refused, though a charge is left.
    EXPECT_TRUE(VSFight::IsLeftVSPower());
    EXPECT_FALSE(VSFight::MayUseVSPower());
    EXPECT_FALSE(VSFight::UseVSPower());
    EXPECT_EQ(hero().superAttackCount, 1);
    EXPECT_EQ(events, 1);
    HeroGameState::OnVSPower.unsubscribe(id);

    EXPECT_EQ(restartGame().heroGameState.superAttackCount, 1) << "the spent charge is saved at once";
}

TEST_F(FightWithManager, VSPowerNeedsACharge) {
    hero().superAttackCount = 0;
    EXPECT_FALSE(VSFight::IsLeftVSPower());
    EXPECT_FALSE(VSFight::UseVSPower());
    EXPECT_EQ(hero().superAttackCount, 0);
    EXPECT_FALSE(VSFight::IsVSPowerUsed());
}

TEST_F(FightWithManager, ADecidedFightTakesNoCharge) {
    const struct {
        const char* name;
        float hero, enemy;
        bool endTest;  ///< the end test has run on these lives
        bool mayUse;
    } cases[] = {
        {"both stand", 10, 10, false, true},
        {"both stand, tested", 10, 10, true, true},
        // The hero's blow took the enemy's life; the win is on its way.
        {"enemy down, not yet tested", 10, 0, false, false},
        {"enemy won", 10, -1, true, false},
        {"hero lost", -1, 10, true, false},
        // The enemy's counter took the hero's life but the end test has not run: the power still saves the fight.
        {"hero down, not yet tested", -1, 10, false, true},
    };
    for (const auto& c : cases) {
        VSFight::BeginFight();
        hero().superAttackCount = 3;
        VSModel::LIFE_HERO = c.hero;
        VSModel::LIFE_ENEMY = c.enemy;
        if (c.endTest) VSFight::CheckIsGameEnded();
        EXPECT_EQ(VSFight::MayUseVSPower(), c.mayUse) << c.name;
        EXPECT_EQ(VSFight::UseVSPower(), c.mayUse) << c.name;
        EXPECT_EQ(hero().superAttackCount, c.mayUse ? 2 : 3) << c.name;
    }
}

TEST_F(FightWithManager, TheNextFightMayUseItAgain) {
    hero().superAttackCount = 2;
    ASSERT_TRUE(VSFight::UseVSPower());
    ASSERT_TRUE(VSFight::VSPowerAttackLanded());
    EXPECT_FALSE(VSFight::UseVSPower());
    VSFight::BeginFight();
    VSModel::LIFE_ENEMY = 30;
    EXPECT_FALSE(VSFight::IsVSPowerUsed());
    EXPECT_TRUE(VSFight::UseVSPower());
    EXPECT_EQ(hero().superAttackCount, 0);
}

TEST_F(FightWithManager, AWonFightPaysItsMeatOnce) {
    for (int level : {1, 9, 27, 63}) {
        VSFight::BeginFight();
        GameManagerScript::CurrentLevelNumber = level;
        const int wallet = hero().CurrentMeatsCollected();
        const int total = hero().totalMeatsCollected;
        const float score = hero().currentScore;
        const int reward = VSFight::PayMeatReward();
        EXPECT_GE(reward, VSMeatReward::RewardBase(level)) << "level " << level;
        EXPECT_LE(reward, VSMeatReward::RewardBase(level) + 4 * VSMeatReward::RewardStep(level));
        EXPECT_EQ(hero().CurrentMeatsCollected(), wallet + reward);
        EXPECT_EQ(hero().totalMeatsCollected, total + reward);
        EXPECT_EQ(hero().currentScore, score + 10);
        // The win text shown again shows the same number and pays nothing more.
        EXPECT_EQ(VSFight::PayMeatReward(), reward);
        EXPECT_EQ(hero().CurrentMeatsCollected(), wallet + reward);
        EXPECT_EQ(hero().totalMeatsCollected, total + reward);
        EXPECT_EQ(hero().currentScore, score + 10);
    }
}

TEST_F(FightWithManager, MeatDrawsFromTheGamesStream) {
    GameManagerScript::CurrentLevelNumber = 27;
    random_.reseed(13);
    Random twin(13);
    EXPECT_EQ(VSFight::PayMeatReward(), VSMeatReward::Reward(27, 0, twin));
}

TEST_F(FightWithManager, FinalBossCounterDecidesTheBonus) {
    GameManagerScript::CurrentLevelNumber = 45;
    manager_->vsFinalBossFightCounter = 3;
    EXPECT_EQ(VSFight::PayMeatReward(), 500);
    VSFight::BeginFight();
    manager_->vsFinalBossFightCounter = 0;
    const int reward = VSFight::PayMeatReward();
    EXPECT_GE(reward, 110);
    EXPECT_LE(reward, 150);
}

TEST(FightWithoutManager, PaysNothingAndRefusesThePower) {
    VSFight::BeginFight();
    VSModel::LIFE_ENEMY = 30;
    EXPECT_EQ(VSFight::PayMeatReward(), 0);
    EXPECT_FALSE(VSFight::IsLeftVSPower());
    EXPECT_FALSE(VSFight::UseVSPower());
}

}  // namespace
}  // namespace zarn::test
