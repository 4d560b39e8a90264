// The rolls of a blow: which fighter's chances a roll reads, the damage of plain and critical blows by the round's
// effectiveness, and that the rolls draw one value each from the game's random stream.
#include <gtest/gtest.h>

#include "CoreFixture.h"
#include "platform/system/Random.h"
#include "vs/combat/VSAttackRolls.h"
#include "vs/combat/VSModel.h"

namespace zarn::test {
namespace {

// The numbers of a fight as the difficulty writes them, with the enemy's attack drawn at 11.
void fightValues() {
    // The effectiveness is left out here. These values are static and outlive a test, so each test
    // that checks damage writes ATTACK_EFFECTIVNESS_HERO itself.
    VSModel::ATTACK_POWER_HERO = 10;
    VSModel::ATTACK_POWER_ENEMY = 11;
    VSModel::DEF_HERO = 0;
    VSModel::DEF_ENEMY = 0;
    VSModel::CRITIC_POW_HERO = 0.2f;
    VSModel::CRITIC_POW_ENEMY = 0.05f;
    VSModel::CRITIC_CHANCE_HERO = 0.05f;
    VSModel::CRITIC_CHANCE_ENEMY = 0.05f;
    VSModel::MISS_CHANCE_HERO = 0.05f;
    VSModel::MISS_CHANCE_ENEMY = 0.05f;
}

// Opposite chances for the two fighters make a roll that reads the wrong one fail at once. The
// second half swaps them, so a roll that ignores its flag fails too.
TEST(MissRoll, ReadsTheChanceOfTheFighterThatStrikes) {
    fightValues();
    Random random(5);
    VSModel::MISS_CHANCE_HERO = 1;
    VSModel::MISS_CHANCE_ENEMY = 0;
    for (int i = 0; i < 50; ++i) {
        EXPECT_TRUE(VSAttackRolls::CheckIsAttackMissted(true, random));
        EXPECT_FALSE(VSAttackRolls::CheckIsAttackMissted(false, random));
    }
    VSModel::MISS_CHANCE_HERO = 0;
    VSModel::MISS_CHANCE_ENEMY = 1;
    for (int i = 0; i < 50; ++i) {
        EXPECT_FALSE(VSAttackRolls::CheckIsAttackMissted(true, random));
        EXPECT_TRUE(VSAttackRolls::CheckIsAttackMissted(false, random));
    }
}

TEST(MissRoll, MissesWhenTheDrawIsAtMostTheChance) {
    fightValues();
    Random random(21);
    // Same seed, same values: the twin tells what each roll drew, as long as a check takes exactly
    // one value. One draw more or less would put the two out of step and break the comparisons
    // after it.
    Random twin(21);
    int misses = 0;
    for (int i = 0; i < 2000; ++i) {
        const bool missed = VSAttackRolls::CheckIsAttackMissted(i % 2 == 0, random);
        EXPECT_EQ(missed, twin.value() <= 0.05f);
        misses += missed;
    }
    // 2000 rolls at 0.05 give about 100 misses. The wide band only makes sure that both outcomes
    // really came up in the comparison above.
    EXPECT_GT(misses, 60);
    EXPECT_LT(misses, 140);
}

struct DamageCase {
    const char* name;
    bool hero;
    bool critical;
    // The hero's effectiveness in the enemy's rows too: there is no separate value for the enemy.
    float effectiveness;
    float damage;
};

class DamageRoll : public ::testing::TestWithParam<DamageCase> {};

TEST_P(DamageRoll, ScalesByTheRoundAndTheCritical) {
    const DamageCase c = GetParam();
    fightValues();
    // A chance of 1 or 0 settles the critical beforehand, so the twenty blows must all give the
    // same damage whatever is drawn.
    VSModel::CRITIC_CHANCE_HERO = c.critical ? 1.0f : 0.0f;
    VSModel::CRITIC_CHANCE_ENEMY = c.critical ? 1.0f : 0.0f;
    VSModel::ATTACK_EFFECTIVNESS_HERO = c.effectiveness;
    Random random(9);
    for (int i = 0; i < 20; ++i) {
        const VSAttackRolls::Blow blow = VSAttackRolls::CalculateDamage(c.hero, random);
        EXPECT_FLOAT_EQ(blow.damage, c.damage);
        EXPECT_EQ(blow.isCriticHit, c.critical);
    }
}

// The hero's blow is multiplied by the effectiveness e, the enemy's by 2 - e: after a good round
// 11 * (2 - 1.5) = 5.5, after a poor one 11 * (2 - 0.5) = 16.5. A critical multiplies by 1 +
// CRITIC_POW of the striker: 1.2 * 10 * 1.5 = 18 for the hero.
INSTANTIATE_TEST_SUITE_P(Blows, DamageRoll,
                         ::testing::Values(DamageCase{"heroPlain", true, false, 1.0f, 10},
                                           DamageCase{"heroGoodRound", true, false, 1.5f, 15},
                                           DamageCase{"heroPoorRound", true, false, 0.5f, 5},
                                           DamageCase{"heroCritical", true, true, 1.5f, 1.2f * 10 * 1.5f},
                                           DamageCase{"enemyPlain", false, false, 1.0f, 11},
                                           DamageCase{"enemyAfterGoodRound", false, false, 1.5f, 5.5f},
                                           DamageCase{"enemyAfterPoorRound", false, false, 0.5f, 16.5f},
                                           DamageCase{"enemyCritical", false, true, 0.5f, 1.05f * 11 * 1.5f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DamageRoll, TakesOffTheDefenderDefence) {
    // A fight sets the defences to 0, but the rule keeps them: the hero's blow loses DEF_ENEMY, the enemy's DEF_HERO.
    fightValues();
    VSModel::CRITIC_CHANCE_HERO = 0;
    VSModel::CRITIC_CHANCE_ENEMY = 0;
    VSModel::ATTACK_EFFECTIVNESS_HERO = 1;
    // Unequal defences show which one was taken: 10 - 4 = 6 and 11 - 3 = 8, while swapped ones
    // would give 7 for both.
    VSModel::DEF_ENEMY = 4;
    VSModel::DEF_HERO = 3;
    Random random(2);
    EXPECT_FLOAT_EQ(VSAttackRolls::CalculateDamage(true, random).damage, 6);
    EXPECT_FLOAT_EQ(VSAttackRolls::CalculateDamage(false, random).damage, 8);
    // No floor: a blow weaker than the defence heals.
    VSModel::DEF_ENEMY = 12;
    EXPECT_FLOAT_EQ(VSAttackRolls::CalculateDamage(true, random).damage, -2);
}

TEST(DamageRoll, CriticalWhenTheDrawIsAtMostTheChance) {
    fightValues();
    VSModel::ATTACK_EFFECTIVNESS_HERO = 1;
    Random random(77);
    Random twin(77);
    int criticals = 0;
    for (int i = 0; i < 2000; ++i) {
        // The enemy strikes every third blow, so both fighters meet plain and critical draws on
        // one stream.
        const bool hero = i % 3 != 0;
        const VSAttackRolls::Blow blow = VSAttackRolls::CalculateDamage(hero, random);
        const bool critical = twin.value() <= 0.05f;
        EXPECT_EQ(blow.isCriticHit, critical);
        // At effectiveness 1 only the critical changes the damage: 10 * 1.2 = 12 for the hero, 11
        // * 1.05 = 11.55 for the enemy.
        EXPECT_FLOAT_EQ(blow.damage, hero ? (critical ? 12.0f : 10.0f) : (critical ? 11.55f : 11.0f));
        criticals += critical;
    }
    EXPECT_GT(criticals, 60);
    EXPECT_LT(criticals, 140);
}

// Without a stream of their own the rolls draw from the game's, one value each.
class RollsOnTheGamesStream : public CoreFixture {};

TEST_F(RollsOnTheGamesStream, DrawOneValueEach) {
    fightValues();
    VSModel::ATTACK_EFFECTIVNESS_HERO = 1;
    for (std::uint32_t seed : {1u, 30u, 4242u}) {
        random_.reseed(seed);
        Random twin(seed);
        for (int i = 0; i < 300; ++i) {
            const bool hero = i % 2 == 0;
            // The miss roll comes before the damage roll on both streams; the twin has to be read
            // in the same order.
            EXPECT_EQ(VSAttackRolls::CheckIsAttackMissted(hero), twin.value() <= 0.05f);
            EXPECT_EQ(VSAttackRolls::CalculateDamage(hero).isCriticHit, twin.value() <= 0.05f);
        }
        // The next value must agree as well, which catches an extra draw made after the last
        // comparison.
        EXPECT_EQ(random_.value(), twin.value());
    }
}

}  // namespace
}  // namespace zarn::test
