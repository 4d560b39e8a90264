/*
 * Checks two flying enemies: a bird that comes from the right, swoops once at the hero and leaves,
 * and a follower that waits until the hero has passed, overtakes and attacks from the front. The
 * tests place the hero and the flyer, run the clock and read the controllers' public flags and
 * states, sometimes on every frame to catch the moment of a change. One test sets the follower's
 * state by hand to choose the length of its wait. Both kinds are also checked for a clean state
 * once they are switched off.
 */
#include "EnemiesFixture.h"
#include "runner/enemies/PterodactylController.h"
#include "runner/enemies/PterodactylFollowController.h"

namespace zarn::test {

class Pterodactyls : public EnemiesFixture {
protected:
    // Laid at height 5 on purpose: the bird must bring itself to its flying height. Without
    // gravity its height changes only through its script.
    PterodactylController& bird(float x) {
        return *build(R"(<object name="Ptero" at=")" + std::to_string(x) + R"( 5 0">
  <Animator controller="Anim/Creature"/><Rigidbody gravityScale="0"/><PterodactylController/>
</object>)")
                    .get<PterodactylController>();
    }
    // It has no Rigidbody, so its tests read positions and not velocities.
    PterodactylFollowController& follower(float x) {
        return *build(R"(<object name="PteroFollow" at=")" + std::to_string(x) + R"( 0 0">
  <Animator controller="Anim/Creature"/><PterodactylFollowController/>
</object>)")
                    .get<PterodactylFollowController>();
    }
};

TEST_F(Pterodactyls, TheBirdScreechesAt24SwoopsOnceAt7AndFliesAwayUpAndLeft) {
    auto& b = bird(30);
    frames(2);
    EXPECT_FLOAT_EQ(b.position().y, 2.6f) << "it flies at 2.6";
    // -1 means not seen yet. The first values of the two floats below would fail the later bounds
    // if the bird never flew away.
    double screech = -1, swoop = -1, away = -1;
    int swoops = 0;
    bool wasAttack = false;
    float heightWhenAway = 0, xWhenAway = 100;
    // Times are read straight from now(), so the bird must be built before the test lets any time
    // pass.
    while (now() < 10) {
        frames(1);
        if (b.isSoundPlayed && screech < 0) screech = now();
        // Counts only the change from off to on, so a swoop that lasts many frames is one swoop.
        if (b.isAttack && !wasAttack) {
            ++swoops;
            if (swoop < 0) swoop = now();
        }
        wasAttack = b.isAttack;
        if (b.isFliesAway && away < 0) {
            away = now();
            heightWhenAway = b.position().y;
            xWhenAway = b.position().x;
        }
    }
    // Flying left at 4 from 30, checked every 0.1 s: under 24 after 1.5 s, under 7 after 5.75 s.
    EXPECT_NEAR(screech, 1.6, 0.12);
    // The distance is (30 - 7) / 4 = 5.75 s of flight, seen at the next check. The tolerance
    // covers one check of 0.1 s and a frame.
    EXPECT_NEAR(swoop, 5.85, 0.12);
    EXPECT_EQ(swoops, 1);
    ASSERT_GT(away, swoop);
    EXPECT_LT(heightWhenAway, 1.1f) << "the swoop ends once it is lower than 1.1 above the hero";
    EXPECT_GT(heightWhenAway, 1.0f) << "before it reached its target, 1 above the hero";
    EXPECT_LT(xWhenAway, 7) << "in front of the hero";
    const glm::vec2 v = b.object().get<Rigidbody>()->velocity();
    EXPECT_FLOAT_EQ(v.x, -4);
    EXPECT_FLOAT_EQ(v.y, 4);
    // The animator's flag stays set after the swoop; leaving does not clear it.
    EXPECT_TRUE(animatorOf(b.object()).getBool("Attack"));
}

TEST_F(Pterodactyls, TheSwoopDescendsTowardAPointBeforeTheHeroAndEndsAbove) {
    // The hero on the ground row and on the low ledge: the swoop heads down for 4.5 ahead and 1 above it.
    for (float heroY : {-2.5f, 0.3f}) {
        hero_->transform().setPosition(glm::vec3(0, heroY, 0));
        auto& b = bird(6.5f);
        // The bird starts within 7, so its first check screeches and the next one swoops, both
        // inside 0.3 s.
        run(0.3);
        ASSERT_TRUE(b.isAttack) << heroY;
        // For a hero at 0.3 the target is 1.3 high, but the swoop ends below 1.4, so the target is
        // never reached.
        EXPECT_EQ(b.targetPos, glm::vec3(4.5f, heroY + 1, 0));
        float before = b.position().y;  // the height a frame before the swoop ended
        // The limit of 600 frames keeps a swoop that never ends from hanging the test.
        for (int frame = 0; b.isAttack && frame < 600; ++frame) {
            before = b.position().y;
            frames(1);
            EXPECT_LE(b.position().y, before + 1e-4) << heroY << " frame " << frame;
        }
        ASSERT_TRUE(b.isFliesAway) << heroY;
        EXPECT_GE(before, heroY + 1.1f - 1e-4) << "it swoops on while it is 1.1 or more above the hero";
        EXPECT_LT(b.position().y, heroY + 1.1f) << "and leaves as soon as it is lower";
        EXPECT_GT(b.position().y, heroY + 1.0f);
        destroy(b.object());
        frames(1);
    }
    // A hero high above the bird's flight: the swoop ends as it begins, and the bird flies away.
    hero_->transform().setPosition(glm::vec3(0, 3, 0));
    // The swoop ends below 3 + 1.1 = 4.1, and the bird flies at 2.6, so the condition holds from
    // the start.
    auto& b = bird(6.5f);
    run(0.3);
    EXPECT_FALSE(b.isAttack);
    EXPECT_TRUE(b.isFliesAway);
    EXPECT_GT(b.object().get<Rigidbody>()->velocity().y, 0);
}

TEST_F(Pterodactyls, ABirdRecycledMidSwoopStartsAfreshAtItsHeight) {
    auto& b = bird(6);
    run(0.3);
    EXPECT_TRUE(b.isAttack) << "within 7 at once: the first check screeches, the next swoops";
    // The flags are checked with no frame in between, so switching off must reset them itself.
    b.object().setActive(false);
    EXPECT_FALSE(b.isAttack);
    EXPECT_TRUE(b.isFlightLeft);
    EXPECT_FALSE(b.isSoundPlayed);
    b.transform().setPosition(glm::vec3(40, 0, 0));
    b.object().setActive(true);
    frames(2);
    EXPECT_FLOAT_EQ(b.position().y, 2.6f);
    // At 4 a second it gets from 40 to about 36, still beyond the 24 where it would screech.
    run(1);
    EXPECT_FALSE(b.isAttack);
    EXPECT_LT(b.position().x, 40);
}

TEST_F(Pterodactyls, TheFollowerWaitsUntilTheHeroIsTenUnitsPast) {
    struct Case {
        float heroX;
        bool starts;
    };
    // The follower is at 0, so the hero's x is the lead. Exactly 10 is enough to start, and a hero
    // still behind it at -5 is not.
    for (const Case c : {Case{-5, false}, Case{9.9f, false}, Case{10, true}, Case{14, true}}) {
        auto& f = follower(0);
        hero_->transform().setPosition(glm::vec3(c.heroX, 0, 0));
        run(0.5);
        EXPECT_EQ(f.currentState != PterodactylFollowController::FlightState::WaitForStart, c.starts) << c.heroX;
        EXPECT_EQ(f.isFlightRight, c.starts) << c.heroX;
        if (!c.starts) {
            EXPECT_FLOAT_EQ(f.position().y, 10) << "it waits high";
        }
        destroy(f.object());
        frames(1);
    }
}

TEST_F(Pterodactyls, TheFollowersScreechComesTwoSecondsBeforeItsAttackOrAtOnce) {
    struct Case {
        float wait;
        double screech;
    };
    // The screech is due at the wait minus 2 s: 2.5 gives 0.5, while 1.5 would be negative, so it
    // comes on the first frame.
    for (const Case c : {Case{1.5f, 1.0 / 60}, Case{2.5f, 0.5}}) {
        auto& f = follower(0);
        hero_->transform().setPosition(glm::vec3(-100, 0, 0));  // far behind: it keeps waiting
        frames(2);
        const double began = now();
        // Puts the follower straight into its flight, so that the wait handed to the coroutine is
        // known.
        f.isFlightRight = true;
        f.currentState = PterodactylFollowController::FlightState::FlightRight;
        f.start("WaitForAttack", f.WaitForAttack(c.wait));
        double screech = -1, attack = -1;
        while (now() - began < 3) {
            frames(1);
            if (f.isSoundPlayed && screech < 0) screech = now() - began;
            if (f.currentState == PterodactylFollowController::FlightState::Attack && attack < 0)
                attack = now() - began;
        }
        EXPECT_NEAR(screech, c.screech, 0.02) << c.wait;
        EXPECT_NEAR(attack, c.wait, 0.02) << c.wait;
        EXPECT_FALSE(f.isFlightRight);
        EXPECT_TRUE(animatorOf(f.object()).getBool("Attack"));
        destroy(f.object());
        frames(1);
    }
}

TEST_F(Pterodactyls, TheFollowerAttacksInFrontUntilItsClipEndsThenLeavesAndGoes) {
    auto& f = follower(0);
    hero_->transform().setPosition(glm::vec3(10, 0, 0));
    run(0.3);
    ASSERT_EQ(f.currentState, PterodactylFollowController::FlightState::FlightRight);
    run(1.5);
    EXPECT_NEAR(f.position().y, 2.3f, 0.2f) << "it follows low";
    EXPECT_LT(f.position().x, 10) << "behind the hero";
    run(1.5);
    ASSERT_EQ(f.currentState, PterodactylFollowController::FlightState::Attack);
    // The 5 s show that no timer ends the attack. Its place is 4 ahead of the hero at 10 and 1
    // above it.
    run(5);
    EXPECT_EQ(f.currentState, PterodactylFollowController::FlightState::Attack) << "only the clip's event ends it";
    EXPECT_NEAR(f.position().x, 14, 0.05f);
    EXPECT_NEAR(f.position().y, 1, 0.05f);

    // Called directly, as the clip's last event would do it.
    f.AnimatorEndAttack();
    run(0.5);
    EXPECT_TRUE(f.object().activeSelf());
    EXPECT_GT(f.position().x, 14);
    run(5);
    EXPECT_FALSE(f.object().activeSelf()) << "back up at its starting height it goes";
    // Going inactive also returns it to its first state, ready for another life.
    EXPECT_EQ(f.currentState, PterodactylFollowController::FlightState::WaitForStart);
}

}  // namespace zarn::test
