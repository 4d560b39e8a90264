// A popup's entrance: the stone puff plays on real time while the game's time stands still, and the stone strike
// on the pause channel ends when the popup is hidden.

#include <gtest/gtest.h>

#include "DecorFixture.h"
#include "menus/decor/PopUpEffects.h"
#include "platform/render/ParticleSystem.h"

namespace zarn::test {
namespace {

// Keeps a popup hidden until a test shows it, with a puff of 12 particles and a child system of 5.
// Neither plays on awake and both have a rate of 0, so particles come only from bursts that the
// popup's code sets off.
class Popup : public DecorFixture {
protected:
    void SetUp() override {
        DecorFixture::SetUp();
        scene("Menu", R"(<object name="Popup" active="false"><PopUpEffects/>
            <object name="ExitPoof"><ParticleSystem loop="false" playOnAwake="false" duration="0.2" rate="0"
                startLifetime="1" startSpeed="2" spread="180" sizeEnd="3"><bursts><item time="0" count="12"/></bursts></ParticleSystem>
              <object name="Chips"><ParticleSystem loop="false" playOnAwake="false" duration="0.2" rate="0"
                  startLifetime="1" startSpeed="3"><bursts><item time="0" count="5"/></bursts></ParticleSystem></object>
            </object></object>)");
        manager_ = &open("Menu");
        // One frame passes with the popup still hidden, so showing it in a test is its first
        // activation.
        frames(1);
    }
    // Goes by path because the popup is inactive at first, and `find` would throw.
    Object& popup() { return *world().findPath("Popup"); }
    ParticleSystem& puff() { return *popup().child("ExitPoof")->get<ParticleSystem>(); }
    ParticleSystem& chips() { return *popup().child("ExitPoof/Chips")->get<ParticleSystem>(); }
    GameManagerScript* manager_ = nullptr;
};

TEST_F(Popup, ThePuffPlaysWhileTheGameTimeStandsStill) {
    // Stops game time before the popup is shown, so whatever moves afterwards must be running on
    // real time.
    world().time().scale = 0.0f;
    const double gameTime = world().time().time;
    popup().setActive(true);
    frames(1);
    EXPECT_EQ(popup().get<PopUpEffects>()->poofEffect.get(), &puff());
    ASSERT_EQ(puff().particleCount(), 12);
    EXPECT_EQ(chips().particleCount(), 5) << "the pieces below it play with it";
    const Rect early = puff().bounds();
    frames(20);
    const Rect later = puff().bounds();
    EXPECT_GT(later.size().x, early.size().x + 0.5f) << "the dust spreads and grows on real time";
    EXPECT_GT(later.size().y, early.size().y + 0.5f);
    // Compared exactly: even one frame's worth of game time would fail here.
    EXPECT_EQ(world().time().time, gameTime);
    // With the 21 frames before, this makes 81, or 1.35 seconds, past the particles' lifetime of 1
    // second.
    frames(60);
    EXPECT_EQ(puff().particleCount(), 0) << "a second of real time and the puff is gone";
}

TEST_F(Popup, TheStoneStrikeSoundsWhenShownAndStopsWhenHidden) {
    world().time().scale = 0.0f;
    // The pause comes before the popup, so the strike has to start on a channel the pause leaves
    // running.
    manager_->PauseAllSounds();  // as a stopped menu is
    popup().setActive(true);
    EXPECT_GT(tone(listen(0.2), strikeHz), 0.05f) << "heard through the pause";
    popup().setActive(false);
    // This stretch is thrown away, or the fading end of the strike would be measured as sound that
    // was never cut off.
    listen(0.05);  // the mixer's glide down
    EXPECT_LT(tone(listen(0.2), strikeHz), 0.005f) << "the strike is cut off with its popup";

    // Shown again, it strikes and puffs again.
    popup().setActive(true);
    // A second showing has to work like the first, so neither the sound nor the puff may be
    // limited to the first activation.
    EXPECT_GT(tone(listen(0.2), strikeHz), 0.05f);
    EXPECT_GT(puff().particleCount(), 0);
}

}  // namespace
}  // namespace zarn::test
