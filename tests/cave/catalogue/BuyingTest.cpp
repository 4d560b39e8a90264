// Buying abilities for meat and power-ups for diamonds, and the social rewards, as the rows' buy buttons do.

#include "CaveFixture.h"
#include "cave/lists/GetFreeListGenerator.h"
#include "cave/lists/RowScrollViewAbilities.h"
#include "cave/lists/RowScrollViewGetFree.h"
#include "cave/lists/RowScrollViewPowerups.h"
#include "platform/render/TextRenderer.h"

namespace zarn::test {
namespace {

// Both kinds of goods share one list container: child 0 is the header, 1 to 5 are the abilities
// and 6 to 9 the power-ups. The helpers turn a catalogue index into that position, so another
// ability in the catalogue would shift every power-up row and the fixed numbers in the tests.
class CaveBuyingTest : public CaveFixture {
protected:
    // ability(3) is child 4.
    RowScrollViewAbilities& ability(size_t k) { return *rowOf(abilitiesList(), k + 1).get<RowScrollViewAbilities>(); }
    // powerup(0), the multipack, is child 6.
    RowScrollViewPowerups& powerup(size_t j) { return *rowOf(abilitiesList(), j + 6).get<RowScrollViewPowerups>(); }
    // Looks at the whole chain of parents, so a part inside a hidden group counts as hidden.
    static bool shown(const Object& row, const char* path) { return row.child(path)->activeInHierarchy(); }
    // Reads the price as the player sees it, grouping comma included.
    static std::string price(const Object& row) {
        return row.child("buyMeat/CanvasText/buyText")->get<TextRenderer>()->text;
    }
    bool abilityBadge(size_t k) { return shown(rowOf(abilitiesList(), k + 1), "WykrzyknikObject/badge"); }
    // The badge is the button's first child, so a child placed before it would be read instead.
    bool buttonBadge() { return world().find("abilities_btn")->children().front()->activeSelf(); }
};

TEST_F(CaveBuyingTest, AWalletOfThePriceBuysAndOneLessIsRefused) {
    startGame();
    // The wallet of 1099 pays 300 and keeps 799, one short of the next price. It is set before the
    // cave opens, so that the badges are already lit on the first look.
    hero().setCurrentMeatsCollected(300 + 799);  // level 0 -> 1 costs 300, 1 -> 2 costs 800
    openCave();
    Object& row = rowOf(abilitiesList(), 1);
    EXPECT_TRUE(abilityBadge(0));
    EXPECT_TRUE(buttonBadge());

    ability(0).StartBuyingForMeats();
    EXPECT_EQ(hero().magnetLevel, 1);
    EXPECT_EQ(hero().CurrentMeatsCollected(), 799);
    EXPECT_EQ(price(row), "800");
    EXPECT_EQ(row.child("CanvasText/LevelName")->get<TextRenderer>()->text, "LVL 1");
    EXPECT_FALSE(abilityBadge(0)) << "799 meat cannot pay 800";

    ability(0).StartBuyingForMeats();
    EXPECT_EQ(hero().magnetLevel, 1) << "one piece short";
    EXPECT_EQ(hero().CurrentMeatsCollected(), 799);
    // Reading the stored record restarts the game, so this comes last, after every look at the
    // row.
    EXPECT_EQ(storedHero().magnetLevel, 1);
}

TEST_F(CaveBuyingTest, TheLastLevelTurnsTheRowToMaxForGood) {
    startGame();
    // Level 8 is the top, so this purchase is the last one. The extra 100,000 would pay the same
    // price again, which shows that the level and not the wallet stops the second attempt.
    hero().fearlessKillerLevel = 7;
    hero().setCurrentMeatsCollected(70000 + 100000);
    openCave();
    Object& row = rowOf(abilitiesList(), 4);
    EXPECT_EQ(price(row), "70,000");
    ability(3).StartBuyingForMeats();
    EXPECT_EQ(hero().fearlessKillerLevel, 8);
    EXPECT_EQ(hero().CurrentMeatsCollected(), 100000);
    EXPECT_TRUE(ability(3).reachedMax);
    EXPECT_FALSE(shown(row, "buyMeat"));
    EXPECT_TRUE(shown(row, "fullIcon"));
    EXPECT_FALSE(abilityBadge(3)) << "whatever the wallet";
    ability(3).StartBuyingForMeats();
    EXPECT_EQ(hero().fearlessKillerLevel, 8);
    EXPECT_EQ(hero().CurrentMeatsCollected(), 100000);
}

TEST_F(CaveBuyingTest, AllAbilitiesAtTheTopLeaveTheButtonUnmarked) {
    startGame();
    HeroGameState& h = hero();
    // With a million meat the badge would show if any ability still had a level to sell.
    h.magnetLevel = h.scoreBoosterLevel = h.vsPowerLevel = h.fearlessKillerLevel = h.unbeatableSprinterLevel = 8;
    h.setCurrentMeatsCollected(1000000);
    openCave();
    EXPECT_FALSE(buttonBadge());
}

TEST_F(CaveBuyingTest, TheMultipackGrantsTheThreePowerUpsAndMarksEveryRow) {
    startGame();
    // Exactly the multipack's price, so the purchase must bring the count to 0.
    hero().setDiamondsCount(110);
    openCave();
    powerup(0).StartBuyingForMeats();
    EXPECT_EQ(hero().DiamondsCount(), 0);
    EXPECT_EQ(hero().doubleJumpState, HeroGameState::PowerUpState::unlimited);
    EXPECT_EQ(hero().toughSkinState, HeroGameState::PowerUpState::unlimited);
    EXPECT_EQ(hero().timeSlowState, HeroGameState::PowerUpState::unlimited);
    // Starts at 0 because the multipack's own row has to show as bought along with the three
    // single ones.
    for (size_t j = 0; j < 4; ++j) {
        SCOPED_TRACE(j);
        EXPECT_FALSE(shown(rowOf(abilitiesList(), j + 6), "buyMeat"));
        EXPECT_TRUE(shown(rowOf(abilitiesList(), j + 6), "boughtText/mark"));
    }
    EXPECT_EQ(storedHero().DiamondsCount(), 0);
}

TEST_F(CaveBuyingTest, ASinglePowerUpLeavesTheMultipackOfferedAndRefusesTooFewDiamonds) {
    startGame();
    hero().enableDoubleJump();
    hero().enableToughSkin();
    // Enabling alone would make it owned, so the state is put back to limited: a power-up in that
    // state is still for sale.
    hero().toughSkinState = HeroGameState::PowerUpState::limited;  // won in a level: not owned
    hero().setDiamondsCount(69);
    openCave();
    EXPECT_FALSE(shown(rowOf(abilitiesList(), 7), "buyMeat")) << "double jump is owned";
    powerup(2).StartBuyingForMeats();
    EXPECT_EQ(hero().toughSkinState, HeroGameState::PowerUpState::limited) << "69 diamonds cannot pay 70";
    EXPECT_EQ(hero().DiamondsCount(), 69);

    // Just the price of Slow Motion. Tough Skin is enabled again on the next line, this time as
    // owned, so that this purchase completes the set of three.
    hero().setDiamondsCount(50);
    hero().enableToughSkin();
    powerup(3).StartBuyingForMeats();
    EXPECT_EQ(hero().timeSlowState, HeroGameState::PowerUpState::unlimited);
    EXPECT_EQ(hero().DiamondsCount(), 0);
    EXPECT_TRUE(shown(rowOf(abilitiesList(), 6), "buyMeat")) << "the multipack row keeps its look this visit";
    // 200 would cover the price of 110, so the refusal comes from ownership and not from a short
    // wallet.
    hero().setDiamondsCount(200);
    powerup(0).StartBuyingForMeats();
    EXPECT_EQ(hero().DiamondsCount(), 200) << "all three are owned: nothing to pay";
}

TEST_F(CaveBuyingTest, EachSocialRewardPaysOnce) {
    startGame();
    // Marks the second reward as already taken before the rows are built, so its row starts out
    // received.
    hero().visitQuorvelPage = true;
    openCave();
    world().find("ListContainerPowerups")->get<GetFreeListGenerator>()->generateList();
    frames(1);
    // Each call looks the row up anew; the + 1 steps over the header.
    auto row = [&](size_t k) -> RowScrollViewGetFree& {
        return *rowOf(getFreeList(), k + 1).get<RowScrollViewGetFree>();
    };
    EXPECT_TRUE(row(1).Received());
    const int before = hero().DiamondsCount();
    row(0).StartBuyingForMeats();
    row(0).StartBuyingForMeats();
    row(1).StartBuyingForMeats();
    // Three presses pay one diamond: the first press on row 0 pays, the second finds it received,
    // and row 1 was received from the start.
    EXPECT_EQ(hero().DiamondsCount(), before + 1);
    EXPECT_TRUE(hero().likeQuorvelFBPage);
    EXPECT_TRUE(row(0).Received());
    EXPECT_TRUE(storedHero().likeQuorvelFBPage);
}

}  // namespace
}  // namespace zarn::test
