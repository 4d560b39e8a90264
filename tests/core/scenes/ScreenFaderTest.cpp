/*
 * Measures the fader that leads every change to "LoadScene". Its top sprite is the curtain for
 * starting and leaving a scene, and its bottom sprite is an overlay faded on request. The tests
 * count frames, at about 60 a second: roughly 179 to clear the curtain and 44 to darken it, with a
 * tolerance of 2. SetUp starts the game manager first, because the tests read and write its
 * records.
 */
#include <gtest/gtest.h>

#include "ScenesFixture.h"

namespace zarn::test {
namespace {

class ScreenFader : public ScenesFixture {
protected:
    void SetUp() override {
        ScenesFixture::SetUp();
        scene("Meadow", "");
        // The one scene here without a fade at the start, so a test can begin with an idle fader
        // and count from its own call.
        scene("Still", "", false);
        // The loader stands still here, so that the test sees where the change arrived.
        write("Scenes/LoadScene.xml", "<scene/>");
        startManager();
    }
};

TEST_F(ScreenFader, TheSceneStartsBlackAndClearsInAboutThreeSeconds) {
    open("Meadow");
    EXPECT_EQ(top().color, Color::black());
    const int frames = framesUntil([&] { return !fader().sceneStarting; });
    EXPECT_NEAR(frames, 179, 2);
    EXPECT_EQ(top().color, Color::clear());
    EXPECT_FALSE(top().enabled());
}

TEST_F(ScreenFader, WithoutFadeAtStartTheCurtainStaysHidden) {
    open("Still");
    frames(3);
    EXPECT_FALSE(fader().sceneStarting);
    EXPECT_FALSE(top().enabled());
}

TEST_F(ScreenFader, ASceneLeftWhilePausedDarkensOnRealTimeAndStartsTheNextUnpaused) {
    open("Still");
    GameManagerScript::Instance()->previouslyLoadedScene = "Elsewhere";
    // Game time stands still, yet the darkening takes its usual 44 frames. The scale must be back
    // at 1 on arrival, or the next scene would start paused.
    world().time().scale = 0.0f;
    fader().goToNextScene("MainMenuScene");
    EXPECT_TRUE(fader().sceneClosing);
    const int frames = framesUntil([&] { return activeScene() == "LoadScene"; });
    EXPECT_NEAR(frames, 44, 2);
    EXPECT_EQ(world().time().scale, 1.0f);
    EXPECT_EQ(GameManagerScript::Instance()->previouslyLoadedScene, "Still");
    EXPECT_EQ(GameManagerScript::Instance()->nextLoadedScene(), "MainMenuScene");
}

TEST_F(ScreenFader, ARestartThroughTheLoaderKeepsTheSceneThePlayerCameFrom) {
    open("Still");
    GameManagerScript::Instance()->previouslyLoadedScene = "MainMenuScene";
    fader().goToNextScene("Still");
    EXPECT_GT(framesUntil([&] { return activeScene() == "LoadScene"; }), 0);
    // The target is the scene being left, so the record is not overwritten with "Still" and a way
    // back to the menu remains.
    EXPECT_EQ(GameManagerScript::Instance()->previouslyLoadedScene, "MainMenuScene");
    EXPECT_EQ(GameManagerScript::Instance()->nextLoadedScene(), "Still");
}

TEST_F(ScreenFader, AChangeDuringTheClearingDarkensFromClearAndASecondOneTakesTheNewTarget) {
    open("Meadow");
    frames(30);
    ASSERT_TRUE(fader().sceneStarting);
    fader().goToNextScene("First");
    // The request ends the clearing and drops the curtain's remaining black at once, so the
    // darkening begins from nothing.
    EXPECT_EQ(top().color, Color::clear());
    EXPECT_FALSE(fader().sceneStarting);
    frames(20);
    fader().goToNextScene("Second");
    EXPECT_EQ(top().color, Color::clear());
    // Counted from the second call: a new target starts the darkening over, so the 20 frames
    // already run do not shorten it to 24.
    EXPECT_NEAR(framesUntil([&] { return activeScene() == "LoadScene"; }), 44, 2);
    EXPECT_EQ(GameManagerScript::Instance()->nextLoadedScene(), "Second");
}

TEST_F(ScreenFader, TheSameChangeAskedForAgainGoesOnDarkening) {
    open("Still");
    fader().goToNextScene("Elsewhere");
    frames(30);
    const float darkened = top().color.a;
    fader().goToNextScene("Elsewhere");  // a back button pressed again while the curtain falls
    EXPECT_EQ(top().color.a, darkened);
    // 30 of about 44 frames had run before the repeated call, which leaves 14. A restart would
    // have needed 44 again.
    EXPECT_NEAR(framesUntil([&] { return activeScene() == "LoadScene"; }), 14, 2);

    // A curtain set by hand stops the darkening; the change asked for again then starts it anew.
    open("Still");
    fader().goToNextScene("Elsewhere");
    frames(10);
    fader().setTopFade(0.5f);
    // The limit of 60 is well above the 44 a change takes, so -1 means that it was stopped and is
    // not merely late.
    EXPECT_EQ(framesUntil([&] { return activeScene() == "LoadScene"; }, 60), -1);
    fader().goToNextScene("Elsewhere");
    EXPECT_NEAR(framesUntil([&] { return activeScene() == "LoadScene"; }), 44, 2);
}

TEST_F(ScreenFader, AChangeAskedForBeforeTheScenesFirstFrameStillComes) {
    open("Meadow");
    fader().goToNextScene("Elsewhere");  // as a controller waking with the scene might
    // One frame more than the usual 44, because the request comes before the scene has run its
    // first frame.
    EXPECT_NEAR(framesUntil([&] { return activeScene() == "LoadScene"; }), 45, 2);
}

TEST_F(ScreenFader, FadeToClearTopSpriteDoesNothingWhileTheSceneIsStillClearing) {
    open("Meadow");
    frames(30);
    const Color before = top().color;
    fader().FadeToClearTopSprite();
    EXPECT_EQ(top().color, before);
    // With the 30 before, 230 frames have passed, well beyond the 179 the clearing takes.
    frames(200);
    fader().FadeToClearTopSprite();  // idle now: black again, and clearing
    EXPECT_EQ(top().color, Color::black());
    EXPECT_TRUE(fader().sceneStarting);
    EXPECT_NEAR(framesUntil([&] { return !fader().sceneStarting; }), 179, 2);
}

TEST_F(ScreenFader, TheOverlayFadesOnRealTimeAndTheLastCallWins) {
    open("Still");
    world().time().scale = 0.0f;

    // A black fade starts from clear, whatever was shown, and stops at 0.95 of its target.
    fader().setFade(0.5f);
    fader().fadeToColor(0, 0, 0, 0.8f);
    EXPECT_EQ(bottom().color, Color::clear());
    EXPECT_GT(framesUntil([&] { return !fader().isFadeIn; }), 1);
    const float reached = bottom().color.a;
    // 0.95 of the target 0.8 is 0.76. The fade ends between the two and does not jump to 0.8, and
    // the ten frames below show that it stays there.
    EXPECT_GE(reached, 0.76f);
    EXPECT_LT(reached, 0.8f);
    frames(10);
    EXPECT_EQ(bottom().color.a, reached);

    // Another colour starts from where the overlay is.
    fader().setFade(0.5f);
    fader().fadeToColor(1, 0, 0, 1);
    // Unlike the black fade above, red does not reset the overlay: it still has the black at 0.5
    // from setFade until a frame runs.
    EXPECT_EQ(bottom().color, Color::black().withAlpha(0.5f));
    frames(1);
    EXPECT_GT(bottom().color.r, 0.0f);

    // A fixed fade stops a fade-out where it is set.
    fader().setFade(0.75f);
    fader().fadeOutSprite();
    frames(5);
    // Five frames of fading have lowered the alpha by now. Setting it again must also cancel the
    // fade, or the 60 frames that follow would lower it further.
    fader().setFade(0.75f);
    frames(60);
    EXPECT_EQ(bottom().color, Color::black().withAlpha(0.75f));
    EXPECT_TRUE(bottom().enabled());

    // A fade-out clears until 0.05 and then hides the overlay.
    fader().fadeOutSprite();
    EXPECT_GT(framesUntil([&] { return !fader().isFadeOut; }), 60);
    EXPECT_EQ(bottom().color, Color::clear());
    EXPECT_FALSE(bottom().enabled());
}

TEST_F(ScreenFader, TheTopFadeCanBeSetAndClearedAtOnce) {
    open("Meadow");
    frames(5);
    // Set while the scene is still clearing, and unchanged 30 frames later, so a fixed value also
    // ends the clearing.
    fader().setTopFade(0.4f);
    frames(30);
    EXPECT_EQ(top().color, Color::black().withAlpha(0.4f));
    EXPECT_TRUE(top().enabled());
    fader().clearGUIFade();
    // Checked without running a frame: the call itself hides the curtain.
    EXPECT_FALSE(fader().sceneStarting);
    EXPECT_FALSE(top().enabled());
    EXPECT_EQ(top().color, Color::clear());
}

}  // namespace
}  // namespace zarn::test
