#include <gtest/gtest.h>

#include "IntroFixture.h"

namespace zarn::test {
namespace {

using Leaving = IntroFixture;

/// Whether the menu marked the intro as opened from its media panel, and where the intro then goes. The flag is
/// read when the intro ends, since the menu may set it after the scene was asked for.
struct Way {
    bool mediaOpened;
    const char* target;
};

TEST_F(Leaving, TheEndOfTheShowGoesBackToTheMenuOnlyWhenTheMediaPanelOpenedIt) {
    for (const Way way : {Way{false, "RunnerScene"}, Way{true, "MainMenuScene"}}) {
        SCOPED_TRACE(way.target);
        openIntro();
        manager().isMediaOpened = way.mediaOpened;
        world().findOfType<IntroController>()->PlayNextScene();
        EXPECT_TRUE(skip().clicked);
        EXPECT_EQ(app_.screenSleep(), ScreenSleep::SystemSetting);
        EXPECT_GT(framesTo(way.target), 0);
    }
}

TEST_F(Leaving, OpenedWithoutAGameManagerTheIntroMakesOne) {
    ASSERT_EQ(GameManagerScript::Instance(), nullptr);
    openIntro();
    EXPECT_NE(GameManagerScript::Instance(), nullptr);
    EXPECT_TRUE(errors().empty()) << errors().front();
}

TEST_F(Leaving, ThePressOnTheSkipLeavesOnceAsTheEndOfTheShowWould) {
    for (const Way way : {Way{false, "RunnerScene"}, Way{true, "MainMenuScene"}}) {
        SCOPED_TRACE(way.target);
        openIntro();
        manager().isMediaOpened = way.mediaOpened;
        tapSkip();
        EXPECT_TRUE(skip().clicked);
        EXPECT_EQ(app_.screenSleep(), ScreenSleep::SystemSetting);
        EXPECT_EQ(fader().nextScene, way.target);

        // A second press, even with the flag turned, starts nothing new.
        manager().isMediaOpened = !way.mediaOpened;
        const bool closing = fader().sceneClosing;
        tapSkip();
        EXPECT_EQ(fader().nextScene, way.target);
        EXPECT_EQ(fader().sceneClosing, closing);
        EXPECT_GT(framesTo(way.target), 0);
    }
}

TEST_F(Leaving, EscapeSkipsAsThePressDoesOnce) {
    openIntro();
    pointer_.keyDown(KeyCode::Escape);
    frames(1);
    pointer_.keyUp(KeyCode::Escape);
    frames(1);
    EXPECT_TRUE(skip().clicked);
    EXPECT_EQ(fader().nextScene, "RunnerScene");
    frames(10);
    const float darkened = top().color.a;
    pointer_.keyDown(KeyCode::Escape);
    frames(1);
    pointer_.keyUp(KeyCode::Escape);
    frames(1);
    EXPECT_GT(top().color.a, darkened) << "a second Escape does not start the curtain over";
    EXPECT_GT(framesTo("RunnerScene"), 0);
}

TEST_F(Leaving, APressInTheIntrosFirstFrameLeavesToo) {
    startSystems();
    open("IntroGameScene");
    tapSkip();  // the press comes in before the scene's components have started
    EXPECT_EQ(fader().nextScene, "RunnerScene");
    EXPECT_GT(framesTo("RunnerScene"), 0);
}

TEST_F(Leaving, APressAfterTheShowHasEndedDoesNothing) {
    openIntro();
    show().endAnimation();
    EXPECT_EQ(fader().nextScene, "RunnerScene");
    manager().isMediaOpened = true;
    tapSkip();
    EXPECT_EQ(fader().nextScene, "RunnerScene");
    EXPECT_GT(framesTo("RunnerScene"), 0);
}

TEST_F(Leaving, TheShowEndingAfterASkipDoesNotStartTheCurtainAgain) {
    openIntro();
    tapSkip();
    frames(10);
    const float darkened = top().color.a;
    ASSERT_GT(darkened, 0.3f);
    show().AnimatorPlayNextSlide();
    show().AnimatorPlayNextSlide();
    show().AnimatorPlayNextSlide();  // past the last slide: the end of the show
    frames(1);
    EXPECT_GE(top().color.a, darkened);
    EXPECT_GT(framesTo("RunnerScene", 60), 0);
}

TEST_F(Leaving, APressBesideTheSkipButtonDoesNothing) {
    openIntro();
    pointer_.press(1, 1);
    frames(1);
    pointer_.release();
    frames(1);
    EXPECT_FALSE(skip().clicked);
    EXPECT_EQ(framesTo("RunnerScene", 30), -1);
}

}  // namespace
}  // namespace zarn::test
