/*
 * Checks the display shown during a run: hearts, meat count, rage bar, run bar and endless
 * distance. Tests build a small display in XML, set values on the hero's state and the static game
 * mode, and let frames pass until the script's refresh has copied them over. RestartUI lays the
 * display out for the current mode and starts the refresh, which repeats every 0.05 s of game
 * time. Four frames, about 0.067 s, are therefore enough to see a changed value. ShakeProbe
 * components on the two bars log the shake switches, which also shows how often a layout ran.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HudFixture.h"
#include "core/state/Model.h"
#include "core/ui/BarScript.h"
#include "core/ui/ScreenRelativePosition.h"
#include "core/ui/Slider.h"
#include "platform/animation/Animation.h"
#include "platform/render/TextRenderer.h"
#include "runner/hud/HeartLifePoint.h"
#include "runner/hud/UIScript.h"

namespace zarn::test {
namespace {

using GameStates = Model::GameStates;

/// The level's layout component as the display reads it: only its day flag.
class DayLevel final : public Component {
public:
    // Makes the flag settable from XML, as in day="true" on the level object.
    static void describe(Schema<DayLevel>& s) { s.field("day", &DayLevel::day); }
    bool day = false;
};

// Hearts are numbered from 1, so Heart3 stands for the third life point. Each has an idle and a
// break clip and starts neither by itself; playing them is left to the script.
std::string displayXml(int hearts) {
    std::string lifePoints;
    for (int i = 1; i <= hearts; ++i)
        lifePoints += "<object name=\"Heart" + std::to_string(i) +
                      "\"><HeartLifePoint/><Animation clips=\"Hud/HearLifePointIdle, Hud/HearLifePointBreak\" "
                      "playOnAwake=\"false\" updateMode=\"Unscaled\"/><object name=\"full\"/></object>";
    // enabledWhilePlaying starts as true so that a test can see the layout turn it off.
    // SliderStart has no position of its own and thus begins at x 0.
    return R"(<object name="GUI"><ClickLog/><object name="UI"><UIScript/><ScreenRelativePosition enabledWhilePlaying="true"/>
  <object name="Meat"><object name="Count"><TextRenderer/></object></object>
  <object name="RageBar"><BarScript/><ShakeProbe/>
    <object name="BarTexture"><SpriteRenderer sprite="Test/bar"/></object></object>
  <object name="SliderRunner"><SpriteRenderer sprite="Test/track"/><Slider TouchEnabled="false" maxValue="100"/><ShakeProbe/>
    <object name="SliderArrow"><SpriteRenderer sprite="Test/knob"/></object><object name="SliderStart"/></object>
  <object name="Canvas"><object name="DistanceObject"><object name="DistanceValue"><TextRenderer/></object></object></object>
  <object name="LifePoints">)" +
           lifePoints + "</object></object></object>";
}

// Base of the display tests. A test picks the mode, calls make() to build the display, then
// restart() to lay it out; the helpers below read the result back.
class Display : public HudFixture {
protected:
    void SetUp() override {
        HudFixture::SetUp();
        // Registered under the name the display looks for, so the XML can hold a SpawnerManager
        // without the real one.
        ComponentType::add<DayLevel>("SpawnerManager");
        // Static, so it is put back before each test; tests for other modes change it afterwards.
        Model::GAME_STATE = GameStates::State_Standard;
    }
    Object& make(int hearts = 5) {
        gui_ = &build(displayXml(hearts));
        return ui();
    }
    Object& ui() { return *gui_->child("UI"); }
    UIScript& script() { return *ui().get<UIScript>(); }
    /// Starts a run with `lifePoints` and lets the layout and a first refresh happen.
    void restart(int lifePoints) {
        // Set before the restart, as the layout decides from it which hearts to show.
        hero().currentLifePoints = lifePoints;
        script().RestartUI();
        // Six frames are 0.1 s, two refresh periods.
        frames(6);
    }
    /// Each heart as "idle" (shown, idling), "broken" (shown, breaking) or "hidden".
    std::vector<std::string> hearts() {
        // The order of the checks matters. A heart whose break clip has ended is still "broken",
        // because its isActive flag is off. "still" is what remains, a heart in view that plays
        // nothing; no test expects it, so it shows up as a failure.
        std::vector<std::string> states;
        for (const auto& heart : ui().child("LifePoints")->children()) {
            auto* animation = heart->get<Animation>();
            if (!heart->activeSelf())
                states.push_back("hidden");
            else if (animation->isPlaying(HeartLifePoint::breakClip) || !heart->get<HeartLifePoint>()->isActive)
                states.push_back("broken");
            else if (animation->isPlaying(HeartLifePoint::idleClip))
                states.push_back("idle");
            else
                states.push_back("still");
        }
        return states;
    }
    // The log grows from the moment the display is built and is never cleared, so tests compare
    // the whole history.
    std::vector<bool>& shakes(const char* bar) { return ui().child(bar)->get<ShakeProbe>()->switches; }
    std::string text(const char* path) { return ui().child(path)->get<TextRenderer>()->text; }
    Object* gui_ = nullptr;
};

TEST_F(Display, HeartsFollowTheLifePoints) {
    make(5);
    restart(3);
    EXPECT_EQ(hearts(), (std::vector<std::string>{"idle", "idle", "idle", "hidden", "hidden"}));
    hero().currentLifePoints = 2;
    frames(4);
    EXPECT_EQ(hearts(), (std::vector<std::string>{"idle", "idle", "broken", "hidden", "hidden"})) << "heart 3 breaks";
    // The point comes back 4 frames into a break of 0.4 s, so the heart has to drop the running
    // break clip and idle again.
    hero().currentLifePoints = 3;
    frames(4);
    EXPECT_EQ(hearts(), (std::vector<std::string>{"idle", "idle", "idle", "hidden", "hidden"})) << "and comes back";
    // Hearts 4 and 5 were hidden by the layout, not broken; the refresh must bring these in as
    // well.
    hero().currentLifePoints = 5;
    frames(4);
    EXPECT_EQ(hearts(), (std::vector<std::string>(5, "idle")));
}

TEST_F(Display, ABrokenHeartIsNotBrokenAgain) {
    make(3);
    restart(3);
    hero().currentLifePoints = 2;
    frames(4);
    Animation& third = *ui().child("LifePoints/Heart3")->get<Animation>();
    ASSERT_TRUE(third.isPlaying(HeartLifePoint::breakClip));
    // 30 frames are 0.5 s, longer than the 0.4 s clip.
    frames(30);  // the break is over
    ASSERT_FALSE(third.isPlaying());
    // Heart 3 is still above the life points at this refresh. Only heart 2, the one newly lost,
    // may start its break.
    hero().currentLifePoints = 1;
    frames(4);
    EXPECT_FALSE(third.isPlaying()) << "heart 3 is left as it broke";
    EXPECT_TRUE(ui().child("LifePoints/Heart2")->get<Animation>()->isPlaying(HeartLifePoint::breakClip));
}

TEST_F(Display, AtTheDeathEveryHeartGoesAtOnceAndTheNextRunShowsThemAgain) {
    make(5);
    restart(4);
    // No frame passes before the check, so the hearts must go within the call itself and not at
    // the next refresh.
    script().ResetLifePoint();
    EXPECT_EQ(hearts(), (std::vector<std::string>(5, "hidden"))) << "no break";
    restart(3);
    EXPECT_EQ(hearts(), (std::vector<std::string>{"idle", "idle", "idle", "hidden", "hidden"}));
}

TEST_F(Display, MeatShowsAsAPlainNumber) {
    make();
    restart(3);
    EXPECT_EQ(text("Meat/Count"), "0");
    hero().levelMeatsCollected = 128;
    frames(4);
    EXPECT_EQ(text("Meat/Count"), "128");
}

TEST_F(Display, TheRefreshStandsStillWhileTheGameIsPaused) {
    make();
    restart(3);
    // The refresh waits on game time, so at scale 0 it never comes due, however many frames pass;
    // at scale 1 it picks up the value it missed.
    world().time().scale = 0.0f;
    hero().levelMeatsCollected = 7;
    frames(30);
    EXPECT_EQ(text("Meat/Count"), "0");
    world().time().scale = 1.0f;
    frames(4);
    EXPECT_EQ(text("Meat/Count"), "7");
}

TEST_F(Display, ASwitchedOffDisplayStopsRefreshingAndARestartBringsItBack) {
    make();
    restart(3);
    // Switching the object off ends the refresh loop, and switching it on does not start another.
    // The 10 frames that follow would hold several refreshes if it did.
    ui().setActive(false);
    ui().setActive(true);
    hero().levelMeatsCollected = 9;
    frames(10);
    EXPECT_EQ(text("Meat/Count"), "0");
    script().RestartUI();
    script().RestartUI();
    frames(6);
    EXPECT_EQ(text("Meat/Count"), "9");
}

TEST_F(Display, RestartsInOneSceneLeaveOneRefreshLoop) {
    make();
    // Restarts on three frames in a row: a loop started by each would refresh on every frame.
    for (int i = 0; i < 3; ++i) {
        restart(3);
        // restart() runs 6 frames, two periods of about 3. The extra frame shifts each restart by
        // one, so loops left over from earlier restarts would fall on different frames and
        // together refresh on nearly all of them.
        frames(1);
    }
    BarScript& rage = *ui().child("RageBar")->get<BarScript>();
    int refreshes = 0;
    for (int frame = 0; frame < 30; ++frame) {
        // The mark is set anew before each frame, so the sum counts the frames in which a refresh
        // ran.
        rage.setCurrentValue(-1.0f);  // a refresh puts the hero's value back
        frames(1);
        refreshes += rage.CurrentValue() != -1.0f;
    }
    // 30 frames are 0.5 s, or 10 refreshes at 3 frames each. Rounding can stretch a wait to 4
    // frames, which leaves 7; leftover loops would push the count well past 11.
    EXPECT_GE(refreshes, 7) << "one refresh every 0.05 s";
    EXPECT_LE(refreshes, 11);
}

TEST_F(Display, ALayoutRestartedBeforeItsFrameIsLaidOutOnce) {
    make();
    hero().currentLifePoints = 3;
    // No frame passes between the calls, so each restart has to replace the layout still pending.
    // Five layouts would log five switches on the rage bar, not one.
    for (int i = 0; i < 5; ++i) script().RestartUI();
    frames(2);
    EXPECT_EQ(shakes("RageBar"), std::vector<bool>{true});
}

struct DistanceCase {
    float distance;
    const char* shown;
};

class EndlessDistance : public Display, public ::testing::WithParamInterface<DistanceCase> {};

TEST_P(EndlessDistance, MovesInStepsOfTwo) {
    // Must be set before the restart, since the layout shows the distance only in this mode.
    Model::GAME_STATE = GameStates::State_Endless;
    make();
    restart(3);
    // Changed after the layout, so the text can only come from a later refresh.
    hero().currentDistance = GetParam().distance;
    frames(4);
    EXPECT_EQ(text("Canvas/DistanceObject/DistanceValue"), GetParam().shown);
}

// Half the distance is rounded and doubled again, with ties going to the even number: 123.4 gives
// 61.7, then 62, then 124; 125 gives 62.5, then 62 and again 124; 127 gives 63.5, then 64 and 128.
INSTANTIATE_TEST_SUITE_P(Cases, EndlessDistance,
                         ::testing::Values(DistanceCase{123.4f, "124"}, DistanceCase{125.0f, "124"},
                                           DistanceCase{127.0f, "128"}, DistanceCase{0.0f, "0"},
                                           DistanceCase{1.1f, "2"}));

// One game mode and the display expected for it; the two shake lists are the full logs of the bars
// after a single layout.
struct ModeCase {
    GameStates mode;
    bool rage, run, distance;  ///< shown after the layout
    std::vector<bool> rageShakes, runShakes;
    float marker;  ///< the run bar's start marker x
};

class Modes : public Display, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(Modes, LayTheDisplayOut) {
    const ModeCase& c = GetParam();
    Model::GAME_STATE = c.mode;
    make();
    // Two different values, so a bar fed from the wrong one is noticed.
    hero().rageBarValue = 40;
    hero().runBarValue = 30;
    restart(3);
    EXPECT_EQ(ui().child("RageBar")->activeSelf(), c.rage);
    EXPECT_EQ(ui().child("SliderRunner")->activeSelf(), c.run);
    EXPECT_EQ(ui().child("Canvas/DistanceObject")->activeSelf(), c.distance);
    EXPECT_EQ(shakes("RageBar"), c.rageShakes);
    EXPECT_EQ(shakes("SliderRunner"), c.runShakes);
    EXPECT_FLOAT_EQ(ui().child("SliderRunner/SliderStart")->transform().localPosition().x, c.marker);
    // Values are compared only on the bar in view; a hidden one need not be kept up to date.
    if (c.run) {
        EXPECT_FLOAT_EQ(ui().child("SliderRunner")->get<Slider>()->CurrentValue(), 30.0f);
    }
    if (c.rage) {
        EXPECT_FLOAT_EQ(ui().child("RageBar")->get<BarScript>()->CurrentValue(), 40.0f);
    }
}

// The layout switches shaking on for the bar in view and off for the hidden one; in endless mode
// neither bar is touched and both logs stay empty. The marker goes to 4.77 in a chase, to -4.77 in
// an escape and stands at 0 otherwise.
INSTANTIATE_TEST_SUITE_P(
    Cases, Modes,
    ::testing::Values(ModeCase{GameStates::State_Standard, true, false, false, {true}, {false}, 0.0f},
                      ModeCase{GameStates::State_Chase, false, true, false, {false}, {true}, 4.77f},
                      ModeCase{GameStates::State_Escape, false, true, false, {false}, {true}, -4.77f},
                      ModeCase{GameStates::State_VS, false, true, false, {false}, {true}, 0.0f},
                      ModeCase{GameStates::State_Endless, false, false, true, {}, {}, 0.0f}));

TEST_F(Display, TheBarsFollowTheHeroWhileRunning) {
    Model::GAME_STATE = GameStates::State_Chase;
    make();
    restart(3);
    hero().runBarValue = 75;
    frames(4);
    EXPECT_FLOAT_EQ(ui().child("SliderRunner")->get<Slider>()->CurrentValue(), 75.0f);
    // The mode changes here without a restart. The rage bar stays hidden, yet it must receive the
    // value, which shows that the refresh reads the mode each time and does not rely on the last
    // layout.
    Model::GAME_STATE = GameStates::State_Standard;
    hero().rageBarValue = 20;
    frames(4);
    EXPECT_FLOAT_EQ(ui().child("RageBar")->get<BarScript>()->CurrentValue(), 20.0f);
}

TEST_F(Display, TheShakingSwitchesOnTheBarInView) {
    make();
    // Called without a restart, so no layout has logged anything yet. Unlike the layout, ActiveUI
    // reaches only the bar of the current mode and leaves the other's log empty.
    script().ActiveUI(false);
    EXPECT_EQ(shakes("RageBar"), std::vector<bool>{false});
    EXPECT_TRUE(shakes("SliderRunner").empty());
    Model::GAME_STATE = GameStates::State_Escape;
    script().ActiveUI(true);
    EXPECT_EQ(shakes("SliderRunner"), std::vector<bool>{true});
}

TEST_F(Display, TheMeatCountIsDarkOnADayLevelAndWhiteOtherwiseEachOnARimThatStandsAgainstIt) {
    make();
    restart(3);
    const TextRenderer* count = ui().child("Meat/Count")->get<TextRenderer>();
    EXPECT_EQ(count->color.r, 1.0f) << "no level spawner: white";
    EXPECT_LT(count->outlineColor.r, 0.3f) << "white on a dark rim";
    // The level object joins the scene after the first layout; the colour is chosen at a restart,
    // so a second one is needed before it can change.
    build(R"(<object name="Level"><SpawnerManager day="true"/></object>)");
    restart(3);
    count = ui().child("Meat/Count")->get<TextRenderer>();
    const Color dark = count->color;
    EXPECT_NEAR(dark.r, 0.39f, 1e-4);
    EXPECT_NEAR(dark.g, 0.14f, 1e-4);
    EXPECT_NEAR(dark.b, 0.03f, 1e-4);
    EXPECT_GT(count->outlineColor.r, 0.9f) << "brown on a light rim";
}

TEST_F(Display, TheLayoutSwitchesOffTheDisplaysFollowing) {
    make();
    restart(3);
    // The XML starts it as true, so false here can only come from the layout.
    EXPECT_FALSE(ui().get<ScreenRelativePosition>()->enabledWhilePlaying);
}

}  // namespace
}  // namespace zarn::test
