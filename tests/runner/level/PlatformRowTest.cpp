// The ground rows: where the pieces of starting and ending platforms lie, the one collider of a strip, and how far
// behind the camera its first piece goes back.

#include <gtest/gtest.h>

#include <cmath>

#include "LevelFixture.h"
#include "runner/level/PlatformBlockGenerator.h"
#include "runner/level/RecyclerScript.h"

namespace zarn::test {
namespace {

// Fixture for one row at a time. The tests drive the row directly and compare the pieces under
// PlatformsRoot with sums of the piece widths.
class PlatformRowTest : public LevelFixture {
protected:
    // Makes a level with one flat pattern but does not start it, so the ground the tests find is
    // what they have asked the row for.
    SpawnerManager& level() {
        write("Levels/TestLevel.xml", levelXml(R"(patternsArray="Patterns/TestFlat")"));
        write("Patterns/TestFlat.xml", patternXml("TestFlat", {{0.0f, 4, "none", true}}));
        scene(testPieces(), 8);
        return *make("Levels/TestLevel").get<SpawnerManager>();
    }
    PlatformSpawnerScript& down(SpawnerManager& s) { return *s.platforms[0]; }
    static constexpr float m = 1.525f, o = 0.72f;
};

// The strip starts at -20 and holds a left piece, the given number of middles and a right piece.
// For 40 the end is -20 + 2 x 0.72 + 40 x 1.525 = 42.44, and the right piece is centred 0.7625 +
// 0.36 = 1.1225 before it.
TEST_F(PlatformRowTest, StartingPlatformsLieWhereTheRunNeedsThem) {
    struct Case {
        int length;
        float colliderSize, colliderOffset, rightX, endX;
    };
    // The collider spans the strip; its piece goes back only once the strip's far end is 20 behind the camera.
    for (const Case& c : {Case{40, 62.26f, 30.95f, 41.3175f, 42.44f}, Case{30, 47.01f, 23.325f, 26.0675f, 27.19f},
                          Case{50, 77.51f, 38.575f, 56.5675f, 57.69f}}) {
        SCOPED_TRACE(c.length);
        SpawnerManager& s = level();
        PlatformSpawnerScript& row = down(s);
        row.restart(c.length);
        EXPECT_NEAR(row.platformEndX, c.endX, 1e-4);
        auto lefts = xsOf("TestLeft"), middles = xsOf("TestMiddle"), rights = xsOf("TestRight");
        ASSERT_EQ(lefts.size(), 1u);
        ASSERT_EQ(middles.size(), static_cast<size_t>(c.length));
        ASSERT_EQ(rights.size(), 1u);
        EXPECT_NEAR(lefts[0], -20.36f, 1e-4);
        // Relies on xsOf giving the positions in rising order. The first middle lies at -20 + 0.72
        // = -19.28, and the tolerance is wider because rounding adds up along the strip.
        for (int k = 0; k < c.length; ++k) EXPECT_NEAR(middles[k], -19.28f + k * m, 1e-3);
        EXPECT_NEAR(rights[0], c.rightX, 1e-3);

        Object* left = nullptr;
        for (Object* p : laidUnder("PlatformsRoot"))
            if (p->name().starts_with("TestLeft")) left = p;
        auto* box = left->get<BoxCollider>();
        ASSERT_NE(box, nullptr);
        // The box is placed relative to the left piece. For 40, the centre is -20.36 + 30.95 =
        // 10.59 and half the size is 31.13, so it runs from -20.54 to 41.72.
        EXPECT_NEAR(box->size().x, c.colliderSize, 1e-3);
        EXPECT_NEAR(box->size().y, 1.5f, 1e-6);
        EXPECT_NEAR(box->offset().x, c.colliderOffset, 1e-3);
        EXPECT_NEAR(box->offset().y, -0.5f, 1e-6);
        // Only the strip's first piece carries a collider.
        int boxes = 0;
        for (Object* p : laidUnder("PlatformsRoot")) boxes += p->get<BoxCollider>() != nullptr;
        EXPECT_EQ(boxes, 1);
        // The collider's top is the ground's surface.
        EXPECT_NEAR(-3.7f + box->offset().y + box->size().y / 2, -3.45f, 1e-5);
        ObjectPool::RecycleAll();
    }
}

// Neighbours may overlap a little but never leave a gap. The left piece ends at -20 while the
// first middle begins at -20.0425. The seam between the starting and the ending platform is
// covered as well.
TEST_F(PlatformRowTest, PiecesOfAStripMeetWithoutAGap) {
    SpawnerManager& s = level();
    down(s).restart(12);
    down(s).SpawnEndingPlatform(SpawnerManager::endPlatformLength);
    // Every piece's extent, by its kind: edges 0.72 wide, middles 1.525, each centred on its x.
    std::vector<std::pair<float, float>> spans;
    for (Object* p : laidUnder("PlatformsRoot")) {
        const float x = p->transform().position().x;
        const float half = p->name().starts_with("TestMiddle") ? m / 2 : o / 2;
        spans.emplace_back(x - half, x + half);
    }
    // Sorted by near edge, so each span is compared with the one before it along the ground,
    // whichever strip laid it.
    std::sort(spans.begin(), spans.end());
    for (size_t i = 1; i < spans.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_LE(spans[i].first, spans[i - 1].second + 1e-4);  // no gap
        // Catches two pieces laid on the same spot, which the gap check alone would let through.
        EXPECT_GT(spans[i].first, spans[i - 1].first);          // and each piece further on
    }
}

TEST_F(PlatformRowTest, EndingPlatformReplacesTheLastPieceAndSpansOneCollider) {
    SpawnerManager& s = level();
    PlatformSpawnerScript& row = down(s);
    row.restart(3);
    // Taken before the ending platform moves it, since the new strip is measured from the old end:
    // -20 + 1.44 + 4.575 = -13.985.
    const float end = row.platformEndX;
    // After restart the row's last spawned element is the right piece, the one that has to make
    // way.
    Object* right = row.spawnedElement.tryGet();
    ASSERT_NE(right, nullptr);
    row.SpawnEndingPlatform(75);
    EXPECT_FALSE(right->activeSelf()) << "the right piece went back to the pool";
    auto middles = xsOf("TestMiddle");
    // The 3 middles of the start remain, and a length of 75 lays 76 more.
    ASSERT_EQ(middles.size(), 3u + 76u);
    // The new strip begins one middle width before the old end, at -15.51, and so covers the place
    // of the removed right piece.
    EXPECT_NEAR(middles[3], end - m, 1e-4);
    EXPECT_NEAR(row.platformEndX, end - m + 76 * m + o, 1e-3);
    Object* first = nullptr;
    // Finds the piece by its place, as it shares its name with the other middles; it is the one
    // that must carry the collider.
    for (Object* p : laidUnder("PlatformsRoot"))
        if (std::abs(p->transform().position().x - (end - m)) < 1e-4) first = p;
    ASSERT_NE(first, nullptr);
    auto* box = first->get<BoxCollider>();
    ASSERT_NE(box, nullptr);
    EXPECT_NEAR(box->size().x, 116.535f, 1e-3);
    EXPECT_NEAR(box->offset().x, 57.6375f, 1e-3);
}

// The row still refers to its last piece after that piece has gone back and been handed out
// elsewhere. Being active is then no proof that it belongs to the row, and taking it back would
// snatch it from its new user.
TEST_F(PlatformRowTest, ALastPieceHandedOutAgainIsNotTakenBack) {
    SpawnerManager& s = level();
    PlatformSpawnerScript& row = down(s);
    row.restart(2);
    Object* right = row.spawnedElement.tryGet();
    ObjectPool::Recycle(right->self());
    // The pool hands the same copy out for another use (after the idle copies ahead of it).
    Object* again = nullptr;
    for (int i = 0; i < 20 && again != right; ++i)
        again = &ObjectPool::Spawn(ObjectPool::findPrefabByName("TestRight"), nullptr, glm::vec3(500, 0, 0),
                                   glm::quat(1, 0, 0, 0));
    // Without getting this very copy back the test would show nothing, so it stops here if the
    // pool never hands it out.
    ASSERT_EQ(again, right);
    row.SpawnEndingPlatform(4);
    EXPECT_TRUE(right->activeSelf());
    EXPECT_EQ(right->transform().position().x, 500.0f);
}

// A length of 0 only sets the row's end to its starting point of -20 and lays nothing, which other
// tests use to begin from bare ground.
TEST_F(PlatformRowTest, RestartAndStopMoveTheRowsEnds) {
    SpawnerManager& s = level();
    PlatformSpawnerScript& row = down(s);
    row.restart(0);
    EXPECT_EQ(row.platformEndX, -20.0f);
    EXPECT_TRUE(laidUnder("PlatformsRoot").empty());
    row.restartSpawning(100, PlatformSpawnerScript::SpawnedElementType::Middle);
    // The given x is the centre of a middle piece, so the strip begins half a piece earlier: 100 -
    // 0.7625 = 99.2375. Start and end are equal because nothing has been laid yet.
    EXPECT_NEAR(row.platformEndX, 99.2375f, 1e-4);
    EXPECT_NEAR(row.platformStartX, 99.2375f, 1e-4);
    EXPECT_EQ(row.lastSpawnedElementType, PlatformSpawnerScript::SpawnedElementType::Middle);
    row.stopSpawning();
    EXPECT_TRUE(std::isinf(row.platformEndX));
}

TEST_F(PlatformRowTest, StartingPlatformTakesANewColourOfTheLevel) {
    SpawnerManager& s = level();
    // A single colour makes the random choice certain. It has to be in place before restart, which
    // colours the pieces as it lays them.
    s.colorsArray = {Color::bytes(10, 20, 30)};
    down(s).restart(2);
    for (Object* p : laidUnder("PlatformsRoot")) {
        SCOPED_TRACE(p->name());
        auto* renderer = p->getInChildren<SpriteRenderer>(true);
        ASSERT_NE(renderer, nullptr);
        EXPECT_EQ(renderer->color, Color::bytes(10, 20, 30));
    }
}

// Each call lays either a strip or a gap, and the type of the last element decides which. Equal
// bounds, first for the gap and then for the strip, make the lengths certain.
TEST_F(PlatformRowTest, RandomGenerationLaysAStripThenAGapByTurns) {
    using Type = PlatformSpawnerScript::SpawnedElementType;
    PlatformSpawnerScript& row = down(level());
    row.restart(0);
    row.RandomSpawn(2, 2, 3, 3);
    EXPECT_EQ(xsOf("TestLeft").size(), 1u);
    EXPECT_EQ(xsOf("TestMiddle").size(), 3u);
    EXPECT_EQ(xsOf("TestRight").size(), 1u);
    EXPECT_NEAR(row.platformEndX, -20 + 2 * o + 3 * m, 1e-4);
    EXPECT_EQ(row.lastSpawnedElementType, Type::Right);

    row.RandomSpawn(2, 2, 3, 3);
    EXPECT_EQ(row.lastSpawnedElementType, Type::Empty) << "after a right piece, a gap";
    // The gap is two middle widths, 3.05, which takes the end from -13.985 to -10.935 without
    // adding a piece.
    EXPECT_NEAR(row.platformEndX, -20 + 2 * o + 5 * m, 1e-4);
    EXPECT_EQ(laidUnder("PlatformsRoot").size(), 5u);

    row.RandomSpawn(2, 2, 1, 1);
    EXPECT_EQ(xsOf("TestLeft").size(), 2u) << "a strip after a gap begins with its left piece";
    // The strip just laid closed with a right piece, which would call for a gap. Setting the type
    // to Middle makes the row carry on an open strip instead.
    row.lastSpawnedElementType = Type::Middle;
    row.RandomSpawn(2, 2, 1, 1);
    EXPECT_EQ(xsOf("TestLeft").size(), 2u) << "a strip that goes on needs none";
    // 3 + 1 + 1 middles over the three strips.
    EXPECT_EQ(xsOf("TestMiddle").size(), 5u);
}

}  // namespace
}  // namespace zarn::test
