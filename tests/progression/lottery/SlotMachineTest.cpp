/*
 * Plays lotteries on a slot machine controller and compares what the hero owns before and after. A
 * test sets the ticket count and the lottery flag, then calls visit(), which builds the scene and
 * uses the ticket, then stopLottery(), which fixes the prize. Payment comes later, from the back
 * button, four seconds of waiting or a pause of the game. Two further tests check the cool-down
 * table and the shuffle sounds without a lottery.
 */
#include <gtest/gtest.h>

#include <array>

#include "CoreFixture.h"
#include "platform/audio/Register.h"
#include "platform/render/Register.h"
#include "progression/Register.h"
#include "progression/lottery/AudioController.h"
#include "progression/lottery/ScreenTap.h"
#include "progression/lottery/SlotMachineController.h"

namespace zarn::test {
namespace {

/// The slot machine's controller with its eggs and prize label, without the art, the bar or the fader.
class SlotMachineTest : public CoreFixture {
protected:
    void SetUp() override {
        CoreFixture::SetUp();
        registerRenderComponents();
        registerAudioComponents();
        registerProgressionComponents();
        write("Audio/Sounds.xml", R"(<object name="Sounds"/>)");  // no device: the channels play silence
        manager_ = &startManager();
        manager_->LoadSounds();
    }

    // The ticket count and isLotteryActive must be set before this call, since an active lottery
    // has used its ticket by the time it returns. ScreenTap starts disabled, so finding it enabled
    // shows that the controller did it.
    SlotMachineController& visit() {
        Object& scene = build(R"(<object name="SlotMachine">
  <SlotMachineController/>
  <AudioSource/>
  <ScreenTap enabled="false"/>
  <object name="eggs"><AudioSource/><AudioController/><lotteryController/></object>
  <object name="award" active="false">
    <SpriteRenderer color="1 1 1 0"/>
    <object name="Icon"><SpriteRenderer/></object>
    <object name="Caption"><TextRenderer/></object>
    <object name="Amount"><TextRenderer/></object>
  </object>
</object>)");
        frames(1);
        return *scene.get<SlotMachineController>();
    }

    /// What the hero owns of everything a prize can be, in the order of the prize kinds.
    std::array<int, 5> owned() const {
        const HeroGameState& h = manager_->heroGameState;
        // The payment test uses the AwardKind value as an index here, so a changed order would
        // book a prize on the wrong count.
        return {h.CurrentMeatsCollected(), h.superAttackCount, h.extraLifeCount, h.indestructibilityCount, h.lotsCount};
    }

    GameManagerScript* manager_ = nullptr;
};

TEST_F(SlotMachineTest, ALotteryUsesItsTicketAtOnceAndPaysItsPrizeOnce) {
    HeroGameState& hero = manager_->heroGameState;
    hero.lotsCount = 1;
    hero.startedSlotMachine = 2;
    manager_->isLotteryActive = true;
    SlotMachineController& machine = visit();
    EXPECT_EQ(hero.lotsCount, 0);
    EXPECT_TRUE(hero.usedLots);
    EXPECT_EQ(hero.startedSlotMachine, 3) << "the clock restarted with the third lottery's cool-down";
    EXPECT_TRUE(machine.object().get<ScreenTap>()->enabled());

    // Taken after the ticket is gone, so a prize of n tickets must end at 0 + n.
    const std::array<int, 5> before = owned();
    machine.stopLottery();
    ASSERT_TRUE(machine.wonAward);
    const Award won = *machine.wonAward;
    frames(120);  // 2 s: the player presses back
    EXPECT_EQ(owned(), before) << "nothing is paid before the player leaves";
    machine.ButtonClick("backButton");
    std::array<int, 5> paid = before;
    // An extra life counts as one whatever number the award carries; the other kinds add their
    // number.
    paid[static_cast<std::size_t>(won.getKind())] += won.getKind() == AwardKind::Extra_Life ? 1 : won.getNumber();
    EXPECT_EQ(owned(), paid);
    frames(150);  // past the automatic return at 4 s
    EXPECT_EQ(owned(), paid) << "the prize is paid once";
}

TEST_F(SlotMachineTest, APlayerWhoWaitsIsPaidAtFourSeconds) {
    manager_->heroGameState.lotsCount = 1;
    manager_->isLotteryActive = true;
    SlotMachineController& machine = visit();
    const std::array<int, 5> before = owned();
    machine.stopLottery();
    // 234 frames end 0.1 s before the limit, and the 12 below end 0.1 s after it, at 4.1 s.
    frames(234);  // 3.9 s
    EXPECT_EQ(owned(), before);
    frames(12);
    // The test does not know which prize was drawn, so it asks only for some change.
    EXPECT_NE(owned(), before);
}

// Closing the game mid-lottery neither gives the ticket back for another draw nor loses a prize already shown.
TEST_F(SlotMachineTest, AUsedTicketAndAShownPrizeOutliveTheGameClosed) {
    manager_->heroGameState.lotsCount = 2;
    manager_->isLotteryActive = true;
    visit();
    // owned() reads through this pointer, so it has to be replaced with the new game's manager
    // before the next snapshot.
    manager_ = &restartGame();
    EXPECT_EQ(manager_->heroGameState.lotsCount, 1) << "the ticket was used when the lottery started";

    manager_->LoadSounds();
    manager_->isLotteryActive = true;
    SlotMachineController& machine = visit();
    const std::array<int, 5> before = owned();
    machine.stopLottery();
    // No frame runs between the draw and the pause, so the four-second timer cannot have paid.
    world().pauseApplication(true);
    const std::array<int, 5> paid = owned();
    EXPECT_NE(paid, before) << "put away, the game pays what it has shown";
    world().pauseApplication(false);
    machine.ButtonClick("backButton");
    EXPECT_EQ(owned(), paid) << "and leaving pays nothing more";
    // The test saves nothing itself, so an equal count after this restart shows that the payment
    // reached the save.
    manager_ = &restartGame();
    EXPECT_EQ(owned(), paid);
}

TEST_F(SlotMachineTest, AVisitWithoutATicketDrawsNothingAndPaysNothing) {
    manager_->heroGameState.lotsCount = 0;
    manager_->isLotteryActive = false;
    SlotMachineController& machine = visit();
    const std::array<int, 5> before = owned();
    EXPECT_FALSE(machine.isLotteryActive());
    EXPECT_FALSE(machine.object().get<ScreenTap>()->enabled()) << "no tap can draw";
    frames(300);
    machine.backToPrevScene();
    EXPECT_FALSE(machine.wonAward);
    EXPECT_EQ(owned(), before);
}

TEST_F(SlotMachineTest, TheCoolDownGrowsToFourHours) {
    // The results are seconds: 10 minutes, then 1, 2 and 4 hours. Index 7 shows that growth stops
    // at index 3.
    EXPECT_EQ(SlotMachineController::coolDown(0), 600);
    EXPECT_EQ(SlotMachineController::coolDown(1), 3600);
    EXPECT_EQ(SlotMachineController::coolDown(2), 7200);
    EXPECT_EQ(SlotMachineController::coolDown(3), 14400);
    EXPECT_EQ(SlotMachineController::coolDown(7), 14400);
}

TEST_F(SlotMachineTest, AShuffleSoundNeverFollowsItself) {
    Object& eggs = build(R"(<object name="eggs"><AudioSource/><AudioController/></object>)");
    AudioController& sounds = *eggs.get<AudioController>();
    for (std::size_t clips : {1u, 2u, 3u}) {
        sounds.audioClip.assign(clips, SoundRef{});
        sounds.currentClip = -1;
        std::array<int, 3> heard{};
        int previous = -1;
        for (int i = 0; i < 60; ++i) {
            sounds.getRandomSound();
            const int now = sounds.currentClip;
            ASSERT_GE(now, 0);
            ASSERT_LT(now, static_cast<int>(clips));
            if (clips > 1) {
                EXPECT_NE(now, previous) << clips << " clips, draw " << i;
            }
            ++heard[static_cast<std::size_t>(now)];
            previous = now;
        }
        // Without repeats two clips alternate, 30 plays each out of 60; three average 20 each, so
        // a bound of 10 leaves room for chance.
        for (std::size_t c = 0; c < clips; ++c) EXPECT_GT(heard[c], 10) << clips << " clips: clip " << c;
    }
}

}  // namespace
}  // namespace zarn::test
