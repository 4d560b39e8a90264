// Buying with diamonds: just enough pays and grants, one too few changes nothing; and no row takes diamonds for an
// item that would grant nothing.

#include <functional>

#include "ShopFixture.h"
#include "menus/shop/PackStoreRow.h"
#include "menus/shop/SingleStoreRow.h"

namespace zarn::test {
namespace {

class PurchaseTest : public ShopFixture {
protected:
    /// The parts of the hero record a purchase may change.
    struct Holdings {
        // All fields are compared together, so a purchase that grants its item and also touches
        // something else fails. Diamonds are left out because the tests check them on their own.
        int meat, indestructibility, superAttack, extraLife, lots, initialLife;
        bool doubleJump, toughSkin, timeSlow;
        bool operator==(const Holdings&) const = default;
    };
    Holdings holdings() {
        using S = HeroGameState::PowerUpState;
        HeroGameState& h = hero();
        // The values follow the order of the fields in `Holdings`. Two ints swapped here would
        // still compile and would compare the wrong things. A power-up counts as held only in the
        // state `unlimited`.
        return {h.CurrentMeatsCollected(),
                h.indestructibilityCount,
                h.superAttackCount,
                h.extraLifeCount,
                h.lotsCount,
                h.initialLifePoints,
                h.doubleJumpState == S::unlimited,
                h.toughSkinState == S::unlimited,
                h.timeSlowState == S::unlimited};
    }
    // Packs and single items have different row types, so the id is looked up among the packs
    // first. An id that has no row in the shop ends in the exception thrown by `row`.
    void press(const std::string& id) {
        const auto& packs = InsideBiller::PacksIds;
        if (std::find(packs.begin(), packs.end(), id) != packs.end())
            buy<PackStoreRow>(id);
        else
            buy<SingleStoreRow>(id);
    }
};

TEST_F(PurchaseTest, JustEnoughDiamondsBuyAndOneTooFewBuyNothing) {
    struct Case {
        const char* id;
        int price;
        // Changes a copy of the holdings, not the hero, to say what the purchase should have
        // added.
        std::function<void(Holdings&)> grant;
    };
    const Case cases[] = {
        {"inside_biller.pack.mediumpack", 45,
         [](Holdings& h) {
             h.meat += 8000;
             h.indestructibility += 12;
             h.superAttack += 12;
             h.extraLife += 4;
         }},
        {"inside_biller.pack.megapack", 80,
         [](Holdings& h) {
             h.meat += 40000;
             h.indestructibility += 17;
             h.superAttack += 17;
             h.extraLife += 8;
         }},
        {"inside_biller.item.powerspack", 25,
         [](Holdings& h) {
             h.indestructibility += 6;
             h.superAttack += 6;
             h.extraLife += 2;
         }},
        {"inside_biller.item.megapowerspack", 45,
         [](Holdings& h) {
             h.indestructibility += 15;
             h.superAttack += 15;
             h.extraLife += 5;
         }},
        {"inside_biller.powerups.power_multipack", 110,
         [](Holdings& h) { h.doubleJump = h.toughSkin = h.timeSlow = true; }},
        {"inside_biller.double_jump", 75, [](Holdings& h) { h.doubleJump = true; }},
        {"inside_biller.tough_skin", 70, [](Holdings& h) { h.toughSkin = true; }},
        {"inside_biller.slow_motion", 50, [](Holdings& h) { h.timeSlow = true; }},
        {"inside_biller.vspower", 10, [](Holdings& h) { h.superAttack += 4; }},
        {"inside_biller.indestructibility", 10, [](Holdings& h) { h.indestructibility += 4; }},
        {"inside_biller.extralife", 10, [](Holdings& h) { h.extraLife += 2; }},
        {"inside_biller.surprisepack", 7, [](Holdings& h) { h.lots += 4; }},
        {"inside_biller.additional_lives", 80, [](Holdings& h) { h.initialLife += 2; }},
        {"inside_biller.meat1000", 5, [](Holdings& h) { h.meat += 1000; }},
        {"inside_biller.meat55000", 40, [](Holdings& h) { h.meat += 55000; }},
        {"inside_biller.meat200000", 50, [](Holdings& h) { h.meat += 200000; }},
    };
    // For the megapack, 79 diamonds must leave everything as it was and log the refusal, then 80
    // must grant the pack and leave 0.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        openShop();
        hero().setDiamondsCount(c.price - 1);
        const Holdings before = holdings();
        // Cleared right before the press, so the one refusal counted below comes from this press
        // and not from an earlier case.
        clearLog();
        press(c.id);
        EXPECT_EQ(hero().DiamondsCount(), c.price - 1);
        EXPECT_EQ(holdings(), before);
        EXPECT_EQ(countLogged(spdlog::level::info, "Not Enough Diamonds"), 1);

        hero().setDiamondsCount(c.price);
        press(c.id);
        EXPECT_EQ(hero().DiamondsCount(), 0);
        // The snapshot from before the refused press still serves, since that press was just shown
        // to change nothing.
        Holdings expected = before;
        c.grant(expected);
        EXPECT_EQ(holdings(), expected);
        // Saved with the grant: the next start finds it.
        restart();
        // `hero()` asks the manager for the record each time, so after the restart these checks
        // read the loaded record and not the one that was changed in memory.
        EXPECT_EQ(hero().DiamondsCount(), 0);
        EXPECT_EQ(holdings(), expected);
        // A fresh hero for the next case.
        hero() = HeroGameState();
        // The power-ups must not carry over. After the multipack's case the double jump would
        // already be owned, its row would have no button to press, and its own case would fail.
        GameManagerScript::Instance()->SaveHero();
    }
}

TEST_F(PurchaseTest, AOnceOnlyItemMarksTheRowsItOwns) {
    openShop();
    // Exactly the two prices, 185 in all. Ending at 0 shows that the multipack costs its full 110
    // even when one of its three power-ups is owned already.
    hero().setDiamondsCount(75 + 110);
    buy<SingleStoreRow>("inside_biller.double_jump");
    EXPECT_TRUE(row<SingleStoreRow>("inside_biller.double_jump").itemBought());
    EXPECT_FALSE(row<SingleStoreRow>("inside_biller.tough_skin").itemBought());
    // One power-up of three is not enough to close the multipack, as it still has two to grant.
    EXPECT_FALSE(row<PackStoreRow>("inside_biller.powerups.power_multipack").itemBought());

    buy<PackStoreRow>("inside_biller.powerups.power_multipack");
    // Buying the pack also closes the single rows of its parts, including the two that were never
    // bought singly.
    for (const char* id : {"inside_biller.double_jump", "inside_biller.tough_skin", "inside_biller.slow_motion"})
        EXPECT_TRUE(row<SingleStoreRow>(id).itemBought()) << id;
    EXPECT_TRUE(row<PackStoreRow>("inside_biller.powerups.power_multipack").itemBought());
    EXPECT_EQ(hero().DiamondsCount(), 0);
}

TEST_F(PurchaseTest, TheMultipackTakesNothingOnceItsPowerUpsAreOwned) {
    openShop();
    // 195 diamonds pay for the three single purchases and leave none.
    hero().setDiamondsCount(75 + 70 + 50);
    for (const char* id : {"inside_biller.double_jump", "inside_biller.tough_skin", "inside_biller.slow_motion"})
        buy<SingleStoreRow>(id);
    auto& multipack = row<PackStoreRow>("inside_biller.powerups.power_multipack");
    EXPECT_TRUE(multipack.itemBought()) << "nothing left for it to grant";

    // Far more than the price of 110, so a shortage cannot be the reason that nothing is taken.
    hero().setDiamondsCount(500);
    // Called on the row directly, because an owned row shows no button to press. The refusal must
    // therefore lie in the payment itself and not only in the hidden button.
    multipack.paymentDiamonds();
    EXPECT_EQ(hero().DiamondsCount(), 500);
}

TEST_F(PurchaseTest, AdditionalLivesStopAtTheMostAndTakeNothingThere) {
    openShop();
    ASSERT_EQ(hero().initialLifePoints, 3);
    // Enough for four purchases, 320. Three cost 240, and the 80 left would pay for a fourth, so
    // only the limit can stop it.
    hero().setDiamondsCount(3 * 80 + 80);
    // From 3 points each purchase adds two: 5, 7, 9. A fourth would make 11, past the most of 10.
    for (int expected : {5, 7, 9}) {
        buy<SingleStoreRow>("inside_biller.additional_lives");
        EXPECT_EQ(hero().initialLifePoints, expected);
    }
    auto& lives = row<SingleStoreRow>("inside_biller.additional_lives");
    EXPECT_TRUE(lives.itemBought()) << "two more would pass 10";
    EXPECT_FALSE(lives.buyButtonDiamond->object().activeSelf());
    // Goes round the hidden button, and both the diamonds and the points must stay as they are.
    lives.paymentDiamonds();
    EXPECT_EQ(hero().DiamondsCount(), 80);
    EXPECT_EQ(hero().initialLifePoints, 9);
}

}  // namespace
}  // namespace zarn::test
