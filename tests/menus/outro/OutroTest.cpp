/*
 * Plays the end of the game frame by frame: the slide show, the credits, the ice's music, and the
 * ways back to the menu. A test writes its clip and the outro's content before it opens the outro,
 * and the controllers are looked up in the opened scene. After that it calls what an animation or
 * a button would call, or sends keys, and counts frames at 60 to the second. The skip, the credits
 * and the music all end in the state that `leaving()` reports.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "OutroFixture.h"

namespace zarn::test {
namespace {

// The using-declarations make these fixture members public. The `leave` functions reach them
// through an `Outro&`, and a test body is a class derived from this one, so it could not use
// protected members through a reference to its base.
class Outro : public OutroFixture {
public:
    using OutroFixture::credits;
    using OutroFixture::frame;
    using OutroFixture::frames;
    using OutroFixture::framesUntil;
    using OutroFixture::leaving;
    using OutroFixture::outro;
    using OutroFixture::tapKey;
    using OutroFixture::world;

protected:
    /// Which slides are shown now, by number.
    std::vector<int> shownSlides() {
        // Gathers every slide that is active, in rising order, so comparing with {1} also proves
        // that 2 and 3 are hidden. Numbers here start at 1, while `currentSlideIndex` starts at 0.
        std::vector<int> shown;
        for (int n = 1; n <= 3; ++n)
            if (slide(n)->activeSelf()) shown.push_back(n);
        return shown;
    }
};

TEST_F(Outro, TheSlidesPlayInOrderBehindTheCurtainAndTheCreditsFollowTheLast) {
    writeMusic("Music", 1);
    writeOutro();
    openOutro();
    EXPECT_EQ(shownSlides(), (std::vector<int>{1}));
    EXPECT_FALSE(credits().activeSelf()) << "the credits wait for the end of the show";
    EXPECT_EQ(GUIController::getInstance(), &outro());
    EXPECT_EQ(app_.screenSleep(), ScreenSleep::Never);
    frames(2);

    // For next = 2, slide 1 ends and the curtain starts at once. After 20 frames slide 1 still
    // shows, after 40 slide 2 has replaced it with index 1, and after 80 the curtain is idle
    // again.
    for (int next = 2; next <= 3; ++next) {
        slide(next - 1)->get<SlideOutroController>()->AnimatorSlideEnd();
        EXPECT_TRUE(outro().animator->isInState("FadeInOut"));
        frames(20);
        EXPECT_EQ(shownSlides(), (std::vector<int>{next - 1})) << "the curtain is still closing";
        frames(20);
        EXPECT_EQ(shownSlides(), (std::vector<int>{next})) << "switched behind the curtain";
        EXPECT_EQ(outro().currentSlideIndex, next - 1);
        frames(40);
        EXPECT_TRUE(outro().animator->isInState("Idle"));
        EXPECT_FALSE(credits().activeSelf());
    }
    // The third slide has no successor, so its end brings the credits within the call itself: no
    // frame runs before the checks.
    slide(3)->get<SlideOutroController>()->AnimatorSlideEnd();
    EXPECT_TRUE(credits().activeSelf());
    EXPECT_FALSE(outro().animator->enabled()) << "after the last slide the curtain stops";
    EXPECT_EQ(shownSlides(), (std::vector<int>{3})) << "the last picture stays behind the credits";
    // Exactly one message means that the ends of slides 1 and 2 did not count as the end of the
    // show.
    EXPECT_EQ(countLogged(spdlog::level::info, "end slide show"), 1);

    // A show started again after its end must hide slide 3 as well as show slide 1.
    outro().StartSlideShow();
    EXPECT_EQ(shownSlides(), (std::vector<int>{1}));
    EXPECT_TRUE(errors().empty()) << errors().front();
}

/// Each way out of the outro goes to the menu once: the darkening it starts is not started over by another way
/// out or a second skip, the screen may sleep again, and the menu comes.
TEST_F(Outro, EachWayOutLeavesForTheMenuOnceAndTheOthersChangeNothing) {
    struct Case {
        const char* name;
        // Must return with `leaving()` already true, because the check after it runs no frame of
        // its own.
        std::function<void(Outro&)> leave;
    };
    const std::vector<Case> cases{
        {"the skip button", [](Outro& t) { t.outro().ButtonClick("BtnSkip"); }},
        {"Escape", [](Outro& t) { t.tapKey(KeyCode::Escape); }},
        {"the end of the credits",
         [](Outro& t) {
             t.credits().get<CreditsController>()->EndCredits();
             t.frame();
         }},
        {"the end of the music",
         [](Outro& t) {
             t.world().find("IceCrack")->get<IceCrackController>()->AnimatorPlayMusic();
             // The clip of 0.5 s lasts 30 frames. The bound of 25 leaves a few frames of slack,
             // and 120 ends the wait if the menu is never called for.
             EXPECT_GT(t.framesUntil([&] { return t.leaving(); }, 120), 25) << "not before the music ends";
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeMusic("Music", 0.5);
        writeOutro();
        openOutro();
        // Every case starts from running credits, so the four ways out are compared from the same
        // state.
        outro().StartCredits();
        frames(3);
        outro().ButtonClick("BtnOther");
        frames(3);
        EXPECT_FALSE(leaving()) << "only the skip button leaves";

        c.leave(*this);
        ASSERT_TRUE(leaving());
        EXPECT_FALSE(outro().isSkipActive);
        EXPECT_EQ(app_.screenSleep(), ScreenSleep::SystemSetting);
        frames(10);
        // Ten frames of darkening give the value to compare with. A darkening started over would
        // have had a single frame to grow by the second reading and would lie below it.
        const float darkening = top().color.a;
        EXPECT_GT(darkening, 0.0f);

        // Every other way out now.
        outro().ButtonClick("BtnSkip");
        tapKey(KeyCode::Escape);
        outro().EndCredits();
        frames(1);
        EXPECT_GE(top().color.a, darkening) << "the darkening goes on and is not started over";
        EXPECT_GT(framesUntil([&] { return activeScene() == "MainMenuScene"; }, 300), 0);
        EXPECT_EQ(GameManagerScript::Instance()->previouslyLoadedScene, "OutroGameScene");
        // The loop opens the outro anew for each case, so the finished game is ended first, after
        // the last look at its manager.
        endGame();
    }
}

TEST_F(Outro, EscapeActsAsTheSkipButtonOnlyOnce) {
    writeMusic("Music", 1);
    writeOutro();
    openOutro();
    frames(2);
    // The press and the release go into separate frames. Sent together, they would not show which
    // of the two leaves.
    source_->keyDown(KeyCode::Escape);
    frame();
    EXPECT_FALSE(leaving()) << "the release counts, not the press";
    source_->keyUp(KeyCode::Escape);
    frame();
    ASSERT_TRUE(leaving());
    EXPECT_FALSE(outro().isSkipActive);
    frames(20);
    const float darkening = top().color.a;
    tapKey(KeyCode::Escape);
    EXPECT_GE(top().color.a, darkening) << "the second Escape does nothing";
}

/// The music's three timers count from its start: the menu when it stops, the overlay's darkening at 77 s and
/// the closing line's colour at 80 s.
TEST_F(Outro, AMusicShorterThanTheFadeReturnsToTheMenuBeforeIt) {
    writeMusic("Music", 2);
    writeOutro();
    openOutro();
    // Set before the music starts, as the volume is checked straight after the call with no frame
    // between.
    GameManagerScript::Instance()->settings.MusicVolume = 0.4f;
    IceCrackController& ice = *world().find("IceCrack")->get<IceCrackController>();
    frames(1);
    ice.AnimatorPlayMusic();
    EXPECT_FLOAT_EQ(ice.audioSource->volume, 0.4f);
    EXPECT_TRUE(ice.audioSource->isPlaying());
    TextRenderer& closing = *world().find("ToBeContinuedText")->get<TextRenderer>();
    // The limit of 77 * 60 = 4620 frames is where the overlay's timer would fire, so a return
    // found here came before it.
    const int until = framesUntil([&] { return leaving(); }, 77 * 60);
    EXPECT_GE(until, 2 * 60) << "not before the music ends";
    // The 2 s clip ends at frame 120. Up to 8 frames more are allowed, so the return comes at 2.13
    // s at the latest.
    EXPECT_LE(until, 2 * 60 + 8) << "within a check of its end";
    EXPECT_FALSE(bottom().enabled()) << "the overlay has not darkened";
    EXPECT_FLOAT_EQ(closing.color.a, 0.0f);
    EXPECT_GT(framesUntil([&] { return activeScene() == "MainMenuScene"; }, 300), 0);
}

TEST_F(Outro, WhileTheMusicPlaysTheOverlayDarkensAt77SecondsAndTheClosingLineShowsAt80) {
    writeMusic("Music", 1);
    // With these arguments the clip of one second is still playing after 80 s. Were it to stop,
    // the outro would leave for the menu before either later timer was reached.
    writeOutro("Audio/Clips/Music", true);
    openOutro();
    IceCrackController& ice = *world().find("IceCrack")->get<IceCrackController>();
    TextRenderer& closing = *world().find("ToBeContinuedText")->get<TextRenderer>();
    frames(1);
    ice.AnimatorPlayMusic();
    // Each timer is checked 6 frames before and 6 after its time: 4614 and 4626 around 77 s
    // (4620), then 4626 + 168 = 4794 and 4806 around 80 s (4800).
    frames(77 * 60 - 6);
    EXPECT_FALSE(fader().isFadeIn);
    frames(12);
    EXPECT_TRUE(fader().isFadeIn);
    EXPECT_EQ(fader().fadeColor.a, 1.0f);
    EXPECT_FLOAT_EQ(closing.color.a, 0.0f);
    frames(3 * 60 - 12);
    EXPECT_FLOAT_EQ(closing.color.a, 0.0f);
    frames(12);
    EXPECT_FLOAT_EQ(closing.color.r, 0.86f);
    EXPECT_FLOAT_EQ(closing.color.g, 0.0f);
    EXPECT_FLOAT_EQ(closing.color.a, 0.8f);
    EXPECT_FALSE(leaving()) << "the music goes on";
}

// The credits can start while the slide show has not ended, and they are active as soon as the
// call returns.
TEST_F(Outro, TheIceStartsTheCredits) {
    writeMusic("Music", 1);
    writeOutro();
    openOutro();
    frames(1);
    world().find("IceCrack")->get<IceCrackController>()->AnimatorStartCredits();
    EXPECT_TRUE(credits().activeSelf());
}

/// Text of height h on a view of height H scrolls from the margin -5 to h + H at `scrollSpeed`: at the default
/// speed for (h + H + 5) / 5 seconds. It starts below the view and ends above it.
TEST_F(Outro, TheCreditsScrollForTheirHeightAndTheViewsAndFiveMore) {
    struct Case {
        std::string text;
        // Half the height of the view: 5.2 gives H = 10.4.
        float cameraSize;
        float speed;
    };
    // The texts vary h, the third case varies H and the last the speed. A text 3 high at 5.2 and
    // speed 5 would take (3 + 10.4 + 5) / 5 = 3.68 s, about 221 frames.
    const std::vector<Case> cases{{"A\nB\nC", 5.2f, 5.0f},
                                  {"A\nB\nC\nD\nE\nF\nG\nH\nI\nJ\nK\nL", 5.2f, 5.0f},
                                  {"A", 3.0f, 5.0f},
                                  {"A\nB\nC\nD", 5.2f, 2.0f}};
    for (const Case& c : cases) {
        // The length of the text names the case: 5, 23, 1 or 7 characters.
        SCOPED_TRACE(c.text.size());
        writeMusic("Music", 1);
        writeOutro("Audio/Clips/Music", false, c.text, c.cameraSize, c.speed);
        openOutro();
        frames(2);
        outro().StartCredits();
        frames(1);
        CreditsController& scroll = *credits().get<CreditsController>();
        TextRenderer& text = *credits().child("AboutText")->get<TextRenderer>();
        const float h = text.bounds().size().y;
        // Guards the checks below, which would say little about a text without any height.
        ASSERT_GT(h, 0.3f);
        const float H = 2 * c.cameraSize;
        EXPECT_NEAR(scroll.aboutSize, h + H, 1e-3);
        // One frame of scrolling may already have run, so the tolerance is one frame's way, 5 / 60
        // = 0.083 at the default speed, and a little for rounding.
        EXPECT_NEAR(text.bounds().min.y, -c.cameraSize - 5, c.speed / 60 + 0.01f) << "it starts 5 below the view";

        const float expected = (h + H + 5) / c.speed;
        float highest = -1e9f;
        // The lower edge is noted only while the outro is not leaving, so `highest` keeps the last
        // position before the end. The limit is 120 frames past the expected time, enough for a
        // slow scroll to fail on its time.
        const int ran = framesUntil(
            [&] {
                if (!leaving()) highest = text.bounds().min.y;
                return leaving();
            },
            static_cast<int>(expected * 60) + 120);
        EXPECT_NEAR(ran / 60.0f, expected, 3.0f / 60) << "h " << h << ", H " << H;
        EXPECT_FALSE(scroll.scrolling);
        // From -5.2 - 5 = -10.2, a text 3 high travels 18.4 and its lower edge ends at 8.2, which
        // is 5.2 + 3.
        EXPECT_NEAR(highest, c.cameraSize + h, c.speed / 60 + 0.01f) << "it ends its own height above the view";
        endGame();
    }
}

}  // namespace
}  // namespace zarn::test
