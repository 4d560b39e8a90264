// The motor's rules, one at a time: the run's easing, the swamp, the jump's cool-down, the limits on the vertical
// speed, the fall below the world's floor, the push down in the air, passing up through platforms, knocks and the
// attack window.

#include <gtest/gtest.h>

#include "HeroFixture.h"
#include "platform/animation/Animator.h"
#include "platform/physics/CircleCollider.h"

namespace zarn::test {
namespace {

class Motor : public HeroFixture {
protected:
    /// The hero with the player's input switched off, so that the test drives Move itself.
    void handDriven(const std::string& objects) {
        play(objects + heroXml);
        control().setEnabled(false);
    }
    void step() { frames(1, 0.02f); }  // one physics step a frame
};

TEST_F(Motor, EasesUpToRunningSpeedAndHalvesAtOnceInASwamp) {
    play(groundRow(-10, 80) + heroXml);
    std::vector<float> speeds;
    for (int i = 0; i < 120; ++i) {
        frames(1);
        speeds.push_back(body().velocity().x);
    }
    for (size_t i = 1; i < speeds.size(); ++i) ASSERT_GE(speeds[i] + 0.35f, speeds[i - 1]) << "frame " << i;
    EXPECT_LT(speeds[17], 8.5f) << "no jump to full speed";
    EXPECT_GT(speeds[90], 9.5f);
    EXPECT_LT(*std::max_element(speeds.begin(), speeds.end()), 10.01f);

    motor().isSwamp = true;  // as the swamp's trigger sets it every step
    frames(1);
    EXPECT_FLOAT_EQ(motor().move, 0.5f);
    EXPECT_NEAR(body().velocity().x, 5.0f, 0.01f);
    motor().isSwamp = false;  // out of the swamp: back smoothly
    frames(1);
    EXPECT_LT(motor().move, 0.8f);
    frames(60);
    EXPECT_GT(motor().move, 0.95f);
}

TEST_F(Motor, ASecondJumpWhileStillOnTheGroundDoesNothing) {
    handDriven(groundRow(-10, 30));
    ASSERT_TRUE(settle());
    motor().Move(1, false, true, false, false, false);
    motor().Move(1, false, true, false, false, false);
    EXPECT_NEAR(body().velocity().y, 17.0f, 0.5f) << "one impulse of 85 on 5 kg";
    EXPECT_FALSE(motor().jumpReset);
    frames(10);
    EXPECT_TRUE(motor().jumpReset) << "allowed again after 0.11 s";
}

TEST_F(Motor, VerticalSpeedLimits) {
    struct Case {
        glm::vec2 given, after;  // the velocity before a step; after the step's limits (before gravity acts)
    };
    const Case cases[] = {
        {{3, -30}, {3, -22}},
        {{3, -21}, {3, -21}},
        {{10, 25}, {7, 17.5f}},  // the horizontal speed is damped too
        {{10, 18}, {10, 18}},
    };
    handDriven("");  // in the air, nothing below
    const float gravityStep = 9.81f * 4 * 0.02f;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.given.x << " " << c.given.y);
        body().setVelocity(c.given);
        step();
        EXPECT_NEAR(body().velocity().x, c.after.x, 0.01f);
        EXPECT_NEAR(body().velocity().y, c.after.y - gravityStep, 0.02f);
    }
}

TEST_F(Motor, BelowTheWorldsFloorAGroundedHeroIsDrivenDownAndOn) {
    handDriven(groundRow(-10, 30, 2.0f, -6.2f));
    hero().transform().setPosition(glm::vec3(-7.5f, -5.0f, 0.0f));
    ASSERT_TRUE(settle());
    motor().Move(1, false, false, false, false, false);
    EXPECT_EQ(body().velocity(), glm::vec2(8, -8));
}

TEST_F(Motor, PushesDownInTheAirOnceIn0_3Seconds) {
    handDriven("");
    body().setVelocity({0, 6});
    motor().Move(1, false, false, false, true, false);
    EXPECT_NEAR(body().velocity().y, -4.25f, 0.01f) << "vertical speed cleared, then 21.25 N·s down";
    body().setVelocity({0, 6});
    motor().Move(1, false, false, false, true, false);
    EXPECT_FLOAT_EQ(body().velocity().y, 6.0f) << "cooling down";
    frames(20);
    body().setVelocity({0, 6});
    motor().Move(1, false, false, false, true, false);
    EXPECT_NEAR(body().velocity().y, -4.25f, 0.01f);
}

TEST_F(Motor, ADropOnTheGroundLasts0_4SecondsAndIsNotExtended) {
    handDriven(groundRow(-10, 30));
    ASSERT_TRUE(settle());
    motor().Move(1, true, false, false, true, false);
    EXPECT_TRUE(motor().downTrigger);
    frames(15);  // 0.25 s
    motor().setDownTrigger(true);
    frames(12);  // 0.45 s after the first
    EXPECT_FALSE(motor().downTrigger);
    motor().setDownTrigger(true);
    motor().setDownTrigger(false);
    EXPECT_FALSE(motor().downTrigger);
}

TEST_F(Motor, RisingThroughAPlatformIsAirborneWithTheFloorOff) {
    handDriven(R"(<object name="Ledge" at="-7.5 -3.3"><BoxCollider size="4 0.5"/></object>)");
    // The probe is inside the ledge while the hero rises through it.
    body().setVelocity({0, 12});
    step();
    EXPECT_FALSE(motor().grounded);
    EXPECT_TRUE(motor().oneWayPlatform);
    EXPECT_FALSE(hero().get<CircleCollider>()->enabled());
    // Falling faster than 3 brings the floor back, drop or not.
    body().setVelocity({0, -6});
    step();
    EXPECT_TRUE(hero().get<CircleCollider>()->enabled());
}

TEST_F(Motor, OnlySomethingSolidOtherThanTheHeroIsGround) {
    const struct {
        const char* what;
        bool grounded;
    } cases[] = {
        {R"(<BoxCollider size="1 0.2"/>)", true},
        {R"(<BoxCollider size="1 0.2" trigger="true"/>)", false},  // meat or a hazard by the feet
        {"", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        // Something by the hero's feet, the hero in the air, falling slowly.
        handDriven(std::string(R"(<object name="Thing" at="-7.5 -3.45">)") + c.what + "</object>");
        hero().get<CircleCollider>()->setEnabled(false);
        body().setVelocity({0, -1});
        step();
        EXPECT_EQ(motor().grounded, c.grounded);
    }
}

TEST_F(Motor, AKnockLasts1_3SecondsAndFreezesTheRunUnlessSlowed) {
    play(groundRow(-10, 80) + heroXml);
    ASSERT_TRUE(settle());
    frames(60);
    motor().Hit();
    EXPECT_TRUE(motor().isKnocked);
    const float move = motor().move;
    frames(30);
    EXPECT_FLOAT_EQ(motor().move, move) << "the run keeps its factor";
    motor().SetIsHitSlow();
    frames(45);
    EXPECT_NEAR(motor().move, 0.4f, 0.04f);
    frames(10);  // past 1.3 s
    EXPECT_FALSE(motor().isKnocked);
    EXPECT_FALSE(motor().isHitSlow);
    motor().isKnocked = true;
    motor().ResetState();
    EXPECT_FALSE(motor().isKnocked);
    EXPECT_FLOAT_EQ(motor().maxSpeed, 10.0f);
}

TEST_F(Motor, TheAttackWindowOpensOnlyForOneAndZero) {
    handDriven("");
    const int values[] = {1, 2, -1, 0, 2};
    const bool open[] = {true, true, true, false, false};
    for (size_t i = 0; i < std::size(values); ++i) {
        motor().setIsAttack(values[i]);
        EXPECT_EQ(motor().getIsAttack(), open[i]) << "after " << values[i];
    }
}

TEST_F(Motor, AttacksOnlyFromRunningOrLanding) {
    write("Animations/TestHero/Still.xml",
          R"(<clip length="1" loop="true"><curve path="." property="z">0 0; 1 0</curve></clip>)");
    write("Animations/TestHero/Hero.xml", R"(<controller>
  <float name="Speed"/> <float name="vSpeed"/> <bool name="Ground"/> <bool name="Crouch"/> <bool name="Death"/>
  <trigger name="Jump"/> <trigger name="Attack"/> <trigger name="Roar"/> <trigger name="Blink"/> <trigger name="Hit2"/>
  <layer name="Body" default="Idle">
    <state name="Idle" clip="Still"/> <state name="Run Tree" clip="Still"/> <state name="JumpLand" clip="Still"/>
    <state name="CrouchRun" clip="Still"/> <state name="Jump" clip="Still"/>
  </layer>
</controller>)");
    std::string xml = heroXml;
    xml.insert(xml.find("<PlatformerCharacter2D"), R"(<Animator controller="Animations/TestHero/Hero"/>)");
    play(xml);
    control().setEnabled(false);
    Animator& anim = *hero().get<Animator>();
    const struct {
        const char* state;
        bool attacks;
    } cases[] = {{"Run Tree", true}, {"JumpLand", true}, {"CrouchRun", false}, {"Idle", false}, {"Jump", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.state);
        anim.resetTrigger("Attack");
        anim.play(c.state);
        motor().Move(1, false, false, true, false, false);
        EXPECT_EQ(anim.getBool("Attack"), c.attacks);
    }
}

}  // namespace
}  // namespace zarn::test
