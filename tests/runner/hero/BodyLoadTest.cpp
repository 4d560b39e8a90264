// The run's hero as the game ships it: the template the level's layout lays, the body of each growth stage it
// loads, and that body running, jumping and biting to the measures the levels are built for.

#include <gtest/gtest.h>

#include "HeroFixture.h"
#include "platform/animation/Animator.h"
#include "platform/physics/CircleCollider.h"
#include "platform/render/ParticleSystem.h"
#include "runner/hero/PlatformerMultipleCharacter2D.h"

namespace zarn::test {
namespace {

// Unlike a hero put together in a test, this one comes from the game's own template, so the checks
// cover the shipped body and its wiring to the motor as well as the code.
class ShippedHero : public HeroFixture {
protected:
    // The flag is set before play(), because the layout names a template of the game. The default
    // ground is a long row, since the hero runs at 10 a second.
    void start(const std::string& ground = groundRow(-10, 200)) {
        gameContent = true;
        play(ground + R"(<object name="Hero" from="HeroStates/HeroMultiple" at="-7.5 -2.5"/>)");
    }
    PlatformerMultipleCharacter2D& multiple() { return *hero().get<PlatformerMultipleCharacter2D>(); }
    // Looked up on each call, because loading a stage replaces the body and a kept pointer would
    // be left behind.
    Object* body() const { return world_->find("Hero")->child("CurrentCharacter"); }
};

TEST_F(ShippedHero, LoadsTheBodyOfItsStageClampedToThree) {
    start();
    ASSERT_NE(body(), nullptr);
    EXPECT_EQ(multiple().heroState, 1) << "stage 1 without a level layout";
    std::map<int, float> headX;  // where each stage carries its head, to tell the bodies apart
    for (int stage : {1, 2, 3}) {
        multiple().LoadHeroState(stage);
        frames(1);
        headX[stage] = body()->child("HeroHead")->transform().localPosition().x;
    }
    EXPECT_LT(headX[1], headX[2]);
    EXPECT_LT(headX[2], headX[3]);
    // Values below 1 become 1 and values above 3 become 3. Each case ends on another stage than
    // the one before it, so the body really has to change.
    const struct { int asked, stage; } cases[] = {{0, 1}, {7, 3}, {2, 2}, {-4, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.asked);
        multiple().LoadHeroState(c.asked);
        EXPECT_EQ(multiple().heroState, c.stage);
        frames(1);
        ASSERT_EQ(hero().children().size(), 1u) << "the old body is gone";
        Object& made = *body();
        EXPECT_FLOAT_EQ(made.child("HeroHead")->transform().localPosition().x, headX[c.stage]);
        // The motor and the behaviour script hold links into the body, and each must point to the
        // new one after a load.
        EXPECT_EQ(motor().anim.tryGet(), made.get<Animator>());
        EXPECT_EQ(motor().floorCollider.tryGet(), made.get<CircleCollider>());
        EXPECT_EQ(motor().DoubleJumpFx.tryGet(), made.child("GroundCheck/DoubleJumpPoofFx")->get<ParticleSystem>());
        EXPECT_EQ(motor().dustSystem.tryGet(), made.child("GroundCheck/RunDustEffect")->get<ParticleSystem>());
        EXPECT_EQ(hero().get<CharacterBehaviourScript>()->dustSystem.tryGet(), motor().dustSystem.tryGet());
    }
}

TEST_F(ShippedHero, RunsJumpsAndBitesToTheMeasures) {
    start();
    ASSERT_TRUE(settle());
    frames(90);
    EXPECT_NEAR(at().y, -2.5f, 0.03f) << "the root 0.95 above the ground row's surface";
    EXPECT_NEAR(hero().get<Rigidbody>()->velocity().x, 10.0f, 0.05f);
    Animator& anim = *motor().anim;
    EXPECT_TRUE(anim.isInState("Run Tree"));
    EXPECT_TRUE(hero().child("CurrentCharacter/GroundCheck/RunDustEffect")->get<ParticleSystem>()->emitting);

    const glm::vec3 from = at();
    tap(KeyCode::UpArrow);
    float peak = from.y;
    int frame = 2;
    bool inTheAir = false;
    // For the first frames the hero may still count as grounded, so landing is believed only from
    // frame 10. The limit of 200 ends a jump that never lands.
    while ((frame < 10 || !motor().grounded) && frame < 200) {
        frames(1);
        ++frame;
        peak = std::max(peak, at().y);
        inTheAir = inTheAir || anim.isInState("JumpLand");
    }
    EXPECT_TRUE(inTheAir);
    EXPECT_NEAR(peak - from.y, 3.5f, 0.25f);
    EXPECT_NEAR(frame / 60.0f, 0.86f, 0.08f);
    // A speed of 10 over 0.86 s in the air gives 8.6.
    EXPECT_NEAR(at().x - from.x, 8.6f, 0.8f);

    frames(60);
    tap(KeyCode::Space);
    EXPECT_TRUE(anim.isInState("Attack", 1)) << "the bite over the run";
    bool opened = false;
    for (int i = 0; i < 30; ++i) {
        frames(1);
        // Remembers that the window was open at some time, since it must be closed again by the
        // last frame.
        opened = opened || motor().isAttack;
    }
    EXPECT_TRUE(opened) << "the bite's clip opens the attack window through the body's receiver";
    EXPECT_FALSE(motor().isAttack) << "and closes it";

    // The running steps' events reach the motor too: a step on dry ground clears the swamp's mark.
    motor().isSwamp = true;
    // Half a second of running, in which a step event has to come.
    frames(30);
    EXPECT_FALSE(motor().isSwamp);
}

}  // namespace
}  // namespace zarn::test
