/*
 * Drives the shaker through the "Shake" message and watches the object's local transform frame by
 * frame. Bounds given in frames rest on sixty frames a second, so five seconds are about 300
 * frames. The tests share the intro fixture for its world and clock, but build their own objects
 * and open no scene.
 */
#include <gtest/gtest.h>

#include <glm/gtx/quaternion.hpp>

#include "IntroFixture.h"
#include "menus/intro/ObjectShaker.h"

namespace zarn::test {
namespace {

using Shaker = IntroFixture;

/// The roar's shake, as its message brings it.
void roarShake(Object& part) { part.send("Shake", 5.0f, 0.1f, 1.0f); }

TEST_F(Shaker, WithDestroyAfterThePartGoesWhenItsFiveSecondsAreOver) {
    Object& built = build(R"(<object name="Stones" at="2 1"><ObjectShaker destroyAfter="true"/></object>)");
    // The handle can still be asked whether the object lives after it is gone; the plain reference
    // must not be used then.
    Ref<Object> part = built.self();
    roarShake(built);
    const int gone = framesUntil([&] { return !part.alive(); }, 400);
    EXPECT_GE(gone, 299);
    EXPECT_LE(gone, 302);
}

TEST_F(Shaker, WithoutDestroyAfterThePartTremblesNearItsPlaceAndReturnsExactlyToIt) {
    // Place and turn differ from zero, and the parent is turned as well, so a shaker that returned
    // to the origin or mixed local with world space would fail.
    Object& parent = build(R"(<object name="Slide" at="5 -1" rotation="30">
  <object name="Zarn" at="0.7 0.3 2" rotation="12"><ObjectShaker shakeRotationEnabled="true" rotationAmount="8"/></object>
</object>)");
    Object& part = *parent.child("Zarn");
    const glm::vec3 place = part.transform().localPosition();
    const glm::quat turn = part.transform().rotation();
    roarShake(part);
    float farthest = 0.0f;
    float mostTurn = 0.0f;
    bool moved = false;
    // One frame short of 300, so the shake is still on below; the five frames after that carry it
    // past its end.
    for (int i = 0; i < 299; ++i) {
        frames(1);
        const float off = glm::length(part.transform().localPosition() - place);
        farthest = std::max(farthest, off);
        moved = moved || off > 0.0f;
        mostTurn = std::max(mostTurn, glm::degrees(glm::angle(glm::inverse(turn) * part.transform().rotation())));
    }
    EXPECT_TRUE(moved);
    EXPECT_LE(farthest, 0.1f + 1e-5f);
    EXPECT_LE(mostTurn, 8.0f + 1e-3f);
    EXPECT_GT(mostTurn, 1.0f) << "it tilts, too";
    EXPECT_TRUE(part.get<ObjectShaker>()->shakeEnabled) << "five seconds are not over yet";

    frames(5);
    EXPECT_FALSE(part.get<ObjectShaker>()->shakeEnabled);
    EXPECT_EQ(part.transform().localPosition(), place);
    EXPECT_EQ(part.transform().rotation(), turn);
    frames(30);
    EXPECT_EQ(part.transform().localPosition(), place) << "and stays there";
    EXPECT_FALSE(part.destroyed());
}

TEST_F(Shaker, TheMessageSetsTheShakeAndAStoppedClockHoldsIt) {
    Object& part = build(R"(<object name="Cliff"><ObjectShaker/></object>)");
    auto& shaker = *part.get<ObjectShaker>();
    EXPECT_FALSE(shaker.shakeEnabled);
    frames(3);
    EXPECT_EQ(part.transform().localPosition(), glm::vec3(0.0f)) << "no shake before the message";

    part.send("Shake", 3.0f, 0.25f, 2.0f);
    EXPECT_TRUE(shaker.shakeEnabled);
    EXPECT_EQ(shaker.shakeAmount, 0.25f);
    EXPECT_EQ(shaker.decreaseFactor, 2.0f);
    // 120 frames are two seconds, which at a run-out of two a second would use up more than the
    // three held here.
    world().time().scale = 0.0f;
    frames(120);
    EXPECT_FLOAT_EQ(shaker.shake, 3.0f) << "the shake runs down on game time";
    world().time().scale = 1.0f;
    // Three seconds at a run-out of two a second.
    EXPECT_GT(framesUntil([&] { return !shaker.shakeEnabled; }, 200), 85);
    EXPECT_LT(shaker.shake, 0.0f + 1e-6f);
}

}  // namespace
}  // namespace zarn::test
