// The run's camera: its size and reach on a 16:9 screen, the ahead point it trails, the lead of each mode and
// its easing, the floor of its height, gliding on without a target, the delayed return to the hero, and zooms on
// game and real time.

#include <gtest/gtest.h>

#include "HeroFixture.h"
#include "platform/render/Camera.h"
#include "runner/camera/Camera2DFollow.h"

namespace zarn::test {
namespace {

using Mode = Camera2DFollow::FollowModes;
using Target = Camera2DFollow::FollowTarget;

class CameraFollow : public HeroFixture {
protected:
    void start(const std::string& objects = groundRow(-10, 400) + heroXml) {
        play(objects, InputMode::Keys, "<Camera2DFollow/>");
    }
    Object& cameraObject() { return *world().find("Main Camera"); }
    Camera2DFollow& follow() { return *cameraObject().get<Camera2DFollow>(); }
    Camera& camera() { return *cameraObject().get<Camera>(); }
    glm::vec3 view() { return cameraObject().transform().position(); }
};

TEST_F(CameraFollow, A16By9ScreenSeesAtLeast18UnitsAndNoLowerThanHalfAUnit) {
    start();
    EXPECT_FLOAT_EQ(camera().size, 5.2f);
    EXPECT_FLOAT_EQ(follow().baseCameraSize, 5.2f);
    EXPECT_FLOAT_EQ(follow().zoomInitial, 5.2f);
    EXPECT_NEAR(follow().halfScreenMove, 16.0f / 9.0f * 5.2f - 1.0f, 1e-4f);
    EXPECT_NEAR(follow().minY, 0.5f, 1e-5f);
    frames(1);
    EXPECT_EQ(follow().target.tryGet(), &hero()) << "the hero by default";
    EXPECT_EQ(view().z, -100.0f);
}

TEST_F(CameraFollow, AimsAtTheAheadPointOfWhereTheTargetStands) {
    start("<object name=\"Marker\"/>");
    Object& marker = *world().find("Marker");
    const struct {
        float y;
        float aheadY;  // before the floor of 0.5
    } cases[] = {
        {1.0f, 2 * 3.5f / 7.5f + 0.25f},
        {-2.5f, 0.25f},  // below the floor: the camera stays at 0.5
        {4.9f, 2 * 7.4f / 7.5f + 0.25f},
        {5.1f, 2 * 7.6f / 7.5f + 0.25f + 5.1f - 5.8f},  // the step past 7.5
        {10.0f, 2 * 12.5f / 7.5f + 0.25f + 10.0f - 5.8f},
        {-12.0f, 2 * 9.5f / 7.5f + 0.25f - 12.0f - 5.8f},
    };
    follow().target = marker.self();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.y);
        marker.transform().setPosition(glm::vec3(3.0f, c.y, 0.0f));
        frames(240);
        EXPECT_NEAR(view().x, 3.0f + 2.5f + follow().halfScreenMove, 0.01f);
        EXPECT_NEAR(view().y, std::clamp(c.aheadY, 0.5f, 25.0f), 0.01f);
    }
}

TEST_F(CameraFollow, WithoutATargetItGlidesToTheLastAheadPointAndStays) {
    start();
    frames(120);
    follow().SetFollowTarget(Target::NONE);
    const glm::vec3 last = hero().transform().position();
    frames(1);
    frames(240);
    EXPECT_NEAR(view().x, last.x + 2.5f + follow().halfScreenMove, 0.05f);
    EXPECT_GT(hero().transform().position().x, last.x + 30.0f) << "the hero ran on alone";
    follow().DelayCameraFollowTarget(2.5f, Target::HERO);
    frames(148);
    EXPECT_FALSE(follow().target.alive());
    frames(4);
    EXPECT_EQ(follow().target.tryGet(), &hero()) << "back on the hero 2.5 s later";
}

TEST_F(CameraFollow, AHeroFallingIntoAPitNeverPullsTheCameraBelowItsFloor) {
    start(heroXml);  // no ground
    float lowest = 1e9f;
    for (int i = 0; i < 120; ++i) {
        frames(1);
        lowest = std::min(lowest, view().y);
    }
    EXPECT_LT(hero().transform().position().y, -8.0f);
    EXPECT_NEAR(follow().minY, 0.5f, 1e-5f);
    EXPECT_GE(lowest, follow().minY);
}

TEST_F(CameraFollow, TheLeadJumpsWithAModeAndEasesBackWithATarget) {
    start();
    frames(1);
    // Escaping, then the hero in the same frame: from -4.5 back to 2.5 at 10 units a second.
    follow().setFollowMode(Mode::escaping);
    follow().SetFollowTarget(Target::HERO);
    EXPECT_FLOAT_EQ(follow().followTranslateVector, -4.5f);
    frames(21);
    EXPECT_NEAR(follow().followTranslateVector, -1.0f, 0.2f);
    frames(30);
    EXPECT_FLOAT_EQ(follow().followTranslateVector, 2.5f);
    // The other order: the easing to 2.5 ends at once, the jump stays.
    follow().SetFollowTarget(Target::HERO);
    follow().setFollowMode(Mode::escaping);
    frames(60);
    EXPECT_FLOAT_EQ(follow().followTranslateVector, -4.5f);
    EXPECT_EQ(follow().followMode, Mode::escaping);
    follow().returnToFollowMode(Mode::chasing);
    frames(30);
    EXPECT_NEAR(follow().followTranslateVector, 0.5f, 0.2f);
    frames(40);
    EXPECT_FLOAT_EQ(follow().followTranslateVector, 3.5f);
}

TEST_F(CameraFollow, ZoomsOnRealTimeWhileTheGameStandsStill) {
    start();
    frames(2);
    world().time().scale = 0.0f;
    follow().ZoomCamera(3.5f, false);  // on game time: stands still with the game
    frames(10);
    EXPECT_FLOAT_EQ(camera().size, 5.2f);
    follow().ZoomCamera(3.5f, true);
    frames(4);  // 0.067 s of real time
    EXPECT_NEAR(camera().size, 3.5f, 0.01f);
    world().time().scale = 1.0f;
    follow().SetBaseCameraSize();
    EXPECT_FLOAT_EQ(camera().size, 5.2f);
    follow().ZoomCamera(4.0f, false);
    frames(5);
    EXPECT_NEAR(camera().size, 4.0f, 0.01f) << "from the initial size, 0.05 s of game time";
}

}  // namespace
}  // namespace zarn::test
