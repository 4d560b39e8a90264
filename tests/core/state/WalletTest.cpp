/*
 * Checks the player's currencies, consumables, power-ups and rewards as HeroGameState keeps them.
 * A change can show in up to three places: the fields, the callbacks set on the object, and the
 * game events that the journal counts by name, with summed values. Most tests work on a bare
 * HeroGameState from the fixture or the loop. Those on daily and social rewards start the manager
 * instead, because they also look for the reward in the stored record.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CoreFixture.h"
#include "RunJournal.h"

namespace zarn::test {
namespace {

class Wallet : public CoreFixture {
protected:
    void SetUp() override {
        CoreFixture::SetUp();
        journal_ = &world().createObject("Listener").add<RunJournal>();
        // The journal must listen before a test acts, or early events would go uncounted. The
        // pointer is only borrowed, as the component was created in the world.
        journal_->listen();
        hero.OnCurrentMeatCollectedChanched = [this] { ++meatCalls; };
        hero.OnDiamondsCountChanged = [this] { ++diamondCalls; };
        hero.OnDiamondsBuyFailed = [this] { ++failedCalls; };
    }
    RunJournal& heard() { return *journal_; }

    HeroGameState hero;
    int meatCalls = 0, diamondCalls = 0, failedCalls = 0;

private:
    RunJournal* journal_ = nullptr;
};

TEST_F(Wallet, BuyingWithMeatSpendsOnlyWhatIsOwned) {
    // A refused purchase changes nothing: 99 cannot pay 100 and stays 99. A price equal to the
    // balance is accepted and leaves 0. A price of 0 succeeds even with an empty wallet and still
    // raises the spend event, but the balance callback stays silent because the balance did not
    // move.
    const struct {
        int owned, cost;
        bool bought;
        int left, spent, walletCalls, spendEvents;
    } cases[] = {{99, 100, false, 99, 0, 0, 0},
                 {100, 100, true, 0, 100, 1, 1},
                 {250, 100, true, 150, 100, 1, 1},
                 {0, 0, true, 0, 0, 0, 1},
                 {50, -10, false, 50, 0, 0, 0}};
    for (const auto& c : cases) {
        HeroGameState buyer;
        int calls = 0;
        buyer.setCurrentMeatsCollected(c.owned);
        // Set after the starting balance, so that filling the wallet is not counted as a call.
        buyer.OnCurrentMeatCollectedChanched = [&] { ++calls; };
        // The journal lives through all rows while the buyer is new in each, so events and their
        // values are compared as differences.
        const int eventsBefore = heard()["OnSpendMeat"];
        const float spentBefore = heard().values["OnSpendMeat"];
        EXPECT_EQ(buyer.BuyForTheMeats(c.cost), c.bought) << c.owned << " for " << c.cost;
        EXPECT_EQ(buyer.CurrentMeatsCollected(), c.left);
        EXPECT_EQ(buyer.meatsSpent, c.spent);
        EXPECT_EQ(calls, c.walletCalls);
        EXPECT_EQ(heard()["OnSpendMeat"] - eventsBefore, c.spendEvents);
        EXPECT_EQ(heard().values["OnSpendMeat"] - spentBefore, c.spendEvents ? c.cost : 0);
    }
    // Being too poor is an ordinary refusal and logs nothing; only the negative price is an error.
    EXPECT_EQ(errors(), std::vector<std::string>{"a price of -10 meat cannot be paid: a price is never below zero"});
}

TEST_F(Wallet, BuyingWithDiamondsCallsTheCurrencyBarBack) {
    // The failure callback is for a lack of diamonds only: 4 against a price of 5 raises it, while
    // a price of -3 is refused with an error in the log and no callback. A free purchase succeeds
    // without any callback.
    const struct {
        int owned, cost;
        bool bought;
        int left, changed, failed;
    } cases[] = {{4, 5, false, 4, 0, 1},
                 {5, 5, true, 0, 1, 0},
                 {0, 0, true, 0, 0, 0},
                 {9, 2, true, 7, 1, 0},
                 {5, -3, false, 5, 0, 0}};
    for (const auto& c : cases) {
        HeroGameState buyer;
        int changed = 0, failed = 0;
        buyer.AddDiamonds(c.owned);
        buyer.OnDiamondsCountChanged = [&] { ++changed; };
        buyer.OnDiamondsBuyFailed = [&] { ++failed; };
        EXPECT_EQ(buyer.BuyForDiamonds(c.cost), c.bought) << c.owned << " for " << c.cost;
        EXPECT_EQ(buyer.DiamondsCount(), c.left);
        EXPECT_EQ(changed, c.changed);
        EXPECT_EQ(failed, c.failed);
    }
    EXPECT_EQ(hero.meatsSpent, 0);
    EXPECT_EQ(errors(), std::vector<std::string>{"a price of -3 diamonds cannot be paid: a price is never below zero"});
}

TEST_F(Wallet, GrantsFillTheWalletsWithoutScore) {
    hero.AddDiamonds(0);
    EXPECT_EQ(diamondCalls, 0);
    hero.AddDiamonds(3);
    // Setting the count it already has is no change, so the callback total stays at 1.
    hero.setDiamondsCount(3);
    EXPECT_EQ(hero.DiamondsCount(), 3);
    EXPECT_EQ(diamondCalls, 1);
    hero.AddSlotMeats(0);
    EXPECT_EQ(meatCalls, 0);
    // Granted meat raises both the balance and the lifetime total, but it is not a pickup: no
    // score and no collect event.
    hero.AddSlotMeats(500);
    EXPECT_EQ(hero.CurrentMeatsCollected(), 500);
    EXPECT_EQ(hero.totalMeatsCollected, 500);
    EXPECT_EQ(hero.currentScore, 0);
    EXPECT_EQ(meatCalls, 1);
    EXPECT_EQ(heard()["OnClickedMeatCollect"], 0);
}

TEST_F(Wallet, ConsumablesAreSpentOnlyWhenOwned) {
    // With nothing owned, each call must do nothing: no event is raised and no count drops below
    // zero.
    hero.decreaseLots();
    hero.UseExtraLife();
    hero.DecreaseSlotSuperAttack();
    hero.SetIndestructibility(true);
    EXPECT_FALSE(hero.isIndestructibilityWorking());
    EXPECT_EQ(
        heard()["OnSlotMachine"] + heard()["OnUseExtraLife"] + heard()["OnVSPower"] + heard()["OnIndestructibility"],
        0);
    EXPECT_EQ(hero.lotsCount + hero.extraLifeCount + hero.superAttackCount + hero.indestructibilityCount, 0);

    hero.AddLots(2);
    hero.AddSlotExtraLife(2);
    hero.AddSlotSuperAttack(1);
    hero.AddSlotIndestructibility(2);
    hero.decreaseLots();
    hero.UseExtraLife();
    hero.DecreaseSlotSuperAttack();
    hero.SetIndestructibility(true);
    // Switching on what is already on costs nothing more: of the two owned, one is left, and one
    // event was raised.
    hero.SetIndestructibility(true);
    EXPECT_TRUE(hero.isIndestructibilityWorking());
    EXPECT_EQ(hero.lotsCount, 1);
    EXPECT_EQ(hero.extraLifeCount, 1);
    EXPECT_EQ(hero.superAttackCount, 0);
    EXPECT_EQ(hero.indestructibilityCount, 1);
    EXPECT_EQ(heard()["OnSlotMachine"], 1);
    EXPECT_EQ(heard()["OnUseExtraLife"], 1);
    EXPECT_EQ(heard()["OnVSPower"], 1);
    EXPECT_EQ(heard()["OnIndestructibility"], 1);
    // Switching off neither refunds the use nor takes another.
    hero.SetIndestructibility(false);
    EXPECT_FALSE(hero.isIndestructibilityWorking());
    EXPECT_EQ(hero.indestructibilityCount, 1);
    hero.resetLotsCounts();
    EXPECT_EQ(hero.lotsCount, 0);
}

TEST_F(Wallet, PowerUpsAreActiveWhenUnlimitedOrLimitedWithUsesLeft) {
    using PowerUp = HeroGameState::PowerUpState;
    // The count matters only in the limited state: three uses left do not help when off, and zero
    // uses do not hinder when unlimited.
    const std::tuple<PowerUp, int, bool> cases[] = {{PowerUp::off, 3, false},
                                                    {PowerUp::limited, 0, false},
                                                    {PowerUp::limited, 1, true},
                                                    {PowerUp::unlimited, 0, true}};
    for (const auto& [state, count, active] : cases) {
        hero.doubleJumpState = hero.toughSkinState = hero.timeSlowState = state;
        hero.doubleJumpCount = hero.toughSkinCount = hero.timeSlowCount = count;
        EXPECT_EQ(hero.shouldDoubleJumpBeActive(), active);
        EXPECT_EQ(hero.shouldToughtSkinBeActive(), active);
        EXPECT_EQ(hero.shouldTimeSlowBeActive(), active);
    }
    hero.enableTimeSlow();
    EXPECT_EQ(hero.timeSlowState, PowerUp::unlimited);

    // Each row is start, points to add, whether granted, and the result. The ceiling is 10, and a
    // grant that would pass it is refused whole, not trimmed: 9 + 1 reaches 10, but 8 + 3 would be
    // 11 and leaves 8.
    const std::tuple<int, int, bool, int> lifeCases[] = {
        {10, 1, false, 10}, {9, 1, true, 10}, {3, 2, true, 5}, {8, 3, false, 8}};
    for (const auto& [start, add, granted, after] : lifeCases) {
        hero.setInitialLifePoints(start);
        EXPECT_EQ(hero.addInitialLifePoint(add), granted) << start << " + " << add;
        EXPECT_EQ(hero.initialLifePoints, after);
    }
    hero.magnetLevel = hero.vsPowerLevel = hero.unbeatableSprinterLevel = 6;
    hero.resetAllAbilitiesLevels();
    EXPECT_EQ(hero.magnetLevel + hero.vsPowerLevel + hero.unbeatableSprinterLevel, 0);
}

TEST_F(Wallet, CatchingACollectionObjectMarksItAndCountsATrophy) {
    hero.catchCollectionObject(Constants::collectionObjects::COLLECTION_FEATHER);
    // The feather has index 4 among the nine flags, and that same index is recorded as the last
    // one unlocked.
    EXPECT_EQ(hero.collectionObject, (std::vector<bool>{false, false, false, false, true, false, false, false, false}));
    EXPECT_EQ(hero.lastCollectionObjectUnlocked, 4);
    EXPECT_EQ(hero.trophiesCollected, 1);
}

TEST_F(Wallet, TheDailyRewardComesOncePerCalendarDay) {
    GameManagerScript& manager = startManager();
    HeroGameState& player = manager.heroGameState;
    EXPECT_TRUE(player.DailyRewardAvaiable());
    player.ReceiveLoginReward();
    EXPECT_EQ(player.DiamondsCount(), 1);
    EXPECT_FALSE(player.DailyRewardAvaiable());
    // The stored day counts from 1 January as day 1, here in a leap year: 31 + 29 + 10 = 70.
    EXPECT_NE(store().getString("HeroGameState").find("<lastLoginDayReward>70<"), std::string::npos);  // 10 March
    // The reward returns when the date changes, not after 24 hours: 11 h 59 min later it is still
    // the same day, and one more minute brings the next, only 12 hours after the claim.
    clock_.advance(11 * 3600 + 59 * 60);
    EXPECT_FALSE(player.DailyRewardAvaiable());
    clock_.advance(60);
    EXPECT_TRUE(player.DailyRewardAvaiable());
}

TEST_F(Wallet, EachSocialPrizeSetsItsOwnFlagAndGivesADiamond) {
    GameManagerScript& manager = startManager();
    using H = HeroGameState;
    const std::pair<int, bool H::*> prizes[] = {{0, &H::likeVekkFBPage},     {1, &H::likeQuorvelFBPage},
                                                {2, &H::visitQuorvelPage},   {3, &H::followQuorvelTwitterPage},
                                                {4, &H::subscribeQuorvelYT}, {5, &H::visitIndiegogoPage}};
    for (const auto& [prize, flag] : prizes) {
        HeroGameState& player = manager.heroGameState;
        // A fresh state clears the flag and diamond of the previous round, so each prize is seen
        // alone.
        player = HeroGameState{};
        player.reciveSocialPrize(prize);
        for (const auto& [other, otherFlag] : prizes) EXPECT_EQ(player.*otherFlag, other == prize) << prize;
        EXPECT_EQ(player.DiamondsCount(), 1);
        // The test never asks for a save, so the prize must have stored the record itself.
        EXPECT_NE(store().getString("HeroGameState").find("<DiamondsCount>1<"), std::string::npos);
    }
    // An id outside the table still gives its diamond: the last round left 1, so the count becomes
    // 2.
    manager.heroGameState.reciveSocialPrize(9);
    EXPECT_EQ(manager.heroGameState.DiamondsCount(), 2);
}

TEST_F(Wallet, FlagsAndCounters) {
    hero.disableAdvertisement();
    hero.increaseAdCounter();
    hero.addFriends(3);
    hero.singUpToNewsletter();
    // This writes the same field that catching a collection object sets to the object's index.
    hero.setCollectionCount(6);
    hero.setNewVekkUnlocked(true);
    EXPECT_FALSE(hero.isAdvertisementAllowed);
    EXPECT_EQ(hero.currentAdCounter, 1);
    EXPECT_EQ(hero.friendsInvited, 3);
    EXPECT_TRUE(hero.isSingUpToNewsletter);
    EXPECT_EQ(hero.lastCollectionObjectUnlocked, 6);
    EXPECT_TRUE(hero.newVekkUnlocked);
}

}  // namespace
}  // namespace zarn::test
