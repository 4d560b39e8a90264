#include <gtest/gtest.h>

#include "IntroFixture.h"
#include "platform/audio/AudioSource.h"

namespace zarn::test {
namespace {

using SlideShow = IntroFixture;

TEST_F(SlideShow, TheSlidesFollowInChildOrderAndTheLastOneEndsTheShowInTheRun) {
    openIntro();
    EXPECT_EQ(shownSlides(), "100");
    EXPECT_EQ(app_.screenSleep(), ScreenSleep::Never) << "the screen stays awake while the intro plays";

    // Each slide ends itself after a second and the fade changes the picture a quarter of a second later.
    const int toSecond = framesUntil([&] { return shownSlides() == "010"; }, 200);
    EXPECT_GE(toSecond, 70);
    EXPECT_LE(toSecond, 80);
    EXPECT_EQ(show().currentSlideIndex, 1);
    const int toThird = framesUntil([&] { return shownSlides() == "001"; }, 200);
    EXPECT_GE(toThird, 70);
    EXPECT_LE(toThird, 80);
    EXPECT_FALSE(skip().clicked);

    // The third slide's end is the end of the show: no slide is skipped over or repeated on the way out.
    const int toEnd = framesUntil([&] { return skip().clicked; }, 200);
    EXPECT_GE(toEnd, 70);
    EXPECT_LE(toEnd, 80);
    EXPECT_EQ(shownSlides(), "001");
    EXPECT_EQ(show().animator->speed, 0.0f) << "the curtain holds while the scene fades out";
    EXPECT_EQ(app_.screenSleep(), ScreenSleep::SystemSetting);
    EXPECT_EQ(fader().nextScene, "RunnerScene");
    EXPECT_GT(framesTo("RunnerScene"), 0);
    EXPECT_TRUE(errors().empty()) << errors().front();
}

TEST_F(SlideShow, TheEventsMoveThroughTheSlidesAndBackToTheFirst) {
    openIntro();
    show().AnimatorPlayNextSlide();
    EXPECT_EQ(shownSlides(), "010");
    show().AnimatorPlayNextSlide();
    EXPECT_EQ(shownSlides(), "001");
    show().StartSlideShow();
    EXPECT_EQ(shownSlides(), "100");
    EXPECT_EQ(show().currentSlideIndex, 0);
    EXPECT_FALSE(skip().clicked) << "going back is no end of the show";
}

TEST_F(SlideShow, TheMusicPlaysAtTheMusicVolumeAndTheBlackScreenCoversAll) {
    openIntro();
    manager().settings.MusicVolume = 0.3f;
    show().AnimatorPlayMusic();
    EXPECT_FLOAT_EQ(show().audioSource->volume, 0.3f);

    show().BlackScreen();
    EXPECT_TRUE(top().enabled());
    EXPECT_FLOAT_EQ(top().color.a, 1.0f);
    EXPECT_EQ(top().color.r, 0.0f);
}

}  // namespace
}  // namespace zarn::test
