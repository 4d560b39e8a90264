/*
 * Moves, scales and re-parents small scenes and checks what point, circle and ray queries then
 * find, how layers filter it, and which body a collider belongs to. Each test builds its objects
 * from XML; where motion matters, steps(10) advances the simulation by 0.2 seconds. Changes made
 * through transforms, layers and parents are queried without a step in between, so the physics has
 * to pick them up by itself. The last test asks no queries: it reads layer masks from content
 * through a small component.
 */
#include "PhysicsFixture.h"
#include "platform/content/ContentError.h"

namespace zarn::test {

class Queries : public PhysicsFixture {};

TEST_F(Queries, SeeAnObjectMovedByItsTransformAlsoAtTimeScaleZero) {
    Object& crate = build(R"(<object name="Crate"><BoxCollider/></object>)");
    Object& ball = build(R"(<object name="Ball" at="0 5"><Rigidbody/><CircleCollider/></object>)");
    world().time().scale = 0.0f;
    frames(3);
    // No frame runs after these moves and the time scale is zero, so no step can carry them over:
    // the queries themselves must see the new places and find nothing at the old ones.
    crate.transform().setPosition(glm::vec3(10.0f, 0.0f, 0.0f));
    ball.transform().setPosition(glm::vec3(-10.0f, 0.0f, 0.0f));
    EXPECT_EQ(physics().overlapPoint({10.2f, 0.2f}), crate.get<Collider>());
    EXPECT_EQ(physics().overlapPoint({0.0f, 0.0f}), nullptr);
    EXPECT_EQ(physics().overlapCircle({-10.9f, 0.0f}, 0.5f), ball.get<Collider>());
    EXPECT_EQ(physics().overlapPoint({0.0f, 5.0f}), nullptr);
    // The crate is one unit wide around x = 10, so the ray meets its left face at 9.5, with the
    // normal pointing back at the start. The ray of length 5 further down ends 4.5 units short of
    // it.
    auto hit = physics().raycast({0.0f, 0.0f}, {1.0f, 0.0f}, 20.0f);
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->collider, crate.get<Collider>());
    EXPECT_NEAR(hit->point.x, 9.5f, 0.02f);
    EXPECT_NEAR(hit->distance, 9.5f, 0.02f);
    EXPECT_NEAR(hit->normal.x, -1.0f, 1e-4f);
    EXPECT_FALSE(physics().raycast({0.0f, 0.0f}, {1.0f, 0.0f}, 5.0f).has_value()) << "too short";
    EXPECT_FALSE(physics().raycast({0.0f, 0.0f}, {0.0f, 0.0f}, 20.0f).has_value()) << "no direction";
    EXPECT_EQ(ball.get<Rigidbody>()->position(), glm::vec2(-10.0f, 0.0f)) << "nothing fell meanwhile";
}

TEST_F(Queries, KeepToTheLayersOfTheMask) {
    Layers::define(10, "Ground");
    Layers::define(11, "Pickups");
    build(R"(<object name="Floor" layer="Ground"><BoxCollider size="4 1"/></object>)");
    Object& meat = build(R"(<object name="Meat" layer="Pickups"><CircleCollider trigger="true"/></object>)");
    EXPECT_EQ(physics().overlapCircle({0.0f, 0.0f}, 0.1f, Layers::mask({"Ground"}))->object().name(), "Floor");
    EXPECT_EQ(physics().overlapCircleAll({0.0f, 0.0f}, 0.1f).size(), 2u) << "triggers are found too";
    EXPECT_EQ(physics().overlapPoint({0.0f, 0.0f}, Layers::mask({"Default"})), nullptr);
    meat.setLayer(0);
    // The floor reaches to x = 2, so this point is inside it but outside the meat, and a Default
    // mask passes over the floor's Ground layer. At the origin the meat answers to that mask, now
    // on layer 0.
    EXPECT_EQ(physics().overlapPoint({1.5f, 0.0f}, Layers::mask({"Default"})), nullptr);
    EXPECT_EQ(physics().overlapPoint({0.0f, 0.0f}, Layers::mask({"Default"})), meat.get<Collider>())
        << "a new layer is seen at once";
}

TEST_F(Queries, ThePointQueryReturnsTheColliderNearestTheCamera) {
    struct Case {
        const char* name;
        const char* xml;
        const char* winner;
    };
    // Smaller z is nearer the camera, so z = -1 beats z = 0. At equal z the object later in the
    // tree wins, which puts a child over its parent and a sibling over an earlier one.
    const Case cases[] = {
        {"nearer in z wins though drawn first",
         R"(<object name="Root"><object name="Button" at="0 0 -1"><BoxCollider/></object>
              <object name="Backdrop"><BoxCollider size="20 20"/></object></object>)",
         "Button"},
        {"at equal z the later sibling wins",
         R"(<object name="Root"><object name="Backdrop"><BoxCollider size="20 20"/></object>
              <object name="Button"><BoxCollider/></object></object>)",
         "Button"},
        {"at equal z a dialog's backdrop shields the button drawn before it",
         R"(<object name="Root"><object name="Button"><BoxCollider/></object>
              <object name="Backdrop"><BoxCollider size="20 20"/></object></object>)",
         "Backdrop"},
        {"at equal z a child wins over its parent",
         R"(<object name="Root"><object name="Backdrop"><BoxCollider size="20 20"/>
              <object name="Button"><BoxCollider/></object></object></object>)",
         "Button"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        Object& root = build(c.xml);
        Collider* found = physics().overlapPoint({0.1f, 0.1f});
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->object().name(), c.winner);
        EXPECT_EQ(physics().overlapCircleAll({0.1f, 0.1f}, 0.1f).front(), found) << "the same order for circles";
        // The point lies inside the backdrop of each case, so a tree left over from one case would
        // answer in the next.
        destroy(root);
        frames(1);
    }
}

TEST_F(Queries, ChildCollidersFollowTheirScaleAndPlaceOnTheParentBody) {
    Object& hero = build(R"(<object name="Hero"><Rigidbody gravityScale="0"/>
                              <object name="Body" at="2 0" scale="2"><BoxCollider size="1 1"/></object>
                              <object name="Head" at="0 3"><CircleCollider radius="0.5"/></object></object>)");
    auto& body = *hero.child("Body")->get<Collider>();
    auto& head = *hero.child("Head")->get<Collider>();
    EXPECT_EQ(body.attachedBody(), hero.get<Rigidbody>());
    EXPECT_EQ(head.attachedBody(), hero.get<Rigidbody>());
    EXPECT_NEAR(body.bounds().min.x, 1.0f, 1e-5f);
    EXPECT_NEAR(body.bounds().max.x, 3.0f, 1e-5f);
    EXPECT_EQ(physics().overlapPoint({2.9f, 0.9f}), &body);
    EXPECT_EQ(physics().overlapPoint({3.1f, 0.0f}), nullptr);

    hero.get<Rigidbody>()->setVelocity({5.0f, 0.0f});
    steps(10);  // one unit
    EXPECT_EQ(physics().overlapPoint({3.9f, 0.0f}), &body) << "the child moves with the body";
    EXPECT_EQ(physics().overlapPoint({1.0f, 3.4f}), &head);

    hero.transform().setLocalScale(glm::vec3(-1.0f, 1.0f, 1.0f));  // mirrored
    hero.child("Head")->transform().setLocalScale(glm::vec3(3.0f, 1.0f, 1.0f));
    // Mirrored about the hero at x = 1, the box lies around -1 and spans -2 to 0. The head's
    // radius becomes 0.5 times 3, the larger of its scales, so its top is at 4.5: 4.4 is inside
    // and 4.6 outside.
    EXPECT_EQ(physics().overlapPoint({-1.9f, 0.0f}), &body) << "a mirror takes the child to the other side";
    EXPECT_EQ(physics().overlapPoint({1.0f, 4.4f}), &head) << "a circle grows by its larger scale";
    EXPECT_EQ(physics().overlapPoint({1.0f, 4.6f}), nullptr);
}

TEST_F(Queries, CollidersFindTheirBodyAsBodiesComeAndGo) {
    Object& hero = build(R"(<object name="Hero"><object name="Feet" at="1 0"><CircleCollider/></object></object>)");
    auto& feet = *hero.child("Feet")->get<Collider>();
    EXPECT_EQ(feet.attachedBody(), nullptr) << "a fixed body of its own";
    auto& body = hero.add<Rigidbody>();
    // The feet were built before the body was added, so the link has to be made when the body
    // appears, without waiting for a step.
    EXPECT_EQ(feet.attachedBody(), &body);
    body.setVelocity({0.0f, -5.0f});
    body.setGravityScale(0.0f);
    steps(10);
    EXPECT_EQ(physics().overlapPoint({1.0f, -1.0f}), &feet);
    body.setEnabled(false);
    EXPECT_EQ(feet.attachedBody(), nullptr);
    steps(10);
    EXPECT_EQ(physics().overlapPoint({1.0f, -1.0f}), &feet) << "it stays where the body left it";
    hero.child("Feet")->setParent(nullptr, true);
    body.setEnabled(true);
    EXPECT_EQ(feet.attachedBody(), nullptr) << "no longer below the body";
}

/// A component with a layer mask, as the game's ground probes have.
class Probe : public Component {
public:
    LayerMask whatIsGround;
    static void describe(Schema<Probe>& s) { s.field("whatIsGround", &Probe::whatIsGround); }
};

TEST_F(Queries, ContentNamesLayerMasksByLayer) {
    // The component and the layer are both made known first, since the content below names them.
    ComponentType::add<Probe>("Probe");
    Layers::define(12, "Platform");
    Object& o = build(R"(<object name="P"><Probe whatIsGround="Default, Platform"/></object>)");
    // Default is layer 0 and Platform layer 12, so the mask is 1 + 4096.
    EXPECT_EQ(o.get<Probe>()->whatIsGround.bits, (1u << 0) | (1u << 12));
    Object& all = build(R"(<object name="Q"><Probe whatIsGround="Everything"/></object>)");
    EXPECT_EQ(all.get<Probe>()->whatIsGround, LayerMask::everything());
    try {
        build(R"(<object name="R"><Probe whatIsGround="Default, Lava"/></object>)");
        // Reached only if build throws nothing; an exception of another type passes the catch
        // below and fails the test too.
        FAIL() << "an unknown layer is an error";
    } catch (const ContentError& e) {
        EXPECT_NE(std::string(e.what()).find("no layer \"Lava\""), std::string::npos) << e.what();
    }
}

}  // namespace zarn::test
