// The player's hands: the touch zones of both schemes, the timing of a tap and a hold in the down zone, the key
// map, the pulse of the control pictures, and the input switched off.

#include <gtest/gtest.h>

#include "HeroFixture.h"
#include "runner/hero/ButtonRunnerTouchEffect.h"
#include "runner/hero/TouchZones.h"

namespace zarn::test {
namespace {

using Command = TouchZones::Command;

TEST(TouchZones, StandardAndScreenClickOnA1280x720Screen) {
    const TouchZones zones(1280, 720);  // a column is 172.8 pixels wide; the corner starts at x 848, y 626.4
    const struct {
        glm::vec2 at;
        TouchZones::Zone standard, screenClick;
    } cases[] = {
        {{10, 10}, {Command::Jump, 0}, {Command::Down, 1}},
        {{172, 600}, {Command::Jump, 0}, {Command::Jump, -1}},
        {{173, 100}, {Command::Down, 1}, {Command::Down, 1}},
        {{345, 100}, {Command::Down, 1}, {Command::Down, 1}},
        {{346, 100}, {}, {Command::Down, 1}},
        {{640, 500}, {}, {Command::Jump, -1}},
        {{934, 100}, {}, {Command::Down, 1}},
        {{935, 100}, {Command::Slow, 2}, {Command::Slow, 2}},
        {{1107, 100}, {Command::Slow, 2}, {Command::Slow, 2}},
        {{1108, 100}, {Command::Attack, 3}, {Command::Attack, 3}},
        {{1270, 200}, {Command::Attack, 3}, {Command::Down, 1}},  // the middle band low on the screen drops
        {{1270, 288}, {Command::Attack, 3}, {Command::Down, 1}},  // 0.4 H itself is not high
        {{1270, 289}, {Command::Attack, 3}, {Command::Jump, -1}},
        {{1270, 648}, {}, {}},  // the corner belongs to no zone
        {{848, 627}, {}, {}},
        {{840.8f, 648}, {}, {Command::Jump, -1}},  // just left of the corner
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.at.x << ", " << c.at.y);
        EXPECT_EQ(zones.standard(c.at), c.standard);
        EXPECT_EQ(zones.screenClick(c.at), c.screenClick);
    }
}

class HeroInput : public HeroFixture {
protected:
    /// What the control handed the motor in each of the frames a finger is down for `held` frames and then up.
    struct Frame {
        bool jump, down, crouch;
    };
    std::vector<Frame> press(glm::vec2 at, int held, float dt = 1.0f / 60.0f) {
        std::vector<Frame> seen;
        hands.down(0, at);
        for (int i = 0; i < held; ++i) {
            frames(1, dt);
            seen.push_back(now());
        }
        hands.up(0, at);
        frames(1, dt);
        seen.push_back(now());
        return seen;
    }
    Frame now() { return {control().jump, control().down, control().crouch}; }
    static int count(const std::vector<Frame>& frames, bool Frame::*what) {
        int n = 0;
        for (const Frame& f : frames) n += f.*what;
        return n;
    }
    static int firstOf(const std::vector<Frame>& frames, bool Frame::*what) {
        for (size_t i = 0; i < frames.size(); ++i)
            if (frames[i].*what) return static_cast<int>(i);
        return -1;
    }
};

TEST_F(HeroInput, ATapDropsAHoldCrouchesALongHoldOnlyCrouches) {
    play(groundRow(-10, 80) + heroXml, InputMode::Touch);
    const glm::vec2 downZone(250, 100);
    const float dt = 0.03f;  // frames of 0.03 s: the finger's time is 0.03 × frames counted
    const struct {
        int held;         // frames the finger is down, then one frame of release
        int downs;        // down commands, each on the release
        int firstCrouch;  // frame of the first crouch, -1 for none
    } cases[] = {
        {1, 1, -1},  // a quick tap
        {2, 1, -1},  // 0.09 s with the release
        {6, 1, 3},   // 0.21 s: crouches from past 0.1 s, drops on release
        {12, 0, 3},  // 0.39 s: only crouches, also in the frame of the release
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.held);
        const auto seen = press(downZone, c.held, dt);
        EXPECT_EQ(count(seen, &Frame::down), c.downs);
        if (c.downs) {
            EXPECT_TRUE(seen.back().down);
        }
        EXPECT_EQ(firstOf(seen, &Frame::crouch), c.firstCrouch);
        if (c.held == 12) {
            EXPECT_TRUE(seen.back().crouch);
        }
        frames(30);
    }
}

TEST_F(HeroInput, TwoFingersInTheDownZoneShareOneClock) {
    play(groundRow(-10, 80) + heroXml, InputMode::Touch);
    hands.down(0, {250, 100});
    hands.down(1, {300, 60});
    frames(4);  // the second finger's start clears the first one's frame: 1 + 3 × 2 frames counted
    EXPECT_TRUE(control().crouch);
    EXPECT_NEAR(control().touchDuration, 7.0f / 60.0f, 1e-4f);
    hands.up(0, {250, 100});
    hands.up(1, {300, 60});
    frames(2);
    hands.down(0, {250, 100});
    frames(4);  // one finger: 4/60 s, no crouch yet
    EXPECT_FALSE(control().crouch);
}

TEST_F(HeroInput, AHeldJumpDoesNotRepeatAndTheSchemesAreChosenBySettings) {
    play(groundRow(-10, 80) + heroXml, InputMode::Touch);
    const auto held = press({50, 100}, 10);
    EXPECT_EQ(count(held, &Frame::jump), 1);
    EXPECT_TRUE(held.front().jump);

    const struct {
        Settings::ControlsModes mode;
        glm::vec2 at;
        bool jumps;
    } cases[] = {
        {Settings::ControlsModes::Standard, {640, 500}, false},
        {Settings::ControlsModes::ScreenClick, {640, 500}, true},
        {Settings::ControlsModes::Keyboard, {640, 500}, false},  // keys chosen on a touch screen: Standard zones
        {Settings::ControlsModes::Keyboard, {50, 100}, true},
        {Settings::ControlsModes::ScreenClick, {50, 100}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.mode) << " " << c.at.x << ", " << c.at.y);
        settings().controlsMode = c.mode;
        EXPECT_EQ(count(press(c.at, 2), &Frame::jump), c.jumps ? 1 : 0);
        frames(20);
    }
}

TEST_F(HeroInput, TheKeyMapDrivesTheHero) {
    play(groundRow(-10, 80) + heroXml, InputMode::Keys);
    const struct {
        KeyCode key;
        bool Platformer2DUserControl::*command;  // null: the slow key, seen in moveSpeed
        int frames;                              // frames of the 5 held that carry the command
    } cases[] = {
        {KeyCode::UpArrow, &Platformer2DUserControl::jump, 1},
        {KeyCode::DownArrow, &Platformer2DUserControl::down, 5},
        {KeyCode::C, &Platformer2DUserControl::crouch, 5},
        {KeyCode::Space, &Platformer2DUserControl::attack, 1},
        {KeyCode::LeftArrow, nullptr, 5},
        {KeyCode::Z, &Platformer2DUserControl::jump, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.key));
        hands.keyDown(c.key);
        int n = 0;
        for (int i = 0; i < 5; ++i) {
            frames(1);
            n += c.command ? control().*c.command : control().moveSpeed == 0.5f;
        }
        hands.keyUp(c.key);
        frames(30);
        EXPECT_EQ(n, c.frames);
    }
    // A rebound jump answers to its new key only.
    settings().ControlsKeyCodes()[static_cast<int>(Settings::ControlsNames::Jump)] = KeyCode::W;
    hands.keyDown(KeyCode::UpArrow);
    frames(1);
    EXPECT_FALSE(control().jump);
    hands.keyUp(KeyCode::UpArrow);
    hands.keyDown(KeyCode::W);
    frames(1);
    EXPECT_TRUE(control().jump);
}

TEST_F(HeroInput, WithTheInputOffTheHeroRunsOnAndHearsNoCommand) {
    play(groundRow(-10, 80) + heroXml, InputMode::Touch);
    control().TurnOff();
    const auto seen = press({50, 100}, 3);
    EXPECT_EQ(count(seen, &Frame::jump), 0);
    hands.down(0, {1200, 100});
    frames(90);
    EXPECT_FALSE(control().attack);
    EXPECT_EQ(control().moveSpeed, 1.0f);
    EXPECT_NEAR(body().velocity().x, 10.0f, 0.3f) << "runs at full speed";
    control().TurnOn();
    frames(1);
    EXPECT_TRUE(control().attack) << "a held attack counts every frame";
}

TEST_F(HeroInput, TheTouchedPicturePulsesUntil0_05SecondsAfterItsLastTouch) {
    std::string pictures = R"(<object name="ControlButtons">)";
    for (const char* name : {"Jump", "Down", "Slow", "Attack"})
        pictures += std::string("<object name=\"") + name + "\" scale=\"2\"><ButtonRunnerTouchEffect/></object>";
    play(pictures + "</object>" + groundRow(-10, 80) + heroXml, InputMode::Touch);
    ASSERT_EQ(control().buttons().size(), 4u);
    auto scaleOf = [&](int i) { return control().buttons()[static_cast<size_t>(i)]->transform().localScale().x; };
    hands.down(0, {1000, 100});  // slow
    frames(10);
    EXPECT_NEAR(scaleOf(2), 2.1f, 1e-4f) << "grows once, stays while held";
    EXPECT_NEAR(scaleOf(3), 2.0f, 1e-4f);
    EXPECT_EQ(control().moveSpeed, 0.5f);
    hands.up(0, {1000, 100});
    frames(2);
    EXPECT_NEAR(scaleOf(2), 2.1f, 1e-4f);
    frames(3);
    EXPECT_NEAR(scaleOf(2), 2.0f, 1e-4f) << "back 0.05 s after the last touch";
}

}  // namespace
}  // namespace zarn::test
