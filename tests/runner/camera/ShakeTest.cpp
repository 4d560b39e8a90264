// Shakes and small movers of the view: the camera's shake and its setting, the bar that trembles near full, the
// vertical parallax of scenery and the test drift.

#include <gtest/gtest.h>

#include "HeroFixture.h"
#include "core/ui/BarScript.h"
#include "core/ui/ObjectLevelShaker.h"
#include "platform/render/SpriteRenderer.h"
#include "runner/camera/AlphaAnimation.h"
#include "runner/camera/BarShakeController.h"
#include "runner/camera/CameraShaker.h"
#include "runner/camera/VerticalCameraFollowScript.h"

namespace zarn::test {
namespace {

// The shaker sits on the Main Camera but moves another object, the Lens named by camTransform, so
// the tests read the Lens's local position. Its resting place of (1, 2, 0) is deliberately not
// zero: a shake that forgot the starting offset would show up as a jump to the origin.
class Shakes : public HeroFixture {
protected:
    void start(const std::string& objects = "") {
        play(R"(<object name="View" at="0 0 -10"><object name="Lens" at="1 2 0"/></object>)" + objects, InputMode::Keys,
             R"(<CameraShaker camTransform="/View/Lens"/>)");
    }
    Object& lens() { return *world().findPath("View/Lens"); }
    CameraShaker& shaker() { return *world().find("Main Camera")->get<CameraShaker>(); }
};

// The shake is sent as a message, by name, as well as being called directly in the next test. Its
// 0.5 s are bracketed: 27 frames of 1/60 s end at 0.45 s, still shaking, and 12 more reach 0.65 s,
// when the lens must be back at rest exactly.
TEST_F(Shakes, AShakeJittersWithinItsRadiusForItsTimeThenRests) {
    start();
    frames(1);
    const glm::vec3 rest(1, 2, 0);
    world().find("Main Camera")->send("Shake", 0.5f, 0.3f, 1.0f);
    EXPECT_TRUE(shaker().makeShake);
    int moves = 0;
    glm::vec3 last = rest;
    for (int i = 0; i < 27; ++i) {  // 0.45 s
        frames(1);
        const glm::vec3 p = lens().transform().localPosition();
        EXPECT_LE(glm::length(p - rest), 0.3f + 1e-5f);
        // Counts the frames on which the offset changed. One change every three frames gives about
        // 9 in 27, so the bound of 7 leaves room for steps that fall on a neighbouring frame.
        moves += p != last;
        last = p;
    }
    EXPECT_GE(moves, 7) << "a new offset every 0.05 s";
    frames(12);
    EXPECT_EQ(lens().transform().localPosition(), rest);
    EXPECT_FALSE(shaker().makeShake);
}

// The setting is read with the shake's 0.5 s still running, 20 frames being 0.33 s. The second
// shake lasts 5 s, so only StopShake can have ended it after 10 frames, and the lens stays
// displaced instead of returning to rest.
TEST_F(Shakes, WithTheSettingOffNothingMovesAndStopKeepsTheLastOffset) {
    start();
    frames(1);
    settings().CameraShakeEnabled = false;
    shaker().Shake(0.5f, 0.3f, 1.0f);
    frames(20);
    EXPECT_EQ(lens().transform().localPosition(), glm::vec3(1, 2, 0));
    settings().CameraShakeEnabled = true;
    shaker().Shake(5.0f, 0.3f, 1.0f);
    frames(10);
    shaker().StopShake();
    const glm::vec3 held = lens().transform().localPosition();
    frames(10);
    EXPECT_EQ(lens().transform().localPosition(), held);
    EXPECT_FALSE(shaker().makeShake);
}

// Both amounts grow with the distance above 95: 0.02 of shake and 0.1 of rotation a point. A value
// of 97 gives 2 × 0.02 = 0.04 and 2 × 0.1 = 0.2; exactly 95 gives nothing.
TEST_F(Shakes, ABarTremblesOnlyNearItsFullMaximum) {
    start(R"(<object name="Bar"><BarScript/><ObjectLevelShaker/><BarShakeController/></object>)");
    frames(1);
    Object& bar = *world().find("Bar");
    auto& trembler = *bar.get<BarShakeController>();
    const struct {
        float value, max, amount, rotation;
    } cases[] = {
        {97, 100, 0.04f, 0.2f}, {100, 100, 0.1f, 0.5f}, {90, 100, 0, 0},
        {95, 100, 0, 0},        {50, 50, 0, 0},  // a bar whose maximum is not above 95 never trembles
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.value << " of " << c.max);
        bar.get<BarScript>()->maxValue = c.max;
        bar.get<BarScript>()->currentValue = c.value;
        trembler.measure();
        EXPECT_NEAR(trembler.shakeAmount, c.amount, 1e-5f);
        EXPECT_NEAR(trembler.rotationAmount, c.rotation, 1e-5f);
    }
    bar.get<BarScript>()->maxValue = 100;
    bar.get<BarScript>()->currentValue = 99;
    // Activation does not start the trembling at once: after 50 frames (0.83 s) it is still off,
    // after 62 (1.03 s) it is on, with (99 − 95) × 0.02 = 0.08. Deactivation needs no frame and
    // leaves the bar at its own place.
    trembler.ShakeActive(true);
    frames(50);
    EXPECT_FALSE(bar.get<ObjectLevelShaker>()->shakeEnabled);
    frames(12);  // the first refresh, 1 s after
    EXPECT_TRUE(bar.get<ObjectLevelShaker>()->shakeEnabled);
    EXPECT_NEAR(bar.get<ObjectLevelShaker>()->shakeAmount, 0.08f, 1e-5f);
    trembler.ShakeActive(false);
    EXPECT_FALSE(bar.get<ObjectLevelShaker>()->shakeEnabled);
    EXPECT_EQ(bar.transform().localPosition(), glm::vec3(0.0f));
}

// The hills shift against the camera: raising it to 2 lowers them by 2 × 0.25, from 3 to 2.5, and
// leaves x alone. A share of zero makes the script disable itself. The drift is measured over 1 +
// 1 + 58 = 60 frames, one second.
TEST_F(Shakes, SceneryFollowsAShareOfTheCamerasHeightOrSwitchesOff) {
    start(R"(<object name="Hills" at="4 3"><VerticalCameraFollowScript relativeDistance="0.25"/></object>
             <object name="Sun" at="0 5"><VerticalCameraFollowScript relativeDistance="0"/></object>
             <object name="Drift"><CameraMoveTest speed="3"/></object>)");
    frames(1);
    world().find("Main Camera")->transform().setPosition(glm::vec3(0, 2, -10));
    frames(1);
    EXPECT_NEAR(world().find("Hills")->transform().position().y, 3.0f - 2.0f * 0.25f, 1e-5f);
    EXPECT_FLOAT_EQ(world().find("Hills")->transform().position().x, 4.0f);
    EXPECT_FALSE(world().find("Sun")->get<VerticalCameraFollowScript>()->enabled());
    EXPECT_FLOAT_EQ(world().find("Sun")->transform().position().y, 5.0f);
    frames(58);
    EXPECT_NEAR(world().find("Drift")->transform().position().x, 3.0f, 0.01f) << "3 units in a second";
}

TEST_F(Shakes, ASeenSpriteBlinksOutAndInOverTwoSeconds) {
    gameContent = true;  // a real sprite, so that it has a size to be seen by
    start(
        R"(<object name="Sign" at="0 0"><SpriteRenderer sprite="Effects/Effects/dust" color="1 0 0 1"/><AlphaAnimation/></object>
             <object name="Far" at="500 0"><SpriteRenderer sprite="Effects/Effects/dust"/><AlphaAnimation/></object>)");
    // Looks the sprite up afresh at each call, so the value is the current one.
    auto alpha = [&](const char* name) { return world().find(name)->get<SpriteRenderer>()->color.a; };
    frames(1);
    // Alpha falls by 0.1 each 0.1 s, and the tolerance of 0.11 forgives one step more or less at
    // the moment of reading.
    frames(30);  // 0.5 s: five steps down
    EXPECT_NEAR(alpha("Sign"), 0.5f, 0.11f);
    EXPECT_FLOAT_EQ(world().find("Sign")->get<SpriteRenderer>()->color.r, 1.0f) << "drawn white";
    EXPECT_FLOAT_EQ(world().find("Sign")->get<SpriteRenderer>()->color.g, 1.0f);
    frames(33);  // past 1 s: gone
    EXPECT_NEAR(alpha("Sign"), 0.0f, 0.11f);
    frames(60);  // and back
    EXPECT_NEAR(alpha("Sign"), 1.0f, 0.11f);
    EXPECT_FLOAT_EQ(alpha("Far"), 1.0f) << "unseen, it stands still";
}

}  // namespace
}  // namespace zarn::test
