/*
 * Checks how Rigidbody moves: gravity, friction, mass, forces, teleports, kinematic motion,
 * interpolation, and life without a physics world. Each test builds objects from scene text, runs
 * a number of physics steps through the fixture, and compares positions and velocities with values
 * worked out by hand. A step lasts 0.02 s, so 50 steps make one second, and most expected numbers
 * follow from that.
 */
#include "PhysicsFixture.h"

namespace zarn::test {

class Bodies : public PhysicsFixture {};

TEST_F(Bodies, FallWithGravityTimesTheirGravityScale) {
    struct Case {
        const char* gravityScale;
        float factor;
    };
    // The scale is kept twice: as text to go into the scene, and as a number to work out the
    // expected fall.
    const Case cases[] = {{"1", 1.0f}, {"0.5", 0.5f}, {"0", 0.0f}, {"-1", -1.0f}};
    std::vector<Rigidbody*> bodies;
    float x = 0;
    for (auto& c : cases) {
        // x grows inside the argument list, before it is formatted, so the balls stand at 3, 6, 9
        // and 12 and fall side by side. The check on position().x below counts on this.
        Object& o = build(
            fmt::format(R"(<object name="Ball" at="{} 0"><Rigidbody gravityScale="{}"/><CircleCollider/></object>)",
                        x += 3, c.gravityScale));
        bodies.push_back(o.get<Rigidbody>());
    }
    steps(50);  // one second
    for (size_t i = 0; i < bodies.size(); ++i) {
        SCOPED_TRACE(cases[i].gravityScale);
        const float g = -9.81f * cases[i].factor;
        // Box2D integrates velocity first, so the drop is a little more than g t² / 2.
        EXPECT_NEAR(bodies[i]->velocity().y, g, 1e-3f);
        // With velocity updated first, n steps of h drop g * h² * n(n + 1) / 2, here g * 0.0004 *
        // 1275 = g * 0.51. The constant in the tolerance is for the ball with scale 0, where the
        // rest of it vanishes.
        EXPECT_NEAR(bodies[i]->position().y, g * 0.51f, std::abs(g) * 0.02f + 1e-4f);
        EXPECT_FLOAT_EQ(bodies[i]->position().x, 3.0f * static_cast<float>(i + 1)) << "falls straight";
        EXPECT_FLOAT_EQ(bodies[i]->object().transform().position().y, bodies[i]->position().y)
            << "the step is written to the transform";
    }
}

// The floor keeps its default friction, so a zero on the slider alone has to be enough to remove
// the drag. The floor's top and the sliders' undersides are both at y = 0, and the fixed rotation
// keeps friction from tipping the boxes.
TEST_F(Bodies, AColliderWithoutFrictionSlidesOnWithoutSlowing) {
    build(R"(<object name="Floor" at="0 -0.5"><BoxCollider size="100 1"/></object>)");
    const char* frictions[] = {"0", "0.4"};
    std::vector<Rigidbody*> sliders;
    float x = -40;
    for (const char* friction : frictions) {
        // The sliders start at x = -20 and 0. In one second at 10 units/s the first gets to about
        // -10, so it never runs into the second, and the floor reaches from -50 to 50.
        Object& o = build(fmt::format(R"(<object name="Slider" at="{} 0.5"><Rigidbody fixedRotation="true"/>
            <BoxCollider size="1 1" friction="{}"/></object>)",
                                      x += 20, friction));
        sliders.push_back(o.get<Rigidbody>());
    }
    // Lets the boxes settle on the floor before they are set moving.
    steps(5);
    for (Rigidbody* slider : sliders) slider->setVelocity({10.0f, 0.0f});
    steps(50);
    EXPECT_NEAR(sliders[0]->velocity().x, 10.0f, 1e-3f) << "no friction: no drag";
    EXPECT_LT(sliders[1]->velocity().x, 8.0f) << "the default drags";
}

TEST_F(Bodies, GravityOfTheWorldCanChange) {
    Object& o = build(R"(<object name="Ball"><Rigidbody/><CircleCollider/></object>)");
    // The ball already exists when gravity changes, and it has to follow the new value: 2 units/s²
    // for one second gives 2 units/s sideways, with nothing left of the downward pull.
    physics().setGravity({2.0f, 0.0f});
    steps(50);
    EXPECT_NEAR(o.get<Rigidbody>()->velocity().x, 2.0f, 1e-3f);
    EXPECT_FLOAT_EQ(o.get<Rigidbody>()->velocity().y, 0.0f);
}

// Box2D works out a body's mass from its shapes and does so again when shapes or the fixed
// rotation change, so the mass that was set has to be put back after such changes.
TEST_F(Bodies, MassStaysAsSetWhenCollidersComeAndGo) {
    Object& o =
        build(R"(<object name="Crate"><Rigidbody mass="2" gravityScale="0"/><BoxCollider size="3 3"/></object>)");
    auto& body = *o.get<Rigidbody>();
    // Measures the mass through its effect: from rest, the velocity gained is 4 / mass, so 2 for 2
    // kg and 8 for 0.5 kg. It is read without a step in between, so the impulse has to act at
    // once.
    auto impulseGives = [&] {
        body.setVelocity({0.0f, 0.0f});
        body.addImpulse({4.0f, 0.0f});
        return body.velocity().x;
    };
    EXPECT_FLOAT_EQ(impulseGives(), 2.0f) << "4 N·s on 2 kg";
    auto& extra = o.add<CircleCollider>();
    extra.setRadius(5.0f);
    EXPECT_FLOAT_EQ(impulseGives(), 2.0f) << "after a collider came";
    extra.setEnabled(false);
    EXPECT_FLOAT_EQ(impulseGives(), 2.0f) << "after a collider went";
    o.add<BoxCollider>().setTrigger(true);
    body.setFixedRotation(true);
    EXPECT_FLOAT_EQ(impulseGives(), 2.0f) << "after a trigger came and the rotation was fixed";
    body.setMass(0.5f);
    EXPECT_FLOAT_EQ(impulseGives(), 8.0f);
}

TEST_F(Bodies, AForceActsForOneStepAndAnImpulseAtOnce) {
    Object& o = build(R"(<object name="Crate"><Rigidbody gravityScale="0"/><BoxCollider/></object>)");
    auto& body = *o.get<Rigidbody>();
    body.addForce({50.0f, 0.0f});
    steps(1);
    EXPECT_NEAR(body.velocity().x, 1.0f, 1e-4f) << "50 N on 1 kg for 0.02 s";
    steps(1);
    EXPECT_NEAR(body.velocity().x, 1.0f, 1e-4f) << "the force is gone";
    body.setAngularVelocity(90.0f);
    EXPECT_NEAR(body.angularVelocity(), 90.0f, 1e-3f);
}

TEST_F(Bodies, ATeleportedBodyGoesOnFromWhereItWasPut) {
    Object& o = build(R"(<object name="Ball"><Rigidbody gravityScale="0"/><CircleCollider/></object>)");
    auto& body = *o.get<Rigidbody>();
    body.setVelocity({1.0f, 0.0f});
    steps(10);
    // The ball has moved 10 * 0.02 * 1 = 0.2 by now. After the teleport it travels another 0.2
    // from the new place, hence 20.2, with its velocity kept.
    o.transform().setPosition(glm::vec3(20.0f, 5.0f, 3.0f));
    steps(10);
    EXPECT_NEAR(body.position().x, 20.2f, 1e-4f);
    EXPECT_NEAR(body.position().y, 5.0f, 1e-4f);
    EXPECT_FLOAT_EQ(o.transform().position().z, 3.0f) << "physics keeps the depth";
    EXPECT_NEAR(body.velocity().x, 1.0f, 1e-5f);
}

TEST_F(Bodies, AKinematicBodyMovesByVelocityOrMovePositionAndIgnoresGravity) {
    Object& o = build(R"(<object name="Lift"><Rigidbody bodyType="Kinematic"/><BoxCollider/></object>)");
    auto& body = *o.get<Rigidbody>();
    steps(10);
    EXPECT_EQ(body.position(), glm::vec2(0.0f));
    body.movePosition({1.0f, -1.5f});
    steps(1);
    EXPECT_NEAR(body.position().x, 1.0f, 1e-4f);
    EXPECT_NEAR(body.position().y, -1.5f, 1e-4f);
    EXPECT_EQ(body.velocity(), glm::vec2(0.0f)) << "movePosition leaves the velocity as it was";
    // A second step shows that the move is over: had it left behind the 50 units/s needed to cover
    // one unit in 0.02 s, the body would now be at x = 2.
    steps(1);
    EXPECT_NEAR(body.position().x, 1.0f, 1e-4f);
}

// Switching to kinematic and back must neither move the body, lose its mass, nor break its
// contacts. The hero drops well under a unit in its ten dynamic steps, so it stays inside the
// swamp, which reaches 5 units each way.
TEST_F(Bodies, AKinematicPauseLeavesTheBodyWhereItWasAndFallingResumes) {
    Object& o = build(R"(<object name="Hero"><Rigidbody/><CircleCollider/><ContactLog label="hero"/>
                           <object name="Feet"><CircleCollider trigger="true"/></object></object>)");
    build(R"(<object name="Swamp"><BoxCollider size="10 10" trigger="true"/></object>)");
    auto& body = *o.get<Rigidbody>();
    steps(5);
    body.setBodyType(Rigidbody::BodyType::Kinematic);
    // A kinematic body still moves by its velocity, so the speed gained in the fall has to be
    // cleared for it to stand still.
    body.setVelocity({0.0f, 0.0f});
    const float y = body.position().y;
    steps(10);
    EXPECT_FLOAT_EQ(body.position().y, y);
    body.setBodyType(Rigidbody::BodyType::Dynamic);
    steps(5);
    EXPECT_LT(body.position().y, y);
    EXPECT_FLOAT_EQ(body.mass(), 1.0f);
    // Both colliders stayed in the swamp throughout: they heard it every step and never left it.
    int enters = 0, stays = 0;
    for (auto& line : heard("hero")) {
        EXPECT_EQ(line.find(":exit:"), std::string::npos) << line;
        enters += line.find(":enter:Swamp") != std::string::npos;
        stays += line.find(":stay:Swamp") != std::string::npos;
    }
    // The hero's log hears its own collider and that of Feet, hence two enters. Both enter in the
    // first step and stay in each later one: 20 steps give 2 * 19 = 38 stays.
    EXPECT_EQ(enters, 2);
    EXPECT_EQ(stays, 2 * (stepCount() - 1));
}

TEST_F(Bodies, InterpolatedBodiesAreDrawnBetweenTheirLastTwoSteps) {
    Object& o =
        build(R"(<object name="Ball"><Rigidbody gravityScale="0" interpolate="true"/><CircleCollider/></object>)");
    Object& plain = build(R"(<object name="Other" at="0 5"><Rigidbody gravityScale="0"/><CircleCollider/></object>)");
    o.get<Rigidbody>()->setVelocity({10.0f, 0.0f});  // 0.2 units a step
    plain.get<Rigidbody>()->setVelocity({10.0f, 0.0f});
    steps(1);
    for (int i = 0; i < 7; ++i) {
        frames(1);
        const float alpha = world().time().physicsAlpha;
        SCOPED_TRACE(i);
        // The offset is measured from the body's latest position: alpha 1 draws it there, alpha 0
        // one step back. For example, alpha 0.25 gives (0.25 - 1) * 0.2 = -0.15.
        EXPECT_NEAR(o.drawOffset.x, (alpha - 1.0f) * 0.2f, 1e-4f);
        EXPECT_FLOAT_EQ(o.drawOffset.y, 0.0f);
        EXPECT_EQ(plain.drawOffset, glm::vec3(0.0f));
    }
    // The offset has to fall to zero here, or the ball would be drawn somewhere between its old
    // place and the new one.
    o.transform().setPosition(glm::vec3(-5.0f, 0.0f, 0.0f));
    world().time().scale = 0.0f;
    frames(1);
    EXPECT_EQ(o.drawOffset, glm::vec3(0.0f)) << "a teleport is drawn where it went";
}

TEST_F(Bodies, ABodyThatIsNotSimulatedStaysAndIsNotFound) {
    Object& o = build(R"(<object name="Ball"><Rigidbody simulated="false"/><CircleCollider/></object>)");
    steps(10);
    EXPECT_EQ(o.get<Rigidbody>()->position(), glm::vec2(0.0f));
    EXPECT_EQ(physics().overlapPoint({0.0f, 0.0f}), nullptr);
    // The collider has to be found straight away, with no step between switching the body on and
    // the query.
    o.get<Rigidbody>()->setSimulated(true);
    EXPECT_EQ(physics().overlapPoint({0.0f, 0.0f}), o.get<Collider>());
}

TEST_F(Bodies, ThePhysicsWorldMayGoBeforeTheScene) {
    Object& hero = build(R"(<object name="Hero"><Rigidbody/><CircleCollider/>
                              <object name="Feet"><BoxCollider trigger="true"/></object></object>)");
    build(R"(<object name="Ground" at="0 -1"><BoxCollider size="4 1"/></object>)");
    steps(20);
    // The world was handed a reference to the physics, so it has to let go of it before the object
    // is deleted. From the reset on, physics() must not be called, as it dereferences the empty
    // pointer. The fixture's TearDown resets the pointer again, which does nothing.
    world().removeSystem(physics());
    physics_.reset();
    // The Rigidbody component still exists, but the link to it is gone along with the physics
    // world.
    EXPECT_EQ(hero.get<Collider>()->attachedBody(), nullptr);
    hero.child("Feet")->get<Collider>()->setEnabled(false);
    hero.get<Rigidbody>()->setVelocity({1.0f, 0.0f});
    frames(5);
    destroy(hero);
    frames(1);  // the scene tears down without a physics world
}

}  // namespace zarn::test
