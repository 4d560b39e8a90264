// The level spawner: the start of a level, the stream of patterns ahead of the camera, special patterns, the
// ending platform and the random choices.

#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "LevelFixture.h"
#include "core/state/GameManagerScript.h"
#include "platform/animation/Register.h"
#include "runner/Register.h"
#include "runner/level/PlatformBlockGenerator.h"

namespace zarn::test {
namespace {

// Builds levels from pattern and level files written by each test, then drives the spawner by
// moving the camera. Expected places are sums of piece widths, so they can be worked out by hand.
class SpawnerTest : public LevelFixture {
protected:
    /// A level over these patterns (each a flat ground of `length` middle pieces, its only block final).
    SpawnerManager& level(const std::string& attributes, const std::vector<std::pair<std::string, int>>& patterns) {
        // The pattern files have to exist before the level that names them is made.
        for (auto& [name, length] : patterns)
            write("Patterns/" + name + ".xml", patternXml(name, {{0.0f, length, "none", true}}));
        write("Levels/TestLevel.xml", levelXml(attributes));
        scene(testPieces(), 16);
        return *make("Levels/TestLevel").get<SpawnerManager>();
    }
    /// Runs frames while the camera moves right by `speed` units a second, until it reaches `x`.
    void runTo(float x, float speed = 10.0f) {
        while (camera().position().x < x) {
            moveCamera(speed / 60.0f);
            frames(1);
        }
    }
    // The length one middle piece adds to a row.
    static constexpr float m = 1.525f;
};

TEST_F(SpawnerTest, AFreshRunLaysTheGroundAndTheFirstPatternAtOnce) {
    SpawnerManager& s = level(R"(patternsArray="Patterns/A")", {{"A", 10}});
    s.ResetLevel();
    // 40 pieces of ground, then the pattern's first block replacing the ground's right piece.
    EXPECT_TRUE(xsOf("TestRight").empty());
    // The end is counted as soon as the pattern is begun, while its laying is still under way:
    // 42.44 + 15.25 = 57.69.
    EXPECT_NEAR(s.patternEndX, 42.44f + 10 * m, 1e-3);
    // The next pattern is due when the spawner reaches the start of this one, not its end.
    EXPECT_NEAR(s.startPatternX, 42.44f, 1e-3);
    EXPECT_TRUE(s.platformIsSpawning);
    frames(10);
    EXPECT_FALSE(s.platformIsSpawning);
    auto middles = xsOf("TestMiddle");
    // The 40 of the ground and the 10 of the pattern.
    ASSERT_EQ(middles.size(), 50u);
    EXPECT_NEAR(middles[40], 42.44f - m / 2, 1e-3) << "the pattern starts half a piece before the ground's end";
    EXPECT_TRUE(std::isinf(s.platforms[0]->platformEndX)) << "the rows stop while patterns come";
}

TEST_F(SpawnerTest, PatternsComeAsTheSpawnerReachesThem) {
    // Sequences of one pattern and the default gap: the second pattern comes at the first one's start, then each
    // one only once the spawner is 50 past the end of the one before.
    SpawnerManager& s = level(R"(patternsArray="Patterns/A")", {{"A", 20}});
    s.ResetLevel();
    frames(1);
    const float firstEnd = s.patternEndX;
    // The spawner runs 32 ahead of the camera, so it reaches x = 42.44 when the camera is at
    // 10.44. This stops just short of that, the next run just past it.
    runTo(42.44f - 32 - 0.2f);
    EXPECT_NEAR(s.patternEndX, firstEnd, 1e-4);
    runTo(42.44f - 32 + 0.2f);
    // With 20 pieces a pattern is 30.5 long: the first ends at 72.94, the second at 103.44.
    EXPECT_NEAR(s.patternEndX, firstEnd + 20 * m, 1e-3) << "the second pattern is attached at the first one's end";
    const float secondEnd = s.patternEndX;
    runTo(firstEnd - 32 + 0.2f);  // the spawner reaches the second pattern's start
    // A finished sequence sets the next start 50 past its end, at 153.44.
    EXPECT_NEAR(s.startPatternX, secondEnd + 50, 1e-3);
    runTo(secondEnd + 50 - 32 - 0.2f);
    EXPECT_NEAR(s.patternEndX, secondEnd, 1e-4);
    runTo(secondEnd + 50 - 32 + 0.2f);
    // Attached half a middle piece before the end.
    EXPECT_NEAR(s.patternEndX, secondEnd - m / 2 + 20 * m, 1e-3);
}

TEST_F(SpawnerTest, InsideASequenceTheNextPatternComes20BeforeTheEnd) {
    // Equal least and greatest lengths make the sequence certain to have three patterns, so the
    // steps below stay inside it.
    SpawnerManager& s = level(R"(patternsArray="Patterns/A" minPatternLength="3" maxPatternLength="3")", {{"A", 30}});
    s.ResetLevel();
    runTo(42.44f - 32 + 0.2f);  // the sequence's first pattern, after the one of the reset
    // Here start is 88.19 and end 133.94, as the reset's pattern and the one after it are each
    // 45.75 long.
    const float start = s.startPatternX, end = s.patternEndX;
    EXPECT_NEAR(start, 42.44f + 30 * m, 1e-3);
    runTo(start - 32 + 0.2f);
    // Inside a sequence the next pattern is due a tile before the end, at 113.46, so that the
    // ground goes on without a break.
    EXPECT_NEAR(s.startPatternX, end - 20.48f, 1e-3);
    runTo(end - 20.48f - 32 + 0.2f);
    // Attached at the very end, without the half piece taken off where a new sequence begins.
    EXPECT_NEAR(s.patternEndX, end + 30 * m, 1e-3);
}

TEST_F(SpawnerTest, ASpecialPatternWaitsForThePatternBeingLaid) {
    write("Patterns/Special.xml",
          patternXml("Special", {{0.0f, 3, "none", true}}, R"(<object name="Meat" at="2 -2"/>)"));
    SpawnerManager& s = level(R"(patternsArray="Patterns/A")", {{"A", 10}});
    Object& special = world().assets().requireTemplate("Patterns/Special");
    s.ResetLevel();
    const float end = s.patternEndX;
    ASSERT_TRUE(s.platformIsSpawning);
    // The call returns without laying anything, and the request is kept until the running pattern
    // is done.
    s.SpawnSpecialPattern(&special, false);
    EXPECT_NEAR(s.patternEndX, end, 1e-4) << "nothing laid while a pattern is being laid";
    frames(10);
    // Three pieces add 4.575, so the end moves from 57.69 to 62.27.
    EXPECT_NEAR(s.patternEndX, end + 3 * m, 1e-3);
    EXPECT_TRUE(s.platformSpawned);
    frames(10);
    ASSERT_EQ(laidUnder("EnemiesRoot").size(), 1u);
    // Objects of a pattern are placed from its start, half a piece before the old end: 57.69 -
    // 0.7625 + 2 = 58.93.
    EXPECT_NEAR(laidUnder("EnemiesRoot")[0]->transform().position().x, end - m / 2 + 2, 1e-3);
}

TEST_F(SpawnerTest, ANullSpecialPatternIsAnError) {
    SpawnerManager& s = level(R"(patternsArray="Patterns/A")", {{"A", 10}});
    s.SpawnSpecialPattern(nullptr, false);
    EXPECT_EQ(countLogged(spdlog::level::err, "special pattern is null"), 1);
}

TEST_F(SpawnerTest, TheEndingPlatformComesAfterThePatternAndStopsTheStream) {
    SpawnerManager& s = level(R"(patternsArray="Patterns/A")", {{"A", 10}});
    s.ResetLevel();
    // The goal is reached while the first pattern is still being laid: its end is already counted.
    const float endX = s.SpawnEndPlatfrom();
    EXPECT_NEAR(endX, 42.44f + 10 * m, 1e-3);
    // An infinite start is one the spawner never reaches, which is how the stream is stopped.
    EXPECT_TRUE(std::isinf(s.startPatternX));
    frames(10);
    // The starting ground, the pattern that was still being laid, and the ending platform.
    EXPECT_EQ(xsOf("TestMiddle").size(), 40u + 10u + 76u);
    ASSERT_EQ(xsOf("TestRight").size(), 1u);
    // Far beyond the usual gap of 50, so a stream that had gone on would have moved patternEndX.
    runTo(endX + 200);
    EXPECT_NEAR(s.patternEndX, endX, 1e-3) << "no pattern after the ending platform";
}

TEST_F(SpawnerTest, ASpecialPatternAfterTheEndingPlatformComesAfterItAndTheStreamGoesOn) {
    write("Patterns/Special.xml", patternXml("Special", {{0.0f, 3, "none", true}}));
    SpawnerManager& s = level(R"(patternsArray="Patterns/A")", {{"A", 10}});
    Object& special = world().assets().requireTemplate("Patterns/Special");
    s.ResetLevel();
    // Lets the first pattern finish, so that the special one below is not made to wait.
    frames(10);
    s.SpawnEndPlatfrom();
    const float platformEnd = s.platforms[0]->platformEndX;
    s.SpawnSpecialPattern(&special, false);
    EXPECT_NEAR(s.patternEndX, platformEnd + 3 * m, 1e-3) << "attached at once, after the ending platform";
    const float specialEnd = s.patternEndX;
    // The spawner is then 52 past the special pattern's end, just over the gap of 50.
    runTo(specialEnd + 20);
    EXPECT_GT(s.patternEndX, specialEnd) << "the loop lays further patterns after it";
}

TEST_F(SpawnerTest, TheChasedEnemyIsPlacedAheadOfTheHeroToBeCaught) {
    registerRunnerComponents();
    registerAnimationComponents();
    write("Levels/Chase.xml", levelXml(R"(patternsArray="Patterns/A" initialGameState="State_Chase" )"
                                       R"(chasingEnemy="Enemies/EnemyChasing")"));
    // Called for the scene and the pattern file it sets up. Its level is destroyed at once, so
    // that the chase level is the one at work.
    SpawnerManager& s = level(R"(patternsArray="Patterns/A")", {{"A", 10}});
    destroy(s.object());
    Object& hero = build(R"(<object name="Hero" tag="Hero" at="120 -2.5"><CharacterBehaviourScript/></object>)");
    SpawnerManager& chase = *make("Levels/Chase").get<SpawnerManager>();
    Object* enemy = chase.chasingEnemyObject();
    ASSERT_NE(enemy, nullptr);
    EXPECT_TRUE(enemy->name().starts_with("EnemyChasing")) << "a live copy replaces the template";
    // Put to sleep first, so the check below shows that winChase wakes it.
    enemy->setActive(false);
    chase.winChase();
    EXPECT_TRUE(enemy->activeSelf());
    // With the hero at (120, -2.5) the enemy belongs at (135, -0.5).
    EXPECT_NEAR(enemy->transform().position().x, hero.transform().position().x + 15, 1e-3);
    EXPECT_NEAR(enemy->transform().position().y, hero.transform().position().y + 2, 1e-3);
}

TEST_F(SpawnerTest, StartingLengthsFollowTheLevelsMode) {
    struct Case {
        Model::GameStates mode;
        int levelNumber;
        bool resumed;
        size_t middles;
    };
    // A chase starts with 50 pieces at level 45 but 30 at level 44, and a resumed escape gets 40
    // in place of 30.
    for (const Case& c :
         {Case{Model::GameStates::State_Standard, 1, false, 40}, Case{Model::GameStates::State_Chase, 45, false, 50},
          Case{Model::GameStates::State_Chase, 44, false, 30}, Case{Model::GameStates::State_Escape, 3, false, 30},
          Case{Model::GameStates::State_Escape, 3, true, 40}, Case{Model::GameStates::State_Endless, 1, false, 40}}) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        // A pattern without blocks adds no pieces, so the count below is the starting ground
        // alone.
        write("Patterns/Empty.xml", "<object name=\"Empty\"/>");
        SpawnerManager& s = level(R"(patternsArray="Patterns/Empty")", {});
        s.initialGameState = c.mode;
        GameManagerScript::CurrentLevelNumber = c.levelNumber;
        GameManagerScript::IsResumedOrRessurect = c.resumed;
        s.ResetLevel();
        EXPECT_EQ(xsOf("TestMiddle").size(), c.middles);
        // The flag is static and outlives the level, so it is put back before the next case or
        // test reads it.
        GameManagerScript::IsResumedOrRessurect = false;
        destroy(s.object());
        // Returns this case's pieces to the pool, so that the next case does not count them too.
        ObjectPool::RecycleAll();
        frames(1);
    }
}

TEST_F(SpawnerTest, OrdinaryPicksNeverRepeatEitherOfTheTwoBefore) {
    // With four patterns, two are left to choose from once the last two are ruled out.
    SpawnerManager& s = level(R"(patternsArray="Patterns/P0, Patterns/P1, Patterns/P2, Patterns/P3")",
                              {{"P0", 1}, {"P1", 1}, {"P2", 1}, {"P3", 1}});
    std::vector<const Object*> picks;
    std::map<const Object*, int> counts;
    for (int i = 0; i < 400; ++i) {
        picks.push_back(s.ChoosePattern());
        ++counts[picks.back()];
    }
    for (size_t i = 2; i < picks.size(); ++i) {
        EXPECT_NE(picks[i], picks[i - 1]);
        EXPECT_NE(picks[i], picks[i - 2]);
    }
    EXPECT_EQ(counts.size(), 4u);
}

TEST_F(SpawnerTest, FewPatternsMayRepeatAtOnce) {
    SpawnerManager& s = level(R"(patternsArray="Patterns/P0, Patterns/P1")", {{"P0", 1}, {"P1", 1}});
    bool repeated = false;
    const Object* last = nullptr;
    for (int i = 0; i < 100; ++i) {
        const Object* pick = s.ChoosePattern();
        repeated = repeated || pick == last;
        last = pick;
    }
    EXPECT_TRUE(repeated);
    // With two patterns, ruling out the last two would leave none, so no past picks are remembered
    // and an immediate repeat is possible.
    EXPECT_TRUE(s.lastRandoms.empty());
}

TEST_F(SpawnerTest, EnemiesPatternsComeAtThresholdsCountedFromTheLastThreshold) {
    SpawnerManager& s =
        level(R"(patternsArray="Patterns/P0" patternsEnemiesArray="Patterns/E")", {{"P0", 1}, {"E", 1}});
    const Object* enemies = &world().assets().requireTemplate("Patterns/E");
    // Sets a known first threshold for the steps below, which depend on one another and must run
    // in this order.
    s.currentEnemiesSpawnX = 300;
    struct Step {
        float spawnerX;
        bool enemiesPattern;
        float nextThreshold;
    };
    // Far past several thresholds: enemies patterns until the threshold has passed the spawner.
    for (const Step& step : {Step{299.9f, false, 300}, Step{300, true, 600}, Step{350, false, 600},
                             Step{1000, true, 900}, Step{1000, true, 1200}, Step{1000, false, 1200}}) {
        SCOPED_TRACE(step.spawnerX);
        s.transform().setPosition(glm::vec3(step.spawnerX, 0, 0));
        EXPECT_EQ(s.ChoosePattern() == enemies, step.enemiesPattern);
        EXPECT_EQ(s.currentEnemiesSpawnX, step.nextThreshold);
    }
}

TEST_F(SpawnerTest, ColoursAreDrawnFromTheLevelsTable) {
    SpawnerManager& s = level(R"(patternsArray="Patterns/P0")", {{"P0", 1}});
    const auto table = SpawnerManager::defaultColors();
    ASSERT_EQ(table.size(), 6u);
    EXPECT_EQ(table[0], Color::bytes(174, 131, 44));
    EXPECT_NEAR(table[5].g, 0.5066667f, 1e-6);
    std::map<int, int> drawn;
    for (int i = 0; i < 600; ++i) {
        const Color c = s.getRandomColor();
        auto at = std::find(table.begin(), table.end(), c);
        ASSERT_NE(at, table.end());
        ++drawn[static_cast<int>(at - table.begin())];
    }
    EXPECT_EQ(drawn.size(), 6u);
    // An even draw gives each colour about 100 of the 600, so 60 leaves room for chance.
    for (auto& [index, count] : drawn) EXPECT_GT(count, 60) << index;
}

TEST_F(SpawnerTest, SequencesTakeEveryLengthFromTheLeastToTheGreatest) {
    // Sequences of 1 to 3 patterns: a sequence ends where the rows restart, half a piece before its last end.
    SpawnerManager& s = level(
        R"(patternsArray="Patterns/A" minPatternLength="1" maxPatternLength="3" randomPatternWidth="0")", {{"A", 8}});
    s.ResetLevel();
    std::map<int, int> lengths;
    int inSequence = 0;
    float lastEnd = s.patternEndX;
    while (camera().position().x < 3000) {
        moveCamera(15.0f / 60);
        frames(1);
        // The end moves once for each pattern laid, so an unchanged value means that nothing was
        // added in this frame.
        if (s.patternEndX == lastEnd) continue;
        // A pattern attached half a middle piece before the last end starts a sequence.
        const bool starts = std::abs(s.patternEndX - (lastEnd - m / 2 + 8 * m)) < 1e-2;
        // A sequence is counted when the next one starts, so the one cut off by the end of the run
        // is left out. The pattern laid by the reset is not counted either.
        if (starts && inSequence > 0) ++lengths[inSequence], inSequence = 0;
        ++inSequence;
        lastEnd = s.patternEndX;
    }
    EXPECT_EQ(lengths.size(), 3u);
    for (auto& [length, count] : lengths) {
        EXPECT_GE(length, 1);
        EXPECT_LE(length, 3);
        EXPECT_GT(count, 5) << length;
    }
}

TEST_F(SpawnerTest, BlockCollidersSpanTheirEdges) {
    SpawnerManager& s = level(R"(patternsArray="Patterns/P0")", {{"P0", 1}});
    struct Case {
        PlatformBlockGenerator::edgeElements edges;
        bool low;
        float sizeX, sizeY, offsetX;
    };
    const float mL = 10 * m, o = 0.72f;
    for (const Case& c :
         {Case{PlatformBlockGenerator::edgeElements::all, true, mL + 1.75f * o, 1.5f, (mL + 1.25f * o) / 2},
          Case{PlatformBlockGenerator::edgeElements::left, false, mL + o, 0.9f, (mL + 0.5f * o) / 2},
          Case{PlatformBlockGenerator::edgeElements::none, false, mL, 0.9f, mL / 2},
          Case{PlatformBlockGenerator::edgeElements::right, true, mL + o, 1.5f, (mL - 0.25f * o) / 2}}) {
        SCOPED_TRACE(static_cast<int>(c.edges));
        // Ten pieces make 15.25. With both edges the box is 15.25 + 1.26 = 16.51 wide and centred
        // at 8.075. With the left edge alone it is 15.97 wide and centred at 7.805, with the right
        // alone as wide but centred at 7.535. The low flag changes the height alone, 1.5 against
        // 0.9.
        auto box = s.blockCollider(10, static_cast<int>(c.edges), c.low);
        EXPECT_NEAR(box.size.x, c.sizeX, 1e-4);
        EXPECT_NEAR(box.size.y, c.sizeY, 1e-6);
        EXPECT_NEAR(box.offset.x, c.offsetX, 1e-4);
        EXPECT_NEAR(box.offset.y, -0.5f, 1e-6);
    }
}

}  // namespace
}  // namespace zarn::test
