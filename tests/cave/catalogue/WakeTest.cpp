// What the cave reads from the hero record when it wakes: the collection, the announcement of a new piece, and
// the counts and levels the lists show.

#include "CaveFixture.h"
#include "cave/catalogue/CollectionObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/SpriteRenderer.h"

namespace zarn::test {
namespace {

class CaveWakeTest : public CaveFixture {
protected:
    // The checked at() makes an index past the wall's pieces fail the test with an exception
    // instead of reading beyond the list.
    CollectionObject& piece(size_t i) { return *CaveManager::Instance()->collectionObjects.at(i); }
    // The badge is taken as the button's first child, so the order of the button's children
    // matters here. activeSelf() reads the badge's own switch.
    bool collectionBadge() { return world().find("collection_btn")->children().front()->activeSelf(); }
    /// Sparkles over the wall, counted by their template's name.
    int sparkles() {
        int n = 0;
        // Each comparison adds 1 for a match and 0 otherwise; only direct children of the wall are
        // looked at.
        for (const auto& child : world().find("CollectionObject")->children())
            n += child->name() == "ParticleCollection(Clone)";
        return n;
    }
};

TEST_F(CaveWakeTest, PiecesShowWhatWasFoundAndTheCountsAreCopied) {
    startGame();
    // The record is filled between startGame() and openCave(), because the cave copies it while
    // waking.
    hero().collectionObject[0] = hero().collectionObject[5] = true;
    hero().extraLifeCount = 4;
    hero().scoreBoosterLevel = 6;
    openCave();
    ASSERT_EQ(CaveManager::Instance()->collectionObjects.size(), 9u);
    EXPECT_EQ(piece(0).state(), CollectionObject::CollectionState::UNLOCKED);
    EXPECT_EQ(piece(1).state(), CollectionObject::CollectionState::LOCKED);
    // A found piece stands at 1.5 times its size, while one not found is drawn at 0.6 opacity.
    EXPECT_FLOAT_EQ(piece(5).transform().localScale().x, 1.5f);
    EXPECT_FLOAT_EQ(piece(1).object().get<SpriteRenderer>()->color.a, 0.6f);
    EXPECT_EQ(CaveManager::itemsListCount[4], 4);
    // Ability levels are indexed from 0 without the list's header: index 1 is the score booster,
    // which stands in row 2 of the abilities list.
    EXPECT_EQ(CaveManager::abilitiesListLevel[1], 6);
    // Found pieces alone announce nothing; neither the new-piece flag nor the collection count was
    // set here.
    EXPECT_EQ(sparkles(), 0);
    EXPECT_FALSE(collectionBadge());
}

TEST_F(CaveWakeTest, ANewPieceSparklesAndMarksTheButtonUntilTheWallIsOpened) {
    startGame();
    hero().collectionObject[4] = true;
    hero().setCollectionCount(4);
    hero().setNewVekkUnlocked(true);
    openCave();
    EXPECT_EQ(sparkles(), 1);
    EXPECT_TRUE(collectionBadge());
    // At 60 frames a second, 200 frames are about 3.3 seconds, just past the sparkles' life.
    frames(200);
    EXPECT_EQ(sparkles(), 0) << "gone after three seconds";

    CaveManager::markManageCollection(false);
    EXPECT_FALSE(collectionBadge());
    // Read from the saved record and not from the one in memory, so the mark has to be written out
    // as well as cleared.
    EXPECT_EQ(storedHero().lastCollectionObjectUnlocked, -1);
}

TEST_F(CaveWakeTest, TheNewStageMarkIsClearedOnceAndSaved) {
    startGame();
    hero().setNewVekkUnlocked(true);
    openCave();
    EXPECT_TRUE(CaveManager::newVekkUnlocked);
    CaveManager::setVekkUnlockedBoolToFalse();
    EXPECT_FALSE(storedHero().newVekkUnlocked);
}

TEST_F(CaveWakeTest, TestModeShowsTheFirstThreePiecesWhateverWasSaved) {
    startGame();
    hero().collectionObject[7] = true;
    hero().setCollectionCount(7);
    hero().setNewVekkUnlocked(true);
    openCave(true);
    // Piece 7 was saved as found and still has to show locked, which proves the record is passed
    // over and not merely added to.
    for (size_t i = 0; i < 9; ++i)
        EXPECT_EQ(piece(i).state(),
                  i < 3 ? CollectionObject::CollectionState::UNLOCKED : CollectionObject::CollectionState::LOCKED)
            << i;
    EXPECT_EQ(sparkles(), 0);
    EXPECT_FALSE(CaveManager::newVekkUnlocked);
    EXPECT_TRUE(world().find("CollectionObject")->get<BoxCollider>()->enabled()) << "the wall's test button";
}

}  // namespace
}  // namespace zarn::test
