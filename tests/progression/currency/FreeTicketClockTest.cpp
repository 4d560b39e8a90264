/*
 * Runs the slot machine's countdown and checks its text, the ticket granted at its end and the
 * badge that counts tickets. The time left is worked out from values kept in the hero and the
 * local clock, so it goes on across restarts, while a routine on the bar refreshes the text as
 * frames run. pass() moves clock and frames together; clock_.advance() jumps the clock alone. The
 * egg and badge tests set a very long countdown first, so that no ticket falls due.
 */
#include <gtest/gtest.h>

#include "CurrencyFixture.h"
#include "platform/render/SpriteRenderer.h"

namespace zarn::test {
namespace {

class FreeTicketClock : public CurrencyFixture {
protected:
    void content() override {
        write("Wobble.xml", R"(<clip length="1.8" loop="true">
  <curve path="Egg" property="rotation">0 0; 0.9 0 ease; 1.0 -12 ease; 1.15 10 ease; 1.6 0</curve></clip>)");
        write("Scenes/Wobbling.xml", R"(<scene><object name="PointsFieldsManager" from="Bar">
  <object name="slotMachineClicked/eggPic"><Animation clips="Wobble"/><object name="Egg"/></object>
</object></scene>)");
    }
    /// A player whose first countdown has already run.
    void returningPlayer() { hero().firstStartSlotMachine = false; }
    std::string clockShown() { return text("slotMachineClicked/GuiText/TimeLeft"); }
    /// The clock's next text after `shown`, within a second.
    std::string nextClock(const std::string& shown) {
        // Frames run but clock_ stands still, so a change of text comes from the routine's next
        // tick, not from time passing.
        for (int frame = 0; frame < 60 && clockShown() == shown; ++frame) world().frame(1.0f / 60.0f);
        return clockShown();
    }
};

TEST(ClockText, HoursMinutesAndSeconds) {
    // 14000 s is 3 h (10800), 53 min (3180) and 20 s. Hours appear from 3600 s on and without a
    // leading zero.
    const struct {
        int seconds;
        const char* shown;
    } cases[] = {{600, "10:00"}, {599, "09:59"},    {65, "01:05"},   {59, "00:59"},
                 {7, "00:07"},   {3600, "1:00:00"}, {3599, "59:59"}, {14000, "3:53:20"}};
    for (const auto& c : cases) EXPECT_EQ(PointsManager::clockText(c.seconds), c.shown) << c.seconds;
}

TEST_F(FreeTicketClock, ACountdownShowsWhatIsLeftAndItsEndGrantsOneTicket) {
    returningPlayer();
    PointsManager& bar = openBar();
    bar.StartTimer(600);  // a second routine beside the one the bar runs
    EXPECT_EQ(text("slotMachineClicked/GuiText/TimeLeft"), "10:00");
    pass(1.0);
    EXPECT_EQ(text("slotMachineClicked/GuiText/TimeLeft"), "09:59");
    clock_.advance(597);
    pass(0.2);
    // 1 + 597 + 0.2 s have gone, of which 598 whole seconds count, so 2 of the 600 are shown.
    EXPECT_EQ(text("slotMachineClicked/GuiText/TimeLeft"), "00:02");
    EXPECT_EQ(hero().lotsCount, 0);
    EXPECT_FALSE(manager_->isLotteryActive);
    pass(2.5);
    EXPECT_EQ(text("slotMachineClicked/GuiText/TimeLeft"), "00:00");
    EXPECT_EQ(hero().lotsCount, 1) << "both routines ran out, one ticket";
    EXPECT_TRUE(hero().addedLots);
    EXPECT_TRUE(manager_->isLotteryActive);
    pass(5.0);
    EXPECT_EQ(restartGame().heroGameState.lotsCount, 1) << "the ticket was saved";
}

TEST_F(FreeTicketClock, TheCountdownGoesOnWhileTheGameIsClosed) {
    returningPlayer();
    openBar().StartTimer(3600);
    pass(0.5);
    manager_->SaveHero();
    manager_ = &restartGame();
    clock_.advance(1200);
    openBar();
    pass(0.2);
    // 0.5 + 1200 + 0.2 s have gone; 3600 less 1200 whole seconds is 2400 s, or 40 minutes.
    EXPECT_EQ(text("slotMachineClicked/GuiText/TimeLeft"), "40:00");
}

TEST_F(FreeTicketClock, AFreshPlayersFirstTicketComesWithTheSecondBar) {
    openBar();
    pass(0.5);
    EXPECT_FALSE(hero().firstStartSlotMachine);
    EXPECT_EQ(hero().lotsCount, 0) << "the first countdown only sets the clock going";
    openBar();
    pass(0.5);
    EXPECT_EQ(hero().lotsCount, 1);
}

TEST_F(FreeTicketClock, ANewMonthResumesTheCountdownFromJustUnderFourHours) {
    returningPlayer();
    hero().beginTime = PointsManager::clockNow();
    hero().initSecondsLeft = 14400;
    openBar();  // one clock routine, so that each tick can be seen
    pass(0.5);
    const std::string before = clockShown();
    // Day 10 plus 22 days is 1 April, as March has 31. The first tick then shows 14000 s, and the
    // second 400 s though the clock has not moved.
    clock_.advance(22 * 86400.0);  // 1 April: the day of the month falls back
    EXPECT_EQ(nextClock(before), "3:53:20");
    EXPECT_EQ(nextClock("3:53:20"), "06:40") << "14400 s less the 14000 rewritten";
}

TEST_F(FreeTicketClock, ABarInTheRunCountsNothingUntilToldTo) {
    returningPlayer();  // and a countdown long run out
    PointsManager& bar = openBar("RunnerScene");
    pass(1.0);
    EXPECT_EQ(hero().lotsCount, 0);
    EXPECT_EQ(text("slotMachineClicked/GuiText/TimeLeft"), "template");
    bar.StartTimer(0);
    pass(0.5);
    EXPECT_EQ(hero().lotsCount, 1);
}

TEST_F(FreeTicketClock, TheEggRestsUprightOnceTheLastTicketIsUsed) {
    returningPlayer();
    hero().initSecondsLeft = 1000000;
    hero().lotsCount = 1;
    PointsManager& bar = openBar("Wobbling");
    Transform& egg = bar.object().child("slotMachineClicked/eggPic/Egg")->transform();
    // The curve is at about -12 degrees here, and stopping the clip alone would leave the egg
    // tilted.
    pass(1.0);  // mid-wobble
    ASSERT_NE(egg.localEulerAngles().z, 0.0f);
    hero().lotsCount = 0;
    // lotsCount was written directly, so the bar has to be told to look at it again.
    bar.refreshLotsCount();
    pass(0.5);
    EXPECT_NEAR(egg.localEulerAngles().z, 0.0f, 1e-3);
}

TEST_F(FreeTicketClock, TheBadgeCountsTicketsUpToNinePlus) {
    returningPlayer();
    hero().initSecondsLeft = 1000000;  // no ticket due meanwhile
    PointsManager& bar = openBar();
    Object& root = bar.object();
    auto* disc = root.child("slotMachineClicked/kolko")->get<SpriteRenderer>();
    Object* number = root.child("slotMachineClicked/GuiText/losCount");
    Object* free = root.child("slotMachineClicked/free");
    // 3 shows as itself, 12 is past nine, and 0 hides the badge and closes the lottery; the text
    // is not checked at 0, when its object is inactive.
    for (int tickets : {3, 12, 0}) {
        hero().lotsCount = tickets;
        bar.refreshLotsCount();
        EXPECT_EQ(disc->enabled(), tickets > 0) << tickets;
        EXPECT_EQ(number->activeSelf(), tickets > 0) << tickets;
        EXPECT_EQ(free->activeSelf(), tickets > 0) << tickets;
        EXPECT_EQ(manager_->isLotteryActive, tickets > 0) << tickets;
        if (tickets > 0) {
            EXPECT_EQ(text("slotMachineClicked/GuiText/losCount"), tickets < 10 ? "3" : "9+");
        }
    }
}

}  // namespace
}  // namespace zarn::test
