// The chapter cutscene in a battle scene of the test's own: when the comic comes, which comic it is, when a touch
// starts to count, and that the result follows once, whoever sees the touch.
#include <gtest/gtest.h>

#include <string>

#include "CutsceneFixture.h"
#include "core/scenes/ScreenFaderController.h"
#include "platform/render/SpriteRenderer.h"

namespace zarn::test {
namespace {

// Pairs a won boss level with the state the comic must play. The test derives the chapter in
// integer arithmetic: level 9 gives (9 + 8) / 9 + 1 = 1 + 1 = 2, hence Cut_2, and level 63 gives
// 71 / 9 + 1 = 7 + 1 = 8, hence Cut_8.
struct BossCase {
    int level;  ///< the boss level won
    const char* state;
};

class ComicOfTheChapter : public CutsceneFixture, public ::testing::WithParamInterface<BossCase> {};

TEST_P(ComicOfTheChapter, ComesAfterTheDarkAndPlaysTheNextChaptersState) {
    open();
    // The number the battle scene passes: the chapter after the one whose boss fell.
    const int chapter = (GetParam().level + 8) / 9 + 1;
    show(chapter);
    // The times given to until count from show. The checks at 0.95 s and 1.05 s bracket the
    // comic's arrival at 1 s, with a few frames of slack on either side.
    until(0.95f);
    EXPECT_EQ(comic(), nullptr) << "the comic waits for the dark";
    until(1.05f);
    // An assertion rather than an expectation, because the lines below dereference the comic.
    ASSERT_NE(comic(), nullptr);
    EXPECT_EQ(comic()->parent(), &cutscene().object());
    EXPECT_EQ(comic()->name(), "Cutscene(Clone)");
    EXPECT_EQ(comic()->get<Animator>()->currentState(), GetParam().state);
    EXPECT_EQ(cutscene().chapter, chapter);
    // The comic stands where the camera looks, wherever that is.
    const glm::vec3 backdrop = comic()->child("Backdrop")->transform().position();
    // The fixture's camera stands at (3, -1), so a comic placed at the world's origin would fail
    // here.
    EXPECT_NEAR(backdrop.x, cameraAt.x, 1e-4f);
    EXPECT_NEAR(backdrop.y, cameraAt.y, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Bosses, ComicOfTheChapter, ::testing::Values(BossCase{9, "Cut_2"}, BossCase{63, "Cut_8"}),
                         [](const auto& info) { return "Level" + std::to_string(info.param.level); });

class ComicSounds : public CutsceneFixture, public ::testing::WithParamInterface<int> {};

TEST_P(ComicSounds, EachPanelComesWithAScratchAndTheBossAndZarnCryOut) {
    open();
    show(GetParam());
    until(1.05f);
    // The probe can be added only once the comic exists, and it must be on the comic's own object
    // to hear the events beside ComixFinal. It hears nothing sent before this point, so the first
    // sound has to come after 1.05 s.
    auto& probe = comic()->add<SoundProbe>();
    const std::vector<std::string> everything{"slide", "cry", "slide", "roar", "slide", "slide", "slide"};
    until(3.5f);  // the comic has played 2.5 s
    EXPECT_EQ(probe.heard, std::vector<std::string>(everything.begin(), everything.begin() + 4))
        << "the fallen boss cries in the first panel, Zarn roars in the second";
    // The whole list is compared again, so a sound repeated or added after the last panel fails as
    // well as a missing one.
    until(9.0f);
    EXPECT_EQ(probe.heard, everything) << "and the comic then holds, quiet";
}

// Range leaves out its upper end, so this runs chapters 2 to 8.
INSTANTIATE_TEST_SUITE_P(Chapters, ComicSounds, ::testing::Range(2, 9));

using CutsceneScene = CutsceneFixture;

TEST_F(CutsceneScene, FirstChaptersComicShowsItsOwnPanels) {
    open();
    show(2);
    until(8.0f);
    for (int k = 1; k <= 5; ++k) {
        const auto* panel = comic()->child("Slide" + std::to_string(k) + "/Panel")->get<SpriteRenderer>();
        // Stops the test on a panel without a sprite, whose name is read next.
        ASSERT_TRUE(panel->sprite) << "panel " << k;
        // Only the end of the name is compared, so whatever path precedes the chapter's folder
        // does not matter.
        EXPECT_TRUE(panel->sprite->name().ends_with("Cut2/slide" + std::to_string(k))) << panel->sprite->name();
        EXPECT_FLOAT_EQ(panel->color.a, 1.0f) << "panel " << k << " has come in";
    }
}

TEST_F(CutsceneScene, TheScreenDarkensBeforeThePlacingAndClearsHalfASecondAfter) {
    open();
    // Four seconds. Without them the darkness measured below could be left over from the scene's
    // opening rather than caused by the cutscene.
    frames(240);  // the scene's own curtain has cleared
    show(3);
    auto& fader = *world().findPath("Main Camera/ScreenFader")->get<ScreenFaderController>();
    until(0.95f);
    EXPECT_TRUE(fader.spriteBottom->enabled());
    EXPECT_GT(fader.spriteBottom->color.a, 0.9f) << "dark before the comic comes";
    EXPECT_EQ(fader.fadeColor, Color::black());
    until(1.45f);
    // isFadeOut turns true when the screen starts to clear. The checks at 1.45 s and 1.55 s
    // bracket that moment at 1.5 s, half a second after the comic comes.
    EXPECT_FALSE(fader.isFadeOut) << "still dark while the comic is placed";
    // Kept as the reference for the last check: about a second into the clearing, the alpha must
    // have dropped below half of it.
    const float dark = fader.spriteBottom->color.a;
    until(1.55f);
    EXPECT_TRUE(fader.isFadeOut);
    until(2.5f);
    EXPECT_LT(fader.spriteBottom->color.a, dark * 0.5f) << "clearing";
}

class ContinueTiming : public CutsceneFixture, public ::testing::WithParamInterface<InputMode> {};

TEST_P(ContinueTiming, TouchesCountOnlyOnceTheContinueAreaShowsAndThenAnywhere) {
    // The parameter also decides what tap sends: a finger in Touch mode, the left mouse button
    // otherwise.
    open({1280, 720}, GetParam());
    show(2);
    const glm::vec2 corner(cameraAt.x + 8.0f, cameraAt.y - 4.4f);  // where the continue button will stand
    const glm::vec2 middle(cameraAt.x, cameraAt.y);
    // One moment before the comic comes, one just after, and one shortly before the continue area
    // shows. Each tap takes two frames, so the pair at 2.3 s is over by about 2.37 s, still ahead
    // of the area at 2.5 s.
    for (float at : {0.3f, 1.2f, 2.3f}) {
        until(at);
        tap(corner);
        tap(middle);
        EXPECT_EQ(ends(), 0) << "a touch at " << at << " s";
        EXPECT_FALSE(cutscene().isButtonNextActive);
    }
    until(2.45f);
    EXPECT_FALSE(comic()->child("SkipBtnContainer")->activeSelf());
    until(2.55f);
    EXPECT_TRUE(comic()->child("SkipBtnContainer")->activeSelf());
    EXPECT_TRUE(cutscene().isButtonNextActive);

    // Far from the continue area: the top left panel.
    tap(glm::vec2(cameraAt.x - 4.65f, cameraAt.y + 2.5f));
    EXPECT_EQ(ends(), 1);
    // The flag falls with the first touch that counts, and the taps further down must find it off.
    EXPECT_FALSE(cutscene().isButtonNextActive);
    // Gives the button's animator a few frames to enter its closing state.
    frames(3);
    EXPECT_TRUE(comic()->child("SkipBtnContainer/SkipButton")->get<Animator>()->isInState("SkipEnd"));
    tap(middle);
    tap(corner);
    EXPECT_EQ(ends(), 1) << "the result comes once";
}

INSTANTIATE_TEST_SUITE_P(Inputs, ContinueTiming, ::testing::Values(InputMode::Keys, InputMode::Touch),
                         [](const auto& info) { return info.param == InputMode::Touch ? "Touch" : "Mouse"; });

/// Who hears a touch on the continue area first.
enum class FirstHandler { FrameOrder, Comic, Cutscene };

// ComixFinal and Cutscene can both answer the same touch. Whichever comes first, the listener must
// be told exactly once and the button must still play its end.
class ContinueOnce : public CutsceneFixture, public ::testing::WithParamInterface<FirstHandler> {};

TEST_P(ContinueOnce, ATouchOnTheContinueAreaBringsTheResultOnce) {
    open();
    show(2);
    // Past 2.5 s, when the continue area is active; earlier touches would not count.
    until(2.6f);
    Object& area = *comic()->child("SkipBtnContainer");
    auto& comix = *comic()->get<ComixFinal>();
    const glm::vec3 onArea = area.transform().position();
    // A real tap leaves the order of the two handlers to the frame. The other cases call them
    // directly, one right after the other with no frame between, so the second call meets whatever
    // state the first one left.
    switch (GetParam()) {
        case FirstHandler::FrameOrder: tap(glm::vec2(onArea)); break;
        case FirstHandler::Comic:
            comix.checkTouch(onArea);
            cutscene().NextButtonClick();
            break;
        case FirstHandler::Cutscene:
            cutscene().NextButtonClick();
            comix.checkTouch(onArea);
            break;
    }
    EXPECT_EQ(ends(), 1);
    EXPECT_FALSE(cutscene().isButtonNextActive);
    frames(3);
    EXPECT_TRUE(area.child("SkipButton")->get<Animator>()->isInState("SkipEnd"));
    // All three routes are tried again, and none may add to the count.
    tap(glm::vec2(onArea));
    comix.checkTouch(onArea);
    cutscene().NextButtonClick();
    EXPECT_EQ(ends(), 1) << "later touches bring nothing more";
}

INSTANTIATE_TEST_SUITE_P(Handlers, ContinueOnce,
                         ::testing::Values(FirstHandler::FrameOrder, FirstHandler::Comic, FirstHandler::Cutscene),
                         [](const auto& info) {
                             switch (info.param) {
                                 case FirstHandler::FrameOrder: return "BothInOneFrame";
                                 case FirstHandler::Comic: return "ComicFirst";
                                 case FirstHandler::Cutscene: return "CutsceneFirst";
                             }
                             // Each enumerator has returned by now; this gives the lambda a value
                             // on every path, as running off its end would be undefined.
                             return "";
                         });

TEST_F(CutsceneScene, ATouchBesideTheContinueAreaIsNotTheComics) {
    open();
    show(2);
    until(2.6f);
    auto& comix = *comic()->get<ComixFinal>();
    const glm::vec3 area = comic()->child("SkipBtnContainer")->transform().position();
    // checkTouch is called directly, which keeps Cutscene's own handling of touches anywhere on
    // the screen out of the test. A miss must also leave the button active, or the hit below would
    // be lost.
    comix.checkTouch(area + glm::vec3(-1.5f, 0.0f, 0.0f));
    EXPECT_TRUE(comix.isNextButtonActive);
    EXPECT_EQ(ends(), 0);
    comix.checkTouch(area);
    EXPECT_FALSE(comix.isNextButtonActive);
    // Nothing here calls NextButtonClick, so the comic's handler must bring the result by itself.
    EXPECT_EQ(ends(), 1);
}

}  // namespace
}  // namespace zarn::test
