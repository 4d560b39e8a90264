// The difficulty of a fight: which bucket a level and an ability level fall in (single-precision edges included),
// the lives and attacks each bucket gives, the order of its draws, boss fights, and what the component does when
// a battle scene wakes.
#include <gtest/gtest.h>

#include <string>

#include "CoreFixture.h"
#include "platform/system/Random.h"
#include "vs/combat/Register.h"
#include "vs/combat/VSDifficultLevel.h"
#include "vs/combat/VSFight.h"
#include "vs/combat/VSModel.h"

namespace zarn::test {
namespace {

using Bucket = VSDifficultLevel::gamesDifficultLevel;

struct BucketCase {
    int level;
    int vsPower;
    Bucket bucket;
};

class DifficultyBucket : public ::testing::TestWithParam<BucketCase> {};

TEST_P(DifficultyBucket, FollowsTheLevelAndTheAbility) {
    const BucketCase c = GetParam();
    EXPECT_EQ(VSDifficultLevel::BucketOf(c.level, c.vsPower), c.bucket)
        << "level " << c.level << " ability " << c.vsPower;
}

// Each row a level and an ability level at an edge of a bucket.
const BucketCase bucketEdges[] = {
    // Without the ability: 1..10 normal, 11..13 hard, 14..19 very hard, 20 on impossible.
    {1, 0, Bucket::normal},
    {10, 0, Bucket::normal},
    {11, 0, Bucket::hard},
    {13, 0, Bucket::hard},
    {14, 0, Bucket::veryHard},
    {19, 0, Bucket::veryHard},
    {20, 0, Bucket::impossible},
    {45, 0, Bucket::impossible},
    {63, 0, Bucket::impossible},
    // Each ability level moves the edges up by five levels.
    {15, 1, Bucket::normal},
    {16, 1, Bucket::hard},
    {24, 1, Bucket::veryHard},
    {25, 1, Bucket::impossible},
    {39, 4, Bucket::veryHard},
    {40, 4, Bucket::impossible},
    {45, 4, Bucket::impossible},
    // The easy side: a <= -0.375 is very easy, below -0.2 easy.
    {1, 3, Bucket::veryEasy},
    {5, 3, Bucket::veryEasy},
    {6, 3, Bucket::easy},
    {1, 2, Bucket::easy},
    {2, 1, Bucket::easy},
    {3, 1, Bucket::normal},
    {16, 4, Bucket::easy},
    {17, 4, Bucket::normal},
    {1, 10, Bucket::veryEasy},
};

INSTANTIATE_TEST_SUITE_P(Edges, DifficultyBucket, ::testing::ValuesIn(bucketEdges), [](const auto& info) {
    return "level" + std::to_string(info.param.level) + "ability" + std::to_string(info.param.vsPower);
});

TEST(DifficultyScore, SinglePrecisionEdgesFallAsTheGameCountsThem) {
    // Level 2 with one ability level lands on the single-precision -0.2, just below the decimal -0.2: easy.
    const float twoOne = VSDifficultLevel::DifficultyScore(2, 1);
    EXPECT_EQ(twoOne, -0.2f);
    EXPECT_LT(static_cast<double>(twoOne), -0.2);
    EXPECT_EQ(VSDifficultLevel::BucketOf(twoOne), Bucket::easy);
    // Level 17 with four lands just above the decimal -0.2: normal.
    const float seventeenFour = VSDifficultLevel::DifficultyScore(17, 4);
    EXPECT_GT(static_cast<double>(seventeenFour), -0.2);
    EXPECT_EQ(VSDifficultLevel::BucketOf(seventeenFour), Bucket::normal);
    // Level 10 gives exactly 0.125 (normal), level 13 the single-precision 0.2 (hard), level 20 0.375 (impossible).
    EXPECT_EQ(VSDifficultLevel::DifficultyScore(10, 0), 0.125f);
    EXPECT_EQ(VSDifficultLevel::DifficultyScore(13, 0), 0.2f);
    EXPECT_GT(static_cast<double>(VSDifficultLevel::DifficultyScore(13, 0)), 0.2);
    EXPECT_EQ(VSDifficultLevel::DifficultyScore(20, 0), 0.375f);
    EXPECT_EQ(VSDifficultLevel::DifficultyScore(1, 3), -0.475f);
}

TEST(DifficultyBucketRow, IndexesTheTablesAndDecidesTheHint) {
    const struct {
        Bucket bucket;
        int row;
        bool hint;
    } cases[] = {{Bucket::veryEasy, 0, false}, {Bucket::easy, 1, false},    {Bucket::normal, 2, false},
                 {Bucket::hard, 3, false},     {Bucket::veryHard, 4, true}, {Bucket::impossible, 5, true}};
    for (const auto& c : cases) {
        VSDifficultLevel::VS_DIFFICULT_LVL = c.bucket;
        EXPECT_EQ(VSDifficultLevel::GamesTableRow(), c.row);
        EXPECT_EQ(VSDifficultLevel::IsLowVSPowerHintOffered(), c.hint) << c.row;
    }
}

// One fight's numbers for each bucket: the hero's life cut and the enemy's attack lie in the bucket's ranges, the
// enemy's life is never cut, and the draws come in the stated order (the life cut first).
struct FightCase {
    const char* name;
    int level;
    int vsPower;
    Bucket bucket;
    float cutLow, cutHigh;        ///< the hero's life cut, as factors of d; no draw when both are 0
    float attackLow, attackHigh;  ///< the enemy's attack above 10; no draw when both are 0
};

class DifficultyFight : public ::testing::TestWithParam<FightCase> {};

TEST_P(DifficultyFight, DrawsTheBucketsAdjustment) {
    const FightCase c = GetParam();
    for (std::uint32_t seed : {1u, 2u, 99u, 2024u}) {
        VSModel::ATTACK_EFFECTIVNESS_HERO = 0.7f;
        VSDifficultLevel difficulty;
        Random random(seed);
        difficulty.Compute(c.level, c.vsPower, false, random);
        Random twin(seed);

        const float d = static_cast<float>(c.level) / 45.0f;
        const float life = d * 40.0f + 20.0f;
        float heroLife = life;
        if (c.cutHigh > 0) heroLife -= twin.range(d * c.cutLow, d * c.cutHigh);
        float attack = 10;
        if (c.attackHigh != c.attackLow) attack += twin.range(c.attackLow, c.attackHigh);
        EXPECT_EQ(random.value(), twin.value()) << "the bucket draws as many values as it adjusts";

        EXPECT_EQ(VSDifficultLevel::VS_DIFFICULT_LVL, c.bucket);
        EXPECT_EQ(VSModel::LIFE_ENEMY, life);
        EXPECT_EQ(VSModel::LIFE_HERO, heroLife);
        EXPECT_GE(VSModel::LIFE_HERO, life - d * c.cutHigh);
        EXPECT_LE(VSModel::LIFE_HERO, life - d * c.cutLow);
        EXPECT_EQ(VSModel::ATTACK_POWER_ENEMY, attack);
        EXPECT_GE(VSModel::ATTACK_POWER_ENEMY, 10 + c.attackLow);
        EXPECT_LE(VSModel::ATTACK_POWER_ENEMY, 10 + c.attackHigh);

        // The rest is the same in every bucket; the defences play no part in a fight.
        EXPECT_EQ(VSModel::ATTACK_POWER_HERO, 10);
        EXPECT_EQ(VSModel::DEF_HERO, 0);
        EXPECT_EQ(VSModel::DEF_ENEMY, 0);
        EXPECT_EQ(VSModel::CRITIC_POW_HERO, 0.2f);
        EXPECT_EQ(VSModel::CRITIC_POW_ENEMY, 0.05f);
        EXPECT_EQ(VSModel::CRITIC_CHANCE_HERO, 0.05f);
        EXPECT_EQ(VSModel::CRITIC_CHANCE_ENEMY, 0.05f);
        EXPECT_EQ(VSModel::MISS_CHANCE_HERO, 0.05f);
        EXPECT_EQ(VSModel::MISS_CHANCE_ENEMY, 0.05f);
        EXPECT_EQ(VSModel::ATTACK_EFFECTIVNESS_HERO, 0.7f) << "only the mini-games write the effectiveness";
        EXPECT_EQ(difficulty.heroDefence, 4);
        EXPECT_EQ(difficulty.enemyDefence, 4);
        EXPECT_EQ(difficulty.difficult, d);
        EXPECT_EQ(difficulty.currentLevel, c.level);
        EXPECT_EQ(difficulty.currentVSPower, c.vsPower);
    }
}

INSTANTIATE_TEST_SUITE_P(Buckets, DifficultyFight,
                         ::testing::Values(FightCase{"veryEasy", 3, 3, Bucket::veryEasy, 0, 0, -0.5f, 0.5f},
                                           FightCase{"easy", 8, 3, Bucket::easy, 0, 0, -1, 1},
                                           FightCase{"normal", 9, 0, Bucket::normal, 0, 0, 0, 2},
                                           FightCase{"hard", 12, 0, Bucket::hard, 10, 40, 1, 4},
                                           FightCase{"veryHard", 16, 0, Bucket::veryHard, 0, 0, 0, 0},
                                           FightCase{"impossible", 63, 0, Bucket::impossible, 20, 40, 4, 8}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DifficultyLives, GrowWithTheLevel) {
    const struct {
        int level;
        float life;
    } cases[] = {{9, 28}, {45, 60}, {63, 76}};
    for (const auto& c : cases) {
        VSDifficultLevel difficulty;
        Random random(5);
        difficulty.Compute(c.level, 0, false, random);
        EXPECT_FLOAT_EQ(VSModel::LIFE_ENEMY, c.life) << "level " << c.level;
        EXPECT_FLOAT_EQ(difficulty.enemyLife, c.life);
    }
}

TEST(DifficultyBoss, DoublesBothLivesAfterTheAdjustment) {
    for (int level : {9, 12, 16, 45, 63}) {
        for (std::uint32_t seed : {3u, 17u}) {
            Random ordinaryStream(seed);
            VSDifficultLevel ordinary;
            ordinary.Compute(level, 0, false, ordinaryStream);
            const float heroLife = VSModel::LIFE_HERO;
            const float enemyLife = VSModel::LIFE_ENEMY;
            const float attack = VSModel::ATTACK_POWER_ENEMY;

            Random bossStream(seed);
            VSDifficultLevel boss;
            boss.Compute(level, 0, true, bossStream);
            EXPECT_EQ(VSModel::LIFE_HERO, 2 * heroLife) << "level " << level;
            EXPECT_EQ(VSModel::LIFE_ENEMY, 2 * enemyLife) << "level " << level;
            EXPECT_EQ(VSModel::ATTACK_POWER_ENEMY, attack) << "a boss hits no harder";
        }
    }
}

TEST(DifficultyBoss, FinalBossLevelUnderImpossible) {
    for (std::uint32_t seed : {1u, 8u, 64u, 512u}) {
        Random random(seed);
        VSDifficultLevel difficulty;
        difficulty.Compute(45, 0, true, random);
        Random twin(seed);
        ASSERT_EQ(VSDifficultLevel::VS_DIFFICULT_LVL, Bucket::impossible);
        EXPECT_FLOAT_EQ(VSModel::LIFE_ENEMY, 120);
        EXPECT_EQ(VSModel::LIFE_HERO, 2 * (60 - twin.range(20.0f, 40.0f)));
        EXPECT_GE(VSModel::LIFE_HERO, 40);
        EXPECT_LE(VSModel::LIFE_HERO, 80);
    }
}

// The component in a battle scene of its own: it reads the game's level, ability and boss flag when it wakes and
// draws from the game's random stream.
class DifficultyWaking : public CoreFixture {
protected:
    void SetUp() override {
        CoreFixture::SetUp();
        registerVsCombatComponents();
    }
    void TearDown() override {
        GameManagerScript::BOSS_VS = 0;
        CoreFixture::TearDown();
    }
};

TEST_F(DifficultyWaking, ReadsTheGameWhenItWakes) {
    const struct {
        int level;
        int vsPower;
        int boss;
        Bucket bucket;
        float enemyLife;
    } cases[] = {{45, 0, 7, Bucket::impossible, 120},
                 {20, 2, 0, Bucket::normal, 20.0f / 45 * 40 + 20},
                 {9, 0, 0, Bucket::normal, 28}};
    GameManagerScript& manager = startManager();
    for (const auto& c : cases) {
        GameManagerScript::CurrentLevelNumber = c.level;
        GameManagerScript::BOSS_VS = c.boss;
        manager.heroGameState.vsPowerLevel = c.vsPower;
        VSModel::LIFE_HERO = 0;  // the previous fight is decided
        VSFight::CheckIsGameEnded();
        ASSERT_TRUE(VSFight::IsDecided());

        Object& camera = build(R"(<object name="Main Camera"><VSDifficultLevel/></object>)");
        const VSDifficultLevel& difficulty = *camera.get<VSDifficultLevel>();
        EXPECT_EQ(VSDifficultLevel::VS_DIFFICULT_LVL, c.bucket) << "level " << c.level;
        EXPECT_EQ(difficulty.currentLevel, c.level);
        EXPECT_EQ(difficulty.currentVSPower, c.vsPower);
        EXPECT_FLOAT_EQ(VSModel::LIFE_ENEMY, c.enemyLife);
        EXPECT_EQ(VSFight::CheckIsGameEnded(), VSFight::Ending::none) << "waking opens a new fight";
    }
}

TEST_F(DifficultyWaking, SceneStartedAloneReadsTheSavedAbility) {
    GameManagerScript& manager = startManager();
    manager.heroGameState.vsPowerLevel = 3;
    manager.SaveHero();
    // The game starts again on this save with the battle scene alone: no manager yet.
    world_.reset();
    assets_.reset();
    openStore();
    ASSERT_EQ(GameManagerScript::Instance(), nullptr);
    GameManagerScript::CurrentLevelNumber = 10;  // normal without the ability, easy with three levels of it
    Object& camera = build(R"(<object name="Main Camera"><VSDifficultLevel/></object>)");
    ASSERT_NE(GameManagerScript::Instance(), nullptr);
    EXPECT_EQ(camera.get<VSDifficultLevel>()->currentVSPower, 3);
    EXPECT_EQ(VSDifficultLevel::VS_DIFFICULT_LVL, Bucket::easy);
}

TEST_F(DifficultyWaking, DrawsFromTheGamesStream) {
    startManager();
    GameManagerScript::CurrentLevelNumber = 12;  // hard: two draws
    random_.reseed(41);
    build(R"(<object name="Main Camera"><VSDifficultLevel/></object>)");
    Random twin(41);
    const float d = 12.0f / 45.0f;
    EXPECT_EQ(VSModel::LIFE_HERO, d * 40 + 20 - twin.range(d * 10, d * 40));
    EXPECT_EQ(VSModel::ATTACK_POWER_ENEMY, 10 + twin.range(1.0f, 4.0f));
}

}  // namespace
}  // namespace zarn::test
