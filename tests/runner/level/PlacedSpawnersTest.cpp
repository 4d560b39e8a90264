// What patterns carry besides platforms: pattern blocks as they load, enemy groups, the collection piece, strewn
// ornaments and what a row lets stand on it, the collection pattern's moment and the hero's body.

#include <gtest/gtest.h>

#include "LevelFixture.h"
#include "core/state/GameManagerScript.h"
#include "core/ui/ObjectPoolExtensions.h"
#include "runner/level/CollectionCollect.h"
#include "runner/level/EnemiesContainer.h"
#include "runner/level/OrnamentRandomizerScript.h"
#include "runner/level/PlatformBlockGenerator.h"
#include "runner/level/RandomObjectsSpawner.h"
#include "runner/level/RandomOrnamentsScript.h"

namespace zarn::test {
namespace {

/// A picture of a given size centred on its object, drawn as nothing: the ornaments of the tests.
class Box final : public Drawable {
public:
    // Read from the template's size attribute, so size="1 1" makes a box one unit wide and one
    // high.
    glm::vec2 size{1.0f};
    static void describe(Schema<Box>& s) { s.field("size", &Box::size); }
    // Built from the object's position and half the size alone; scale and rotation do not enter. A
    // box of size 1 1 at x 3 spans 2.5 to 3.5.
    Rect bounds() const override {
        const glm::vec2 half = size * 0.5f;
        return Rect::of(glm::vec2(position()) - half, glm::vec2(position()) + half);
    }

private:
    void draw(Canvas&) override {}
};

// Fixture for these tests. It writes small templates that scene() can then name, with Box standing
// in where a test must know an ornament's exact width.
class PlacedSpawnersTest : public LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        // Box has to be a known component before any template that uses it is loaded: a component
        // name that is not known makes the load fail, as the bad hero body below shows.
        ComponentType::add<Box>("Box");
        write("Test/Enemy.xml", R"(<object name="Enemy"><RecyclerScript/></object>)");
        write("Test/Group.xml", R"(<object name="Group"><EnemiesContainer enemy="Test/Enemy"/></object>)");
        write("Test/Piece.xml", R"(<object name="Piece"><SpriteRenderer/><CollectionCollect/></object>)");
        write("Test/Ornament.xml", R"(<object name="Ornament"><Box size="1 1"/></object>)");
    }
    // Widths of a middle piece and of an edge piece. The expected positions below are sums of
    // these two.
    static constexpr float m = 1.525f, o = 0.72f;
};

// Reads the children of the loaded template itself, not of a copy placed in the world, so the
// pieces must already be there once loading is done.
TEST_F(PlacedSpawnersTest, ABlockMakesItsPiecesAsItsPatternLoads) {
    struct Case {
        const char* edges;
        int pieces;
        // First and last x are in the block's own frame, while the end includes the block's x of
        // 10. With "all" the last piece lies at 7.625 + 0.72 - 0.7625 + 0.36 = 7.9425. The end is
        // 10 + 7.625 + 0.72 = 18.345 whether the block has one edge or two, and 17.625 with none.
        float firstX, lastX, end;
    };
    // A block at x 10 with 5 middle pieces: pieces in its own frame, its end within the pattern.
    for (const Case& c :
         {Case{"all", 7, -o / 2, 5 * m + o - m / 2 + o / 2, 18.345f}, Case{"left", 6, -o / 2, o + 4 * m, 18.345f},
          Case{"none", 5, 0, 4 * m, 17.625f}, Case{"right", 6, 0, 5 * m - m / 2 + o / 2, 18.345f}}) {
        SCOPED_TRACE(c.edges);
        const std::string name = std::string("Patterns/Block_") + c.edges;
        // One pattern file for each edge type, with the type in its name, so the second loop can
        // ask for each block by the same string.
        write(
            name + ".xml",
            std::string(
                R"(<object name="P"><object name="PlatformPattern" at="10 -3.7"><PlatformBlockGenerator length="5" PlatfromEdgesType=")") +
                c.edges +
                R"(" translateY="0.5" leftElement="Test/TestLeft" middleElement="Test/TestMiddle" rightElement="Test/TestRight"/></object></object>)");
    }
    scene(testPieces());
    for (const Case& c :
         {Case{"all", 7, -o / 2, 5 * m + o - m / 2 + o / 2, 18.345f}, Case{"left", 6, -o / 2, o + 4 * m, 18.345f},
          Case{"none", 5, 0, 4 * m, 17.625f}, Case{"right", 6, 0, 5 * m - m / 2 + o / 2, 18.345f}}) {
        SCOPED_TRACE(c.edges);
        const Object& block =
            *world().assets().requireTemplate(std::string("Patterns/Block_") + c.edges).child("PlatformPattern");
        // Stops here on a wrong count, because front() and back() below must not be called on an
        // empty list.
        ASSERT_EQ(block.children().size(), static_cast<size_t>(c.pieces));
        EXPECT_NEAR(block.children().front()->transform().localPosition().x, c.firstX, 1e-4);
        EXPECT_NEAR(block.children().back()->transform().localPosition().x, c.lastX, 1e-4);
        // translateY raises the pieces inside the block; the block's own height of -3.7 plays no
        // part in this local position.
        EXPECT_NEAR(block.children().front()->transform().localPosition().y, 0.5f, 1e-6);
        EXPECT_NEAR(block.get<PlatformBlockGenerator>()->getPlatformEndX(), c.end, 1e-4);
        // Only "all" and "right" close with a right piece. The prefix is compared so that anything
        // added after the template's name does not matter.
        EXPECT_TRUE(block.children().back()->name().starts_with(
            std::string(c.edges) == "all" || std::string(c.edges) == "right" ? "TestRight" : "TestMiddle"));
    }
}

TEST_F(PlacedSpawnersTest, ABlockFindsTheRowNearestInHeight) {
    write("Levels/L.xml", levelXml(R"(patternsArray="Patterns/A")"));
    write("Patterns/A.xml", patternXml("A", {{0.0f, 2, "none", true}}));
    scene(testPieces());
    // The level is made for its rows, which are what the block searches; ResetLevel is not called,
    // as no ground is needed.
    make("Levels/L");
    struct Case {
        float blockY, rowY;
    };
    // Rows at -3.7 and -0.7; halfway between, the first row found wins.
    for (Case c : {Case{-1.0f, -0.7f}, Case{-3.0f, -3.7f}, Case{5.0f, -0.7f}, Case{-2.2f, -3.7f}}) {
        SCOPED_TRACE(c.blockY);
        Object& block =
            build("<object name=\"B\" at=\"3 " + std::to_string(c.blockY) + R"("><PlatformBlockGenerator/></object>)");
        EXPECT_NEAR(block.get<PlatformBlockGenerator>()->nearestPlatformPosition().y, c.rowY, 1e-5);
    }
}

TEST_F(PlacedSpawnersTest, AGroupHasOneEnemyMoreThanTheFearlessKillerLevel) {
    scene({"Test/Enemy", "Test/Group"}, 6);
    GameManagerScript& manager = startManager();
    for (int level : {0, 3}) {
        SCOPED_TRACE(level);
        // Set before the group is spawned, so that the group finds this level from its first
        // moment on.
        manager.heroGameState.fearlessKillerLevel = level;
        Object& group = ObjectPool::Spawn(ObjectPool::findPrefabByName("Group"), nullptr, glm::vec3(50, -2, 0),
                                          glm::quat(1, 0, 0, 0));
        EXPECT_TRUE(laidUnder("EnemiesRoot").empty()) << "the first comes after 0.05 s";
        // Three frames of 1/60 s make 0.05 s, so this allows three frames for each enemy and two
        // to spare: 5 frames for one enemy at level 0, 14 frames for four at level 3.
        frames(2 + 3 * level + 3);
        auto enemies = laidUnder("EnemiesRoot");
        ASSERT_EQ(enemies.size(), static_cast<size_t>(level + 1));
        // Enemies may be scattered, but no further than 5 to either side of the group's x of 50.
        for (Object* e : enemies) EXPECT_LE(std::abs(e->transform().position().x - 50), 5.0f);
        // Clears the enemies of this round; if they stayed, the round at level 3 would count 1 + 4
        // = 5 instead of 4.
        ObjectPool::RecycleAll();
        (void)group;
    }
}

// No frame runs between Spawn and the checks, so the piece must pick its object, or vanish, while
// it is being handed out.
TEST_F(PlacedSpawnersTest, TheCollectionPieceShowsTheObjectOfItsLevel) {
    scene({"Test/Piece"}, 2);
    struct Case {
        int level, object;
    };
    for (Case c : {Case{3, 0}, Case{23, 4}, Case{60, 8}, Case{13, 2}}) {
        SCOPED_TRACE(c.level);
        // The level number is static and has to be set before Spawn, since the piece chooses by it
        // as it appears.
        GameManagerScript::CurrentLevelNumber = c.level;
        Object& piece =
            ObjectPool::Spawn(ObjectPool::findPrefabByName("Piece"), nullptr, glm::vec3(0), glm::quat(1, 0, 0, 0));
        EXPECT_EQ(piece.get<CollectionCollect>()->currentNumber, c.object);
        EXPECT_TRUE(piece.activeSelf());
        EXPECT_TRUE(CollectionCollect::SpawnIsValid(c.level));
        ObjectPool::Recycle(piece.self());
    }
    // Level 5 has no collection object, so both the question asked beforehand and the piece
    // spawned in spite of it must refuse.
    GameManagerScript::CurrentLevelNumber = 5;
    EXPECT_FALSE(CollectionCollect::SpawnIsValid(5));
    Object& wrong =
        ObjectPool::Spawn(ObjectPool::findPrefabByName("Piece"), nullptr, glm::vec3(0), glm::quat(1, 0, 0, 0));
    EXPECT_FALSE(wrong.activeSelf()) << "it vanishes at once";
    EXPECT_EQ(countLogged(spdlog::level::err, "Collection spawned in wrong level"), 1);
}

// Three cases: a level with an object still to be won, the same level with the object already
// owned, and a level that has none. Only the first may bring the pattern.
TEST_F(PlacedSpawnersTest, TheCollectionPatternComesOnceBetween20And60Seconds) {
    // The two patterns differ in length, 3 pieces against 10, so the distance the pattern end
    // moves tells which one was laid: 4.575 or 15.25.
    write("Patterns/Collection.xml", patternXml("Collection", {{0.0f, 3, "none", true}}));
    write("Patterns/A.xml", patternXml("A", {{0.0f, 10, "none", true}}));
    struct Case {
        int level;
        bool owned, comes;
    };
    for (Case c : {Case{4, false, true}, Case{4, true, false}, Case{5, false, false}}) {
        SCOPED_TRACE(c.level);
        write("Levels/L.xml", levelXml("levelNo=\"" + std::to_string(c.level) +
                                       "\" patternsArray=\"Patterns/A\" bonusPrefab=\"Patterns/Collection\""));
        scene(testPieces(), 30);
        GameManagerScript& manager = startManager();
        // Entry 0 is the object of level 4. It is set before ResetLevel, which decides whether the
        // pattern is still due.
        manager.heroGameState.collectionObject[0] = c.owned;
        SpawnerManager& s = *make("Levels/L").get<SpawnerManager>();
        s.ResetLevel();
        if (c.comes) {
            // ResetLevel draws the moment. It is looked at only when the pattern is due, as the
            // value means nothing to this test otherwise.
            EXPECT_GE(SpawnerManager::bonusPrefabTime, 20.0f);
            EXPECT_LE(SpawnerManager::bonusPrefabTime, 60.0f);
        }
        // The camera stands still: the collection pattern is the only one that can come.
        const float endBefore = s.patternEndX;
        // Stays negative until the pattern comes; the loop stops on it and the check after the
        // loop reads it.
        float cameAt = -1;
        // Runs for up to 62 s: the latest moment is 60 s, the look that notices it can come a
        // second later, and one more second is spare. The cases without a pattern run the whole
        // time, which proves that none comes.
        for (int f = 0; f < 62 * 60 && cameAt < 0; ++f) {
            frames(1);
            // With the camera still, a moved pattern end can only mean that the collection pattern
            // has been laid.
            if (s.patternEndX != endBefore) cameAt = static_cast<float>(world().time().time);
        }
        EXPECT_EQ(cameAt >= 0, c.comes);
        if (c.comes) {
            EXPECT_TRUE(SpawnerManager::bonusPrefabSpawned);
            EXPECT_GE(cameAt, SpawnerManager::bonusPrefabTime);
            // The pattern can be late by one look, 1 s, and the remaining 0.1 s covers whole
            // frames.
            EXPECT_LE(cameAt, SpawnerManager::bonusPrefabTime + 1.1f) << "looked at once a second";
            // Three middle pieces without edges, 3 x 1.525 = 4.575, follow straight on the old
            // end.
            EXPECT_NEAR(s.patternEndX, endBefore + 3 * m, 1e-3);
            // A resurrection keeps the moment and never lays it twice.
            GameManagerScript::IsResumedOrRessurect = true;
            s.ResetLevel();
            GameManagerScript::IsResumedOrRessurect = false;
            // With the pattern already laid, the resumed level does not even start waiting for it
            // again.
            EXPECT_FALSE(s.isRunning("CollectionPrefab"));
        }
    }
}

// The hero is there as soon as the level is made, with no ResetLevel. The number in the level file
// picks the body and is also passed on to the manager.
TEST_F(PlacedSpawnersTest, TheHeroIsLoadedWhenTheSceneHasNone) {
    write("Levels/L.xml", levelXml(R"(patternsArray="Patterns/A" HeroState="2")"));
    write("Patterns/A.xml", patternXml("A", {{0.0f, 2, "none", true}}));
    scene(testPieces());
    GameManagerScript& manager = startManager();
    SpawnerManager& s = *make("Levels/L").get<SpawnerManager>();
    ASSERT_NE(s.Hero(), nullptr);
    EXPECT_EQ(s.Hero()->name(), "HeroState2");
    EXPECT_EQ(manager.currentHeroState, 2);
}

TEST_F(PlacedSpawnersTest, ABadHeroBodyLeavesTheLevelStanding) {
    // The unknown component makes this body fail to load, which forces the level to fall back on
    // HeroState1.
    write("HeroStates/HeroMultiple.xml", R"(<object name="HeroMultiple"><NoSuchComponent/></object>)");
    write("HeroStates/HeroState1.xml", R"(<object name="HeroState1"/>)");
    write("Levels/L.xml", levelXml(R"(patternsArray="Patterns/A")"));
    write("Patterns/A.xml", patternXml("A", {{0.0f, 2, "none", true}}));
    scene(testPieces());
    SpawnerManager& s = *make("Levels/L").get<SpawnerManager>();
    ASSERT_NE(s.Hero(), nullptr);
    EXPECT_EQ(s.Hero()->name(), "HeroState1(Clone)") << "the default body, its name left as made";
    // Each message is expected exactly once: one failed try, then one fallback, with no further
    // attempts.
    EXPECT_EQ(countLogged(spdlog::level::err, "Failed to load hero:1"), 1);
    EXPECT_EQ(countLogged(spdlog::level::err, "Trying to load Default hero:"), 1);
    // Laying ground has to work with the fallback body too, so the level is started and its middle
    // pieces are looked for.
    s.ResetLevel();
    EXPECT_FALSE(xsOf("TestMiddle").empty()) << "the level is laid all the same";
}

TEST_F(PlacedSpawnersTest, OrnamentsAreStrewnOnlyWhereTheyFitTheStrip) {
    scene({"Test/Ornament"}, 20);
    Object& holder = world().createObject("Strewer");
    auto& strewer = holder.add<RandomOrnamentsScript>();
    strewer.Ornaments = {TemplateRef{world().assets().requireTemplate("Test/Ornament").self()}};
    // Equal bounds take the chance out of the gaps, so the exact positions can be checked.
    strewer.minFree = strewer.maxFree = 1;
    // A strip of 10 middle pieces from x 0: ornaments 1 wide with gaps of 1, the first at -0.7625 - 1 + 1 + 0.5.
    strewer.spawnOrnaments(10, glm::vec3(0, -3, 0), world().find("PlatformsRoot")->self());
    // One second for the laying to finish before anything is counted.
    frames(60);
    auto laid = laidUnder("PlatformsRoot");
    ASSERT_FALSE(laid.empty());
    std::vector<float> xs;
    for (Object* o : laid) xs.push_back(o->transform().position().x);
    // The spacing check compares neighbours, so the positions are put in order along x first.
    std::sort(xs.begin(), xs.end());
    EXPECT_NEAR(xs.front(), -0.2625f, 1e-4);
    // One unit of ornament and one of gap put the centres 2 apart.
    for (size_t i = 1; i < xs.size(); ++i) EXPECT_NEAR(xs[i] - xs[i - 1], 2.0f, 1e-4);
    EXPECT_LT(xs.back() + 0.5f, 10 * m) << "the far edge of the last lies before the strip's end";
    // The eighth stands at -0.2625 + 7 x 2 = 13.7375 and reaches 14.2375. A ninth would reach
    // 16.2375, beyond the 15.25 of ten pieces, so it is left out.
    EXPECT_EQ(xs.size(), 8u);
}

// The first case meets each limit exactly, and each later one breaks a single condition. Obstacles
// and ornaments are put through the same cases, but they differ in what happens to a refused one.
TEST_F(PlacedSpawnersTest, ARowLetsStandOnlyWhatFitsItsStrip) {
    write("Levels/L.xml", levelXml(R"(patternsArray="Patterns/A")"));
    write("Patterns/A.xml", patternXml("A", {{0.0f, 4, "none", true}}));
    write("Test/Lifted.xml",
          R"(<object name="Lifted"><Box size="1 1"/><SpawnInitScript initialTranslateVector="0 0.5 0"/>
        </object>)");
    scene({"Test/Ornament", "Test/Lifted"});
    PlatformSpawnerScript& row = *make("Levels/L").get<SpawnerManager>()->platforms[0];
    const float x = row.position().x;  // where the row stands: things 1 wide are offered there
    using Type = PlatformSpawnerScript::SpawnedElementType;
    // For a thing 1 wide centred on x, the strip must start at or before x - 0.5 and end at or
    // after x + 1.0, and the last accepted thing must be at least 1.1 behind. So 1.1 passes while
    // 1.09 is refused, and an end at x + 0.99 is too short.
    const struct Case {
        const char* why;
        Type type;
        float start, lastAccepted, end;
        bool stands;
    } cases[] = {
        {"every margin just met", Type::Middle, x - 0.5f, x - 1.1f, x + 1.0f, true},
        {"over a gap", Type::Empty, x - 0.5f, x - 1.1f, x + 1.0f, false},
        {"sticks out before the strip", Type::Middle, x - 0.49f, x - 1.1f, x + 1.0f, false},
        {"too near the last one", Type::Left, x - 0.5f, x - 1.09f, x + 1.0f, false},
        {"sticks out past the strip", Type::Right, x - 0.5f, x - 1.1f, x + 0.99f, false},
    };
    const Ref<Object> ornament = ObjectPool::findPrefabByName("Ornament");
    const Ref<Object> lifted = ObjectPool::findPrefabByName("Lifted");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // The row's state is set by hand, so the limits can be tested to a hundredth without
        // laying any ground.
        row.lastSpawnedElementType = c.type;
        row.platformStartX = c.start;
        row.platformEndX = c.end;
        // Obstacles and ornaments keep separate marks. Both start from the same value, so one set
        // of cases serves the two.
        row.lastSpawnEnemiesX = row.lastSpawnOrnamentX = c.lastAccepted;
        Object& thing = Spawn(lifted, glm::vec3(x, -3, 0));
        row.SpawnObjectOnPlatform(thing);
        EXPECT_EQ(thing.activeSelf(), c.stands);
        // The thing is hung under EnemiesRoot whether it may stand or not.
        EXPECT_EQ(thing.parent(), world().find("EnemiesRoot"));
        EXPECT_NEAR(thing.transform().position().y, -2.5f, 1e-4) << "lifted as it was placed";
        // The mark moves up to x only on acceptance. If a refused thing moved it, the next one
        // would be measured from something that is not there.
        EXPECT_EQ(row.lastSpawnEnemiesX, c.stands ? x : c.lastAccepted);
        Object& decor = Spawn(ornament, glm::vec3(x, -3, 0));
        row.SpawnOrnamentOnPlatform(decor);
        EXPECT_EQ(decor.activeSelf(), c.stands);
        EXPECT_EQ(ObjectPool::IsSpawned(decor.self()), c.stands) << "a refused ornament goes back to the pool";
        EXPECT_EQ(row.lastSpawnOrnamentX, c.stands ? x : c.lastAccepted);
        // A refused ornament is in the pool already, so only one that stands is given back here;
        // the obstacle is given back in both cases.
        if (c.stands) Recycle(decor.self());
        Recycle(thing.self());
    }
}

TEST_F(PlacedSpawnersTest, TheRandomSpawnerOffersOrnamentsToItsRowsOnTheirClocks) {
    write("Levels/L.xml", levelXml(R"(patternsArray="Patterns/A")"));
    write("Patterns/A.xml", patternXml("A", {{0.0f, 4, "none", true}}));
    scene({"Test/Ornament", "Test/Enemy"}, 8);
    SpawnerManager& level = *make("Levels/L").get<SpawnerManager>();
    // With the pattern start at the stopped value, whatever appears below comes from the strewer.
    level.startPatternX = PlatformSpawnerScript::stopped;  // the level lays nothing of its own here
    PlatformSpawnerScript& row = *level.platforms[0];
    row.lastSpawnedElementType = PlatformSpawnerScript::SpawnedElementType::Middle;
    // The strip reaches so far both ways, and the last ornament is so far behind, that the first
    // offer is sure to fit. After that only the distance between ornaments can refuse one.
    row.platformStartX = -1000;
    row.platformEndX = 1000;
    row.lastSpawnOrnamentX = -1000;

    auto& spawner = world().createObject("Strewer").add<RandomObjectsSpawner>();
    const auto entry = [this](SpawnerScript::SpawnType type, const char* path, float minTime) {
        return SpawnerScript{type, TemplateRef{world().assets().requireTemplate(path).self()}, minTime, 0.3f};
    };
    // The first entry is the one that should act. The second has the wrong type, and the third
    // waits 100 s while the whole test lasts under 3 s.
    spawner.SpawnerObjectsArray = {entry(SpawnerScript::SpawnType::Ornaments, "Test/Ornament", 0.3f),
                                   entry(SpawnerScript::SpawnType::PlatformObstacle, "Test/Enemy", 0.3f),
                                   entry(SpawnerScript::SpawnType::Ornaments, "Test/Ornament", 100.0f)};
    spawner.platforms = {Ref<PlatformSpawnerScript>(&row)};
    spawner.StartSpawning(RandomObjectsSpawner::SpawnModes::All);
    const auto ornaments = [this] { return laidUnder("PlatformsRoot").size(); };
    // 15 frames are 0.25 s, short of the entry's 0.3 s.
    frames(15);
    EXPECT_EQ(ornaments(), 0u) << "each entry waits its time first";
    frames(60);
    // The row stood still: one ornament on it, the next ones offered at the same x were given back.
    EXPECT_EQ(ornaments(), 1u);
    EXPECT_TRUE(laidUnder("EnemiesRoot").empty()) << "only ornaments are strewn";
    moveCamera(2.0f);  // the level, and its row with it, goes on 2 units
    // The row is now 2 past its last ornament, more than the 1.1 needed, and half a second leaves
    // room for an offer to come round.
    frames(30);
    EXPECT_EQ(ornaments(), 2u);
    spawner.stopSpawning();
    // Moving on makes room for a third ornament, so a count that stays at 2 shows the clocks have
    // stopped rather than the row refusing.
    moveCamera(2.0f);
    frames(60);
    EXPECT_EQ(ornaments(), 2u) << "stopped";
}

TEST_F(PlacedSpawnersTest, StrewnOrnamentsTakeARandomLookWithinTheirBounds) {
    write("Test/Decor.xml", R"(<object name="Decor"><SpriteRenderer/>
        <OrnamentRandomizerScript minScale="0.5" maxScale="0.8" minRotatation="10" maxRotation="20" xRandom="0.4"
                                  yRandom="0"/><SpawnInitScript initialTranslateVector="0 1 0"/></object>)");
    scene({"Test/Decor"}, 40);
    auto& strewer = world().createObject("Strewer").add<RandomOrnamentsScript>();
    strewer.Ornaments = {TemplateRef{world().assets().requireTemplate("Test/Decor").self()}};
    // The gaps are left at their defaults here, so the number laid is not fixed and only a lower
    // bound is checked.
    strewer.spawnOrnaments(20, glm::vec3(0, -3, 0), world().find("PlatformsRoot")->self());
    frames(120);
    const auto laid = laidUnder("PlatformsRoot");
    // Guards the loop below, which would pass without checking anything if nothing had been laid.
    ASSERT_GE(laid.size(), 5u);
    for (Object* o : laid) {
        const Transform& t = o->transform();
        EXPECT_GE(t.localScale().x, 0.5f);
        EXPECT_LE(t.localScale().x, 0.8f);
        // Compared exactly: one random scale serves both axes, so an ornament is never stretched.
        EXPECT_EQ(t.localScale().x, t.localScale().y);
        EXPECT_GE(t.localEulerAngles().z, 10.0f - 1e-3f);
        EXPECT_LE(t.localEulerAngles().z, 20.0f + 1e-3f);
        // Laid at -3 and lifted by 1, which gives -2.
        EXPECT_NEAR(t.position().y, -2.0f, 1e-4) << "no vertical spread, and lifted by its own vector";
        const Color c = o->get<SpriteRenderer>()->color;
        EXPECT_TRUE(c.r >= 0.8f && c.g >= 0.8f && c.b >= 0.5f && c.a == 1.0f);
    }
}

}  // namespace
}  // namespace zarn::test
