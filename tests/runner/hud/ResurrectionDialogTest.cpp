/*
 * Checks the dialog that offers a dead hero another life: what it shows for the extra lives and
 * the video at hand, and the clock that declines for the player. The dialog sits hidden under a
 * ClickLog that stands in for the controller, so a decline is seen as the button name
 * "BtnResDialogContinue" arriving there. Tests set the hero's lives and the adverts first, then
 * open the dialog, because the layout is made at the opening. Game time stands at zero throughout,
 * and seconds() moves only what runs on real time.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HudFixture.h"
#include "platform/render/TextRenderer.h"
#include "runner/hud/ResurrectionClock.h"
#include "runner/hud/ResurrectionDialogScript.h"

namespace zarn::test {
namespace {

/// The dialog under the controller, hidden as the scene holds it; its own clip brings the clock in 0.5 s after it
/// opens.
constexpr const char* dialogXml = R"(<object name="GUI"><ClickLog/>
  <object name="ResurrectionDialog" active="false"><ResurrectionDialogScript/>
    <Animation clips="Hud/DialogOpen" playOnAwake="false" updateMode="Unscaled"/>
    <object name="heart"><object name="CountText"><TextRenderer/></object></object>
    <object name="egg"/>
    <object name="clock"><ResurrectionClock/><Animation clips="Hud/Clock" playOnAwake="false" updateMode="Unscaled"/>
      <object name="hand"/></object>
    <object name="BtnResDialogExtraLife"/>
    <object name="BtnResDialogGetFree"><object name="container">
      <object name="extraLife_icon"/><object name="resurrect_icon"/></object></object>
    <object name="BtnResDialogContinue"/>
  </object></object>)";

class ResurrectionDialog : public HudFixture {
protected:
    // Written before the scene is built, since the dialog's Animation names this clip. It keeps
    // the clock off until 0.5 s, which is why the timing tests add half a second to the clock's
    // own time.
    void content() override {
        write("Hud/DialogOpen.xml", R"(<clip length="0.5">
  <curve path="clock" property="active">0 false; 0.5 true</curve></clip>)");
    }
    void SetUp() override {
        // The base must come first: it registers the component types and writes the clock clip
        // that dialogXml uses.
        HudFixture::SetUp();
        gui_ = &build(dialogXml);
        world().time().scale = 0.0f;  // the dialog opens over a paused game
    }
    Object& dialog() { return *gui_->child("ResurrectionDialog"); }
    // Reads the object's own switch, not its parents'. An icon can thus count as shown inside a
    // hidden button, as the second layout case expects.
    bool shown(const char* path) { return dialog().child(path)->activeSelf(); }
    glm::vec3 at(const char* path) { return dialog().child(path)->transform().localPosition(); }
    std::vector<std::string>& clicks() { return gui_->get<ClickLog>()->clicks; }
    // The single frame lets the opening take effect while staying well short of the 0.5 s at which
    // the clock appears.
    void open() {
        dialog().setActive(true);
        frames(1);
    }
    Object* gui_ = nullptr;
};

// The first two fields are what the test sets up; the rest is what the dialog must then show and
// where.
struct LayoutCase {
    int extraLives;
    bool videoReady;
    bool heart, egg, extraButton, freeButton, extraIcon, resurrectIcon;
    glm::vec3 clock, extraButtonAt;
};

class Layouts : public ResurrectionDialog, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(Layouts, FollowTheExtraLivesAndTheVideo) {
    const LayoutCase& c = GetParam();
    adverts(c.videoReady ? AdvertsMode::Rewarded : AdvertsMode::None);
    hero().extraLifeCount = c.extraLives;
    // Puts the clock somewhere no case expects, so the check passes only if the layout really
    // places it.
    dialog().child("clock")->transform().setLocalPosition(glm::vec3(9.0f));
    open();
    EXPECT_EQ(shown("heart"), c.heart);
    EXPECT_EQ(shown("egg"), c.egg);
    EXPECT_EQ(shown("BtnResDialogExtraLife"), c.extraButton);
    EXPECT_EQ(shown("BtnResDialogGetFree"), c.freeButton);
    EXPECT_EQ(shown("BtnResDialogGetFree/container/extraLife_icon"), c.extraIcon);
    EXPECT_EQ(shown("BtnResDialogGetFree/container/resurrect_icon"), c.resurrectIcon);
    EXPECT_TRUE(shown("BtnResDialogContinue")) << "declining is always there";
    EXPECT_FALSE(shown("clock")) << "hidden as the dialog opens";
    EXPECT_EQ(at("clock"), c.clock);
    EXPECT_EQ(at("BtnResDialogExtraLife"), c.extraButtonAt);
    // Place and text are checked only for parts in view; the layout need not set them on hidden
    // ones.
    if (c.freeButton) {
        EXPECT_EQ(at("BtnResDialogGetFree"), glm::vec3(0.0f));
    }
    if (c.heart) {
        EXPECT_EQ(dialog().child("heart/CountText")->get<TextRenderer>()->text,
                  "EXTRA LIFE\n" + std::to_string(c.extraLives) + " LEFT");
    }
}

// Lives choose heart or egg, the icon and the clock's place; the video chooses the free button and
// moves the extra life button. With 2 lives and a video both buttons show, the extra life one at y
// -2; with no video it sits at -1.4.
INSTANTIATE_TEST_SUITE_P(
    Cases, Layouts,
    ::testing::Values(LayoutCase{2, true, true, false, true, true, true, false, {1.85f, 1.58f, 0}, {0, -2, 0}},
                      LayoutCase{1, false, true, false, true, false, true, false, {1.85f, 1.58f, 0}, {0, -1.4f, 0}},
                      LayoutCase{0, true, false, true, false, true, false, true, {0, 1.85f, 0}, {0, -2, 0}},
                      LayoutCase{0, false, false, true, false, false, false, true, {0, 1.85f, 0}, {0, -1.4f, 0}}));

// The same dialog object is opened twice. The last life is spent in between, so the second opening
// must swap heart for egg and not keep the first layout.
TEST_F(ResurrectionDialog, EachOpeningLaysItOutAnew) {
    adverts(AdvertsMode::Rewarded);
    hero().extraLifeCount = 1;
    open();
    ASSERT_TRUE(shown("BtnResDialogExtraLife"));
    dialog().setActive(false);
    hero().UseExtraLife();
    open();
    EXPECT_FALSE(shown("BtnResDialogExtraLife"));
    EXPECT_TRUE(shown("egg"));
}

TEST_F(ResurrectionDialog, TheClockDeclinesAfterItsTimeOnRealTime) {
    open();
    seconds(0.5f);
    ASSERT_TRUE(shown("clock")) << "the dialog's own clip brings the clock in";
    // The clock clip itself lasts 1 s; the 5 s come from the clock's timeClock. This check falls
    // at about 5.3 s, the next at 5.7 s, on either side of the expected 5.5 s.
    seconds(4.8f);
    EXPECT_TRUE(clicks().empty());
    seconds(0.4f);
    EXPECT_EQ(clicks(), std::vector<std::string>{"BtnResDialogContinue"}) << "5 s after it showed";
}

TEST_F(ResurrectionDialog, TheClockRunsItsFullTimeAtEveryOpening) {
    open();
    // The clock has run about 2.5 s by now. Had it merely gone on at the second opening, it would
    // decline some 3 s in, and the check at 5.2 s would catch it.
    seconds(3.0f);
    dialog().setActive(false);  // the player chose before the time ran out
    open();
    seconds(5.2f);
    EXPECT_TRUE(clicks().empty()) << "0.5 s to come in, then 5 s again";
    seconds(0.5f);
    EXPECT_EQ(clicks().size(), 1u);
}

TEST_F(ResurrectionDialog, TheClocksTimeSetsItsSpeed) {
    // Set while the dialog is still hidden, before the clock starts. With 2 s the decline is due
    // at 2.5 s: none at 2.4 s, one by 2.7 s.
    dialog().child("clock")->get<ResurrectionClock>()->timeClock = 2.0f;
    open();
    seconds(0.5f);
    seconds(1.9f);
    EXPECT_TRUE(clicks().empty());
    seconds(0.3f);
    EXPECT_EQ(clicks().size(), 1u);
}

TEST_F(ResurrectionDialog, EndTimeDeclinesThroughTheController) {
    open();
    // Called directly, without waiting for the clock: running out of time reaches the controller
    // under the continue button's name.
    dialog().get<ResurrectionDialogScript>()->EndTime();
    EXPECT_EQ(clicks(), std::vector<std::string>{"BtnResDialogContinue"});
}

}  // namespace
}  // namespace zarn::test
