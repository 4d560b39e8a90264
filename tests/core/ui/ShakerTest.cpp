/*
 * Drives ObjectLevelShaker and StoneShake frame by frame and measures how far the object strays.
 * The shaker tests each build an object resting at (1, 2, 0) and start its shake by call, by
 * message or by content field. Where pace matters, the position is sampled after each frame, and a
 * sample that differs from the last counts as one step. The stone test varies the world's time
 * scale instead.
 */
#include <glm/gtx/norm.hpp>

#include "UiFixture.h"
#include "core/ui/ObjectLevelShaker.h"
#include "core/ui/StoneShake.h"

namespace zarn::test {
namespace {

class ShakerTest : public UiFixture {
protected:
    ObjectLevelShaker& shaker(const std::string& settings = "") {
        Object& o = build(fmt::format(R"(<object name="Bar" at="1 2 0" rotation="10">
            <ObjectLevelShaker {}/></object>)",
                                      settings));
        return *o.get<ObjectLevelShaker>();
    }
    // Both comparisons are exact, so a shake that ends merely close to its rest pose fails. The
    // position is held against the numbers in the content, the rotation against the one the shaker
    // itself kept.
    static bool atRest(const ObjectLevelShaker& s) {
        return s.transform().localPosition() == glm::vec3(1, 2, 0) &&
               glm::all(glm::equal(s.transform().rotation(), s.originalRotation));
    }
};

TEST_F(ShakerTest, AShakeRunsDownOnRealTimeAndEndsAtRest) {
    ObjectLevelShaker& s = shaker();
    s.Shake(1.0f, 0.1f, 10.0f, 2.0f);
    int steps = 0;
    int frame = 0;
    glm::vec3 last = s.transform().localPosition();
    // The cap of 600 frames, 10 s, makes a shake that never ends fail the duration check below
    // instead of hanging the test.
    for (; s.shakeEnabled && frame < 10 * 60; ++frame) {
        frames(1);
        const glm::vec3 now = s.transform().localPosition();
        EXPECT_LE(glm::distance(now, glm::vec3(1, 2, 0)), 0.1f + 1e-6f);
        steps += now != last;
        last = now;
    }
    // 1 / (2 × 1/60) = 30 steps of 0.05 s: about 1.5 s.
    EXPECT_NEAR(frame / 60.0f, 1.5f, 0.1f);
    EXPECT_NEAR(steps, 30, 2);
    EXPECT_TRUE(atRest(s));
    frames(30);
    EXPECT_TRUE(atRest(s));
}

TEST_F(ShakerTest, ShakingAgainReplacesTheRunningShake) {
    ObjectLevelShaker& s = shaker();
    s.Shake(2.0f, 0.1f, 10.0f, 0.0f);
    frames(10);
    // Called while the object is displaced. Were the current position taken as the new base, the
    // object could stray up to 0.1 + 0.2 from (1, 2, 0) and break the 0.2 bound.
    s.Shake(2.0f, 0.2f, 10.0f, 0.0f);
    int moves = 0;
    glm::vec3 last = s.transform().localPosition();
    for (int i = 0; i < 60; ++i) {
        frames(1);
        const glm::vec3 now = s.transform().localPosition();
        EXPECT_LE(glm::distance(now, glm::vec3(1, 2, 0)), 0.2f + 1e-6f) << "around the same rest position";
        moves += now != last;
        last = now;
    }
    EXPECT_NEAR(moves, 20, 1) << "one step every 0.05 s, not two";
    EXPECT_TRUE(s.shakeEnabled) << "a run-down of 0 never ends";
}

TEST_F(ShakerTest, BackToBasePosStopsAtOnce) {
    ObjectLevelShaker& s = shaker(R"(shakeRotationEnabled="true")");
    // Reached as the bar's tremble reaches it: by message.
    ASSERT_TRUE(s.object().send("Shake", 2.0f, 0.1f, 5.0f, 0.0f));
    bool tilted = false;
    for (int i = 0; i < 30; ++i) {
        frames(1);
        // The inverse removes the authored 10 degrees, leaving only the angle the shake adds.
        const float tilt = glm::degrees(glm::angle(glm::inverse(s.originalRotation) * s.transform().rotation()));
        EXPECT_LE(tilt, 5.0f + 1e-3f);
        tilted = tilted || tilt > 0.01f;
    }
    EXPECT_TRUE(tilted);

    s.BackToBasePos();
    EXPECT_TRUE(atRest(s));
    EXPECT_FALSE(s.shakeEnabled);
    EXPECT_EQ(s.shakeAmount, 0.0f);
    EXPECT_EQ(s.rotationAmount, 0.0f);
    frames(30);
    EXPECT_TRUE(atRest(s));
}

TEST_F(ShakerTest, AShakeSetInContentStartsAtCreationAndMayDestroyItsObject) {
    ObjectLevelShaker& s = shaker(R"(shakeEnabled="true" shake="0.5" decreaseFactor="1" destroyAfter="true")");
    // Taken before the object can go, because s dangles once it is destroyed; only the reference
    // is asked afterwards.
    const Ref<Object> bar = s.object().self();
    frames(5);
    EXPECT_NE(s.transform().localPosition(), glm::vec3(1, 2, 0));
    // 0.5 run down by one per real second, one frame of it per step of 0.05 s: 30 steps, about 1.5 s.
    frames(80);
    EXPECT_TRUE(bar.alive());
    // 85 frames, about 1.42 s, have passed so far; these bring it to 105, or 1.75 s, beyond the
    // expected end.
    frames(20);
    EXPECT_FALSE(bar.alive());
}

TEST_F(ShakerTest, AStoneTremblesOnlyWhileTheGameRuns) {
    Object& stone = build(R"(<object name="Stone" at="0 5 0"><StoneShake/></object>)");
    world().time().scale = 0.0f;
    frames(10);
    EXPECT_EQ(stone.transform().localPosition(), glm::vec3(0, 5, 0));

    world().time().scale = 1.0f;
    glm::vec3 last = stone.transform().localPosition();
    for (int i = 0; i < 20; ++i) {
        frames(1);
        const glm::vec3 now = stone.transform().localPosition();
        // The bound is on the move between neighbouring frames, not on the distance from the
        // start.
        EXPECT_LE(glm::distance(now, last), 0.01f + 1e-6f);
        EXPECT_NE(now, last);
        last = now;
    }
}

}  // namespace
}  // namespace zarn::test
