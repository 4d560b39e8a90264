/*
 * Covers the rolling-stone loop, one channel shared by all the stones and steered by a count. Each
 * PlayStoneSound call moves the count up or down, and its second argument chooses between stopping
 * at once and fading out when the last stone ends. The tests check count, channel and fade flag
 * together, then the heard mix, with the fade driven by frames.
 */
#include <gtest/gtest.h>

#include "SoundFixture.h"

namespace zarn::test {
namespace {

/// The rolling-stone loop, counted by the stones that roll.
class StoneLoop : public SoundFixture {
protected:
    void SetUp() override {
        SoundFixture::SetUp();
        writeTone("RollingStone", 220, 1.0);
        writeBank({{"Effect", "RollingStone"}});
    }
    AudioSource& channel(GameManagerScript& manager) { return *manager.stoneEffectChannel; }
};

TEST_F(StoneLoop, TheCountKeepsTheLoopWhileAnyStoneRolls) {
    struct Step {
        bool isPlay;
        int count;
        bool playing;
    };
    struct Case {
        const char* what;
        int start;  ///< the count set after the first stone started the loop
        std::vector<Step> steps;
    };
    // Each step gives the call's direction, then the count and the state expected after it. From 0
    // a stop leaves the count at 0 instead of going to -1. From -2 a stop changes nothing, so the
    // loop started above plays on. From -1 a start only reaches 0, which counts as no stone and
    // silences the loop.
    const std::vector<Case> cases{
        {"two up, one down", 1, {{true, 2, true}, {false, 1, true}}},
        {"down to none", 1, {{false, 0, false}}},
        {"none rolling: the stone hazard's stop", 0, {{false, 0, false}}},
        {"below zero nothing happens", -2, {{false, -2, true}}},
        {"up from below zero to none", -1, {{true, 0, false}}},
    };
    GameManagerScript& manager = loadedManager();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        manager.PlayStoneSound(true, false);
        ASSERT_TRUE(channel(manager).isPlaying());
        manager.stoneNumber = c.start;
        for (const Step& step : c.steps) {
            manager.PlayStoneSound(step.isPlay, false);
            EXPECT_EQ(manager.stoneNumber, step.count);
            EXPECT_EQ(channel(manager).isPlaying(), step.playing);
        }
        // In the case that ends at -2 this stop has no effect, so ResetGame follows before the
        // next case.
        manager.PlayStoneSound(false, false);
        manager.ResetGame();
    }
}

TEST_F(StoneLoop, TheLoopIsHeardAtTheEffectsVolume) {
    GameManagerScript& manager = loadedManager();
    manager.settings.EffectsVolume = 0.8f;
    manager.PlayStoneSound(true, false);
    EXPECT_TRUE(channel(manager).loop);
    EXPECT_FLOAT_EQ(channel(manager).volume, 0.8f);
    EXPECT_GT(tone(listen(1.5), 220, 1.1), 0.1f) << "past the clip's end";
}

TEST_F(StoneLoop, TheLastStoneFadesTheLoopOutOverRealTime) {
    GameManagerScript& manager = loadedManager();
    manager.PlayStoneSound(true, false);
    manager.PlayStoneSound(true, false);
    manager.PlayStoneSound(false, true);
    EXPECT_FALSE(manager.isFadeOutStoneAudio) << "one stone still rolls";
    manager.PlayStoneSound(false, true);
    EXPECT_TRUE(manager.isFadeOutStoneAudio);
    EXPECT_EQ(manager.stoneNumber, 0);

    world().time().scale = 0;  // a paused run fades all the same
    // At 60 frames a second this is 2 s, so 0.5 falls to 0.3. The 115 frames after it end at 235,
    // just short of the 240 at which the volume reaches 0.1, and the last 10 go past it.
    frames(120);
    EXPECT_NEAR(channel(manager).volume, 0.3f, 0.01f);  // 0.1 a second from 0.5
    frames(115);
    EXPECT_TRUE(channel(manager).isPlaying());
    frames(10);
    EXPECT_FALSE(channel(manager).isPlaying()) << "stopped at 0.1, after 4 s";
    EXPECT_NEAR(channel(manager).volume, 0.1f, 0.005f);
    EXPECT_LT(tone(listen(0.2), 220, 0), 0.002f);

    // The next stone starts the loop afresh at the effects volume.
    manager.PlayStoneSound(true, false);
    EXPECT_FLOAT_EQ(channel(manager).volume, 0.5f);
}

TEST_F(StoneLoop, ANewStoneEndsTheFadeAndKeepsTheVolumeReached) {
    GameManagerScript& manager = loadedManager();
    manager.PlayStoneSound(true, false);
    manager.PlayStoneSound(false, true);
    frames(60);
    manager.PlayStoneSound(true, false);
    EXPECT_FALSE(manager.isFadeOutStoneAudio);
    // The flag drops at once, but the running fade may still take one step, so the volume is read
    // only after that.
    frames(3);  // the fade's last step
    const float reached = channel(manager).volume;
    EXPECT_NEAR(reached, 0.4f, 0.01f);
    frames(120);
    // The new stone does not bring back the effects volume, unlike a start after the loop has
    // stopped.
    EXPECT_FLOAT_EQ(channel(manager).volume, reached);
    EXPECT_TRUE(channel(manager).isPlaying());
    EXPECT_EQ(manager.stoneNumber, 1);
}

}  // namespace
}  // namespace zarn::test
