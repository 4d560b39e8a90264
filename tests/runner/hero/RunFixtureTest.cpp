// The hero on the run's ground and ledges, through the physics it plays on: runs over seams at full speed, jumps
// to the measures the levels are built for, lands on ledges, drops through them, jumps again in the air, crouches.

#include <gtest/gtest.h>

#include <algorithm>

#include "HeroFixture.h"

namespace zarn::test {
namespace {

class RunFixture : public HeroFixture {
protected:
    /// Ledges at y -0.7 and 2.0 (the measures the patterns use), each 0.5 thick.
    static std::string ledge(float from, float to, float y) { return groundRow(from, to, 2.0f, y); }
};

TEST_F(RunFixture, RunsAcrossSeamsWithoutLosingSpeedSnaggingOrSinking) {
    // Pieces of 1 unit: a seam every tenth of a second at full speed.
    play(groundRow(-10, 80, 1.0f) + heroXml);
    ASSERT_TRUE(settle());
    frames(90);  // up to speed
    float lowest = 1e9f, highest = -1e9f, slowest = 1e9f;
    const float startX = at().x;
    int airborne = 0;
    for (int i = 0; i < 180; ++i) {
        frames(1);
        lowest = std::min(lowest, at().y);
        highest = std::max(highest, at().y);
        slowest = std::min(slowest, body().velocity().x);
        airborne += !motor().grounded;
    }
    EXPECT_NEAR(lowest, -2.5f, 0.02f) << "sinks into the ground";
    // A seam's corner may lift the circle by a few hundredths, never off the ground.
    EXPECT_NEAR(highest, -2.5f, 0.1f) << "bumps up at a seam";
    EXPECT_GT(slowest, 9.5f) << "snags on a seam";
    EXPECT_EQ(airborne, 0);
    // 3 s at 10 units a second, less what the contact's friction takes between two frames.
    EXPECT_NEAR(at().x - startX, 29.5f, 0.6f);
}

TEST_F(RunFixture, AFallAtFullSpeedLandsOnTheSurfaceWithoutSinking) {
    // Thin rows too: at the fastest fall the hero moves 0.44 units a step.
    for (float thickness : {0.5f, 0.1f}) {
        SCOPED_TRACE(thickness);
        TearDown();
        SetUp();
        std::string row;
        for (int i = 0; i < 40; ++i)
            row += "<object name=\"Ground\" at=\"" + std::to_string(-10 + 2 * i + 1) + " " +
                   std::to_string(-3.45f - thickness / 2) + "\"><BoxCollider size=\"2 " + std::to_string(thickness) +
                   "\"/></object>";
        play(row + heroXml);
        hero().transform().setPosition(glm::vec3(-7.5f, 30.0f, 0.0f));
        float lowest = 1e9f;
        for (int i = 0; i < 180; ++i) {
            frames(1);
            lowest = std::min(lowest, at().y);
        }
        EXPECT_NEAR(at().y, -2.5f, 0.02f);
        EXPECT_GT(lowest, -2.6f) << "dipped into the row on landing";
        EXPECT_TRUE(motor().grounded);
    }
}

TEST_F(RunFixture, JumpsThreeAndAHalfHighForEightAndAHalfUnits) {
    play(groundRow(-10, 60) + heroXml);
    ASSERT_TRUE(settle());
    frames(90);
    const glm::vec3 from = at();
    hands.keyDown(KeyCode::UpArrow);
    frames(1);
    hands.keyUp(KeyCode::UpArrow);
    float peak = from.y;
    int frame = 0;
    // Airborne until the probe finds the ground again.
    do {
        frames(1);
        ++frame;
        peak = std::max(peak, at().y);
    } while ((!motor().grounded || frame < 10) && frame < 200);
    const float seconds = frame / 60.0f;
    EXPECT_NEAR(peak - from.y, 3.5f, 0.25f);
    EXPECT_NEAR(seconds, 0.86f, 0.08f);
    EXPECT_NEAR(at().x - from.x, 8.6f, 0.8f);
    EXPECT_NEAR(at().y, -2.5f, 0.05f) << "back on the ground row";
}

TEST_F(RunFixture, LandsOnALedgeAndTheNextOneUp) {
    play(groundRow(-10, 80) + ledge(10, 70, -0.7f) + ledge(26, 70, 2.0f) + heroXml);
    ASSERT_TRUE(settle());
    while (at().x < 8.0f) frames(1);
    tap(KeyCode::UpArrow);  // from the ground up through the lower ledge onto it
    frames(40);
    ASSERT_TRUE(settle());
    EXPECT_NEAR(at().y, 0.5f, 0.05f) << "on the ledge at -0.7";
    EXPECT_GT(at().y, -1.35f);
    while (at().x < 24.0f) frames(1);
    tap(KeyCode::UpArrow);
    frames(40);
    ASSERT_TRUE(settle());
    EXPECT_NEAR(at().y, 3.2f, 0.05f) << "on the ledge at 2.0";
}

TEST_F(RunFixture, DropsThroughALedgeOntoTheGround) {
    play(groundRow(-10, 60) + ledge(-10, 40, -0.7f) + heroXml);
    hero().transform().setPosition(glm::vec3(-7.5f, 0.5f, 0.0f));
    ASSERT_TRUE(settle());
    ASSERT_NEAR(at().y, 0.5f, 0.05f);
    tap(KeyCode::DownArrow);
    frames(60);
    ASSERT_TRUE(settle());
    EXPECT_NEAR(at().y, -2.5f, 0.05f) << "fell to the ground row";
}

TEST_F(RunFixture, OneAirJumpPerTimeOffTheGround) {
    play(groundRow(-10, 80) + heroXml);
    ASSERT_TRUE(settle());
    motor().doubleJumpEnabled = true;
    const float ground = at().y;
    auto peakAfter = [&](int framesBetween, int jumps) {
        float peak = ground;
        for (int j = 0; j < jumps; ++j) {
            tap(KeyCode::UpArrow);
            for (int i = 0; i < framesBetween; ++i) {
                frames(1);
                peak = std::max(peak, at().y);
            }
        }
        for (int i = 0; i < 120 && !(motor().grounded && at().y < ground + 0.1f); ++i) {
            frames(1);
            peak = std::max(peak, at().y);
        }
        settle();
        return peak - ground;
    };
    const float single = peakAfter(20, 1);
    const float twice = peakAfter(20, 2);
    const float thrice = peakAfter(20, 3);
    EXPECT_NEAR(single, 3.5f, 0.25f);
    EXPECT_GT(twice, single + 2.0f) << "the air jump lifts again";
    EXPECT_NEAR(thrice, twice, 0.3f) << "a third jump in the air does nothing";
}

TEST_F(RunFixture, CrouchingRunsAtHalfSpeed) {
    play(groundRow(-10, 80) + heroXml);
    ASSERT_TRUE(settle());
    frames(90);
    hands.keyDown(KeyCode::C);
    frames(120);
    EXPECT_NEAR(body().velocity().x, 5.0f, 0.4f);
    EXPECT_TRUE(motor().grounded);
    hands.keyUp(KeyCode::C);
    frames(120);
    EXPECT_NEAR(body().velocity().x, 10.0f, 0.5f);
}

}  // namespace
}  // namespace zarn::test
