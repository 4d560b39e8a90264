/*
 * Checks which contact hooks fire, in what order and with what data, including when a hook changes
 * the world it is called from. ContactLog components write "label:hook:other@step" lines to a
 * shared journal and keep the collision records; the tests build a scene, run steps, then read
 * both. Trigger contacts appear as enter, stay and exit, solid ones as hit, touch and part. The
 * journal outlives a single scene, so tests that loop over cases clear it and destroy their
 * objects before the next case.
 */
#include <algorithm>
#include <functional>

#include "PhysicsFixture.h"

namespace zarn::test {

class Contacts : public PhysicsFixture {
protected:
    /// Checks that a side heard one enter, a stay in every step after it while it lasted, and one exit.
    static void expectEnterStaysExit(const std::vector<std::string>& lines, const std::string& side,
                                     const std::string& other) {
        // The shortest full story is an enter, one stay and an exit. The check also guards front()
        // and back() against an empty list; on failure it leaves this helper, while the calling
        // test goes on.
        ASSERT_GE(lines.size(), 3u) << side;
        // Takes the number after the '@', so "m:stay:Target@12" gives 12.
        auto stepOf = [](const std::string& line) { return std::stoi(line.substr(line.find('@') + 1)); };
        const std::string prefix = side + ":";
        EXPECT_TRUE(lines.front().starts_with(prefix + "enter:" + other + "@")) << lines.front();
        EXPECT_TRUE(lines.back().starts_with(prefix + "exit:" + other + "@")) << lines.back();
        // Covers what lies between the first and last line. Each stay must come one step after the
        // line before it, so a skipped step and a doubled stay both fail. Step numbers are
        // compared with each other, never with a fixed start, because the counter runs on from
        // case to case.
        for (size_t i = 1; i + 1 < lines.size(); ++i) {
            EXPECT_TRUE(lines[i].starts_with(prefix + "stay:" + other + "@")) << lines[i];
            EXPECT_EQ(stepOf(lines[i]), stepOf(lines[i - 1]) + 1) << "a stay every step: " << lines[i];
        }
    }
};

TEST_F(Contacts, TriggersReportWhateverTheBodyTypesAndOnlyWhereLayersMeet) {
    struct Case {
        const char* name;
        const char* mover;   ///< Components of the trigger that moves through the target.
        const char* target;  ///< Components of the target, at the origin.
        bool meet = true;
    };
    // The cases vary which side is the trigger: the mover in most, the target in the third, both
    // in the fourth. Where neither side has a Rigidbody, the contact still has to be reported.
    const Case cases[] = {
        {"dynamic through static", R"(<Rigidbody gravityScale="0"/><BoxCollider trigger="true"/>)", "<BoxCollider/>"},
        {"kinematic through static", R"(<Rigidbody bodyType="Kinematic"/><BoxCollider trigger="true"/>)",
         "<BoxCollider/>"},
        {"kinematic through a static trigger", R"(<Rigidbody bodyType="Kinematic"/><CircleCollider/>)",
         R"(<Rigidbody bodyType="Static"/><BoxCollider trigger="true"/>)"},
        {"static through static, both triggers", R"(<CircleCollider trigger="true"/>)",
         R"(<BoxCollider trigger="true"/>)"},
        {"dynamic through static, layers apart", R"(<Rigidbody gravityScale="0"/><BoxCollider trigger="true"/>)",
         "<BoxCollider/>", false},
        {"static through static, layers apart", R"(<CircleCollider trigger="true"/>)", "<BoxCollider/>", false},
    };
    // The scene text below refers to the layers by name, so the names have to be defined before
    // anything is built.
    Layers::define(8, "Hero");
    Layers::define(9, "Hazard");
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        journal().clear();
        // Set anew in each case, since the physics world is shared by the loop and would keep the
        // setting of the case before.
        physics().setLayersMeet(8, 9, c.meet);
        Object& mover = build(
            fmt::format(R"(<object name="Mover" at="-3 0" layer="Hero">{}<ContactLog label="m"/></object>)", c.mover));
        Object& target =
            build(fmt::format(R"(<object name="Target" layer="Hazard">{}<ContactLog label="t"/></object>)", c.target));
        // 0.1 units a step, by velocity where the mover has a body and by its transform where it has none.
        if (auto* body = mover.get<Rigidbody>()) body->setVelocity({5.0f, 0.0f});
        // 60 steps of 0.1 carry the mover from x = -3 to 3, so it starts clear of the target,
        // passes through it and ends clear on the other side, which is what makes the exit come.
        for (int i = 0; i < 60; ++i) {
            steps(1);
            if (!mover.get<Rigidbody>())
                mover.transform().setPosition(mover.transform().position() + glm::vec3(0.1f, 0, 0));
        }
        if (c.meet) {
            expectEnterStaysExit(heard("m"), "m", "Target");
            expectEnterStaysExit(heard("t"), "t", "Mover");
            EXPECT_GE(heard("m").size(), 15u) << "about 20 steps of overlap";
        } else {
            // The whole journal is compared, so neither side may have heard anything.
            EXPECT_EQ(journal(), std::vector<std::string>{});
        }
        destroy(mover);
        destroy(target);
        frames(1);
    }
}

// The ground's top is at y = 0.5 and the ball's radius is 0.5, so it falls 2 units from y = 3 and
// comes to rest at y = 1. It lands after about 0.64 s at roughly 6.3 units/s, and the 60 steps
// (1.2 s) leave time to rest on the ground.
TEST_F(Contacts, ACollisionReportsPointsNormalAndVelocityToBothSides) {
    Object& ball = build(R"(<object name="Ball" at="0 3"><Rigidbody/><CircleCollider radius="0.5"/>
                              <ContactLog label="ball"/></object>)");
    Object& ground = build(R"(<object name="Ground"><BoxCollider size="10 1"/><ContactLog label="ground"/></object>)");
    steps(60);
    auto lines = heard("ball");
    ASSERT_FALSE(lines.empty());
    EXPECT_TRUE(lines.front().starts_with("ball:hit:Ground@"));
    EXPECT_TRUE(lines.back().starts_with("ball:touch:Ground@")) << "resting on the ground, every step";

    // The reference points into the log's vector, which grows with each collision heard, so no
    // further step may run while it is in use.
    const Collision& hit = ball.get<ContactLog>()->collisions.front();
    EXPECT_EQ(hit.object, &ground);
    EXPECT_EQ(hit.collider, ground.get<Collider>());
    EXPECT_EQ(hit.ownCollider, ball.get<Collider>());
    // The ground has a collider but no Rigidbody, so there is no body to report.
    EXPECT_EQ(hit.rigidbody, nullptr);
    ASSERT_EQ(hit.points.size(), 1u);
    EXPECT_NEAR(hit.points[0].x, 0.0f, 1e-3f);
    EXPECT_NEAR(hit.points[0].y, 0.5f, 0.05f) << "on the ground's top";
    EXPECT_NEAR(hit.normal.y, 1.0f, 1e-4f) << "from the ground towards the ball";
    EXPECT_GT(hit.relativeVelocity.y, 5.0f) << "the ground's velocity minus the falling ball's";

    // The same contact from the other side: object and body are now the ball's, and the normal and
    // relative velocity change sign.
    const Collision& seen = ground.get<ContactLog>()->collisions.front();
    EXPECT_EQ(seen.object, &ball);
    EXPECT_EQ(seen.rigidbody, ball.get<Rigidbody>());
    EXPECT_NEAR(seen.normal.y, -1.0f, 1e-4f);
    EXPECT_FLOAT_EQ(seen.relativeVelocity.y, -hit.relativeVelocity.y);
    EXPECT_NEAR(ball.get<Rigidbody>()->position().y, 1.0f, 0.05f) << "the ball rests on the ground";
}

TEST_F(Contacts, TheBodysObjectHearsItsChildrensCollidersAfterTheColliderOwnObject) {
    Object& hero = build(R"(<object name="Hero" at="-2 0"><Rigidbody gravityScale="0"/><ContactLog label="root"/>
                              <object name="Feet"><CircleCollider trigger="true"/><ContactLog label="feet"/></object>
                            </object>)");
    build(R"(<object name="Swamp"><BoxCollider trigger="true"/></object>)");
    EXPECT_EQ(hero.child("Feet")->get<Collider>()->attachedBody(), hero.get<Rigidbody>());
    // The hero starts outside the swamp and is put into it, so the contact begins in the steps
    // that follow.
    hero.transform().setPosition(glm::vec3(0.0f));
    steps(3);
    ASSERT_GE(journal().size(), 4u);
    // Cuts off the step number, so that the order of the lines is compared but not when they were
    // written.
    auto hook = [](const std::string& line) { return line.substr(0, line.find('@')); };
    EXPECT_EQ(hook(journal()[0]), "feet:enter:Swamp");
    EXPECT_EQ(hook(journal()[1]), "root:enter:Swamp");
    EXPECT_EQ(hook(journal()[2]), "feet:stay:Swamp");
    EXPECT_EQ(hook(journal()[3]), "root:stay:Swamp");
}

/// Does something to the world when its object's trigger first meets another.
class Meddler : public ContactLog {
public:
    static void describe(Schema<Meddler>& s) { s.field("label", &Meddler::label); }
    // Both actions work once: the hook empties the member before calling it, so later contacts are
    // merely logged.
    std::function<void(Collider& own, Collider& other)> act;
    std::function<void(const Collision&)> actOnHit;

private:
    void onTriggerEnter(Collider& other) override {
        // Logging comes first because the action may destroy the other object, whose name the log
        // line needs.
        ContactLog::onTriggerEnter(other);
        // std::exchange moves the action into a local variable, so the function being run does not
        // depend on the member, whatever it does to the component.
        if (auto once = std::exchange(act, nullptr)) once(*object().get<Collider>(), other);
    }
    void onCollisionEnter(const Collision& c) override {
        ContactLog::onCollisionEnter(c);
        if (auto once = std::exchange(actOnHit, nullptr)) once(c);
    }
};

// The hero's trigger overlaps two solid objects at once, and the first to meet it sets off the
// case's action in the middle of the hook. One pair is thus changed while another is live or still
// waiting for its enter.
TEST_F(Contacts, CollidersChangedInAContactAreSafeAndGiveExits) {
    // The fixture does not register this type, and the scene text can name it only once it is
    // registered.
    ComponentType::add<Meddler>("Meddler");
    struct Case {
        const char* name;
        std::function<void(Collider& own, Collider& other)> act;
        bool endsEveryPair;  ///< The hero's own collider is out, so every pair of it ends; else the one acted on.
    };
    const Case cases[] = {
        {"own collider switched off", [](Collider& own, Collider&) { own.setEnabled(false); }, true},
        {"own collider made solid", [](Collider& own, Collider&) { own.setTrigger(false); }, true},
        {"other collider switched off", [](Collider&, Collider& other) { other.setEnabled(false); }, false},
        {"other object deactivated", [](Collider&, Collider& other) { other.object().setActive(false); }, false},
        {"other object destroyed", [](Collider&, Collider& other) { destroy(other.object()); }, false},
        {"other collider destroyed", [](Collider&, Collider& other) { destroy(other); }, false},
        {"other object moved away",
         [](Collider&, Collider& other) { other.object().transform().setPosition(glm::vec3(50, 0, 0)); }, false},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        journal().clear();
        Object& hero = build(R"(<object name="Hero"><Rigidbody gravityScale="0"/><BoxCollider trigger="true"/>
                                  <Meddler label="hero"/></object>)");
        // Held as Ref rather than as plain references, because some of the actions destroy one of
        // these objects before the case is over.
        Ref<Object> thorns =
            build(R"(<object name="Thorns"><BoxCollider/><ContactLog label="thorns"/></object>)").self();
        Ref<Object> bush =
            build(R"(<object name="Bush" at="0.2 0"><BoxCollider/><ContactLog label="bush"/></object>)").self();
        std::string actedOn;
        hero.get<Meddler>()->act = [&](Collider& own, Collider& other) {
            // The test does not assume which of the two meets the hero first, so it notes the
            // name, and does so before the action can destroy the object.
            actedOn = other.object().name();
            c.act(own, other);
        };
        steps(5);
        ASSERT_FALSE(actedOn.empty());
        // Whatever happened, every pair heard at most one enter, at most one exit after it, and nothing after that.
        for (const char* side : {"hero", "thorns", "bush"}) {
            // All nine combinations are tried, including a side with itself; those that never meet
            // count zero and pass the limits.
            for (const char* other : {"Hero", "Thorns", "Bush"}) {
                int enters = 0, exits = 0, afterExit = 0;
                for (auto& line : heard(side)) {
                    // The ':' and '@' around the name make it match as a whole.
                    if (line.find(std::string(":") + other + "@") == std::string::npos) continue;
                    const bool triggerHook = line.find(":enter:") != std::string::npos ||
                                             line.find(":stay:") != std::string::npos ||
                                             line.find(":exit:") != std::string::npos;
                    if (!triggerHook) continue;  // a collider made solid goes on colliding
                    // Stands before exits is raised, so the exit itself is not counted, but a
                    // second one would be.
                    if (exits > 0) ++afterExit;
                    enters += line.find(":enter:") != std::string::npos;
                    exits += line.find(":exit:") != std::string::npos;
                }
                SCOPED_TRACE(std::string(side) + " with " + other);
                EXPECT_LE(enters, 1);
                EXPECT_LE(exits, enters);
                EXPECT_EQ(afterExit, 0);
                // An exit is owed only where an enter was heard: if the hero's collider goes out
                // in its first enter, the second pair may never get one. With "other collider
                // switched off" acting on Thorns, the hero must hear one exit from Thorns, while
                // Bush may go on staying.
                if (std::string(side) == "hero" && enters == 1 && (c.endsEveryPair || actedOn == other)) {
                    EXPECT_EQ(exits, 1) << "the pair that was changed ends";
                }
            }
        }
        for (const Ref<Object>& o : {hero.self(), thorns, bush}) destroy(o);
        frames(1);
    }
}

TEST_F(Contacts, DestroyingTheOtherObjectInOnCollisionEnterGivesAnExit) {
    ComponentType::add<Meddler>("Meddler");
    Object& ball =
        build(R"(<object name="Ball" at="0 2"><Rigidbody/><CircleCollider/><Meddler label="ball"/></object>)");
    Ref<Object> stone = build(R"(<object name="Stone"><BoxCollider/><ContactLog label="stone"/></object>)").self();
    // The stone is destroyed inside the hook that reports it, yet the log must still get a "part"
    // line with the stone's name, so the exit has to reach the ball while that name can be read.
    ball.get<Meddler>()->actOnHit = [](const Collision& c) { destroy(*c.object); };
    steps(60);
    EXPECT_FALSE(stone.alive());
    auto lines = heard("ball");
    ASSERT_GE(lines.size(), 2u);
    EXPECT_TRUE(lines.front().starts_with("ball:hit:Stone@"));
    EXPECT_TRUE(lines.back().starts_with("ball:part:Stone@"));
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](auto& l) { return l.find(":part:") != std::string::npos; }),
              1);
    // The record of the exit carries no points.
    EXPECT_TRUE(ball.get<Meddler>()->collisions.back().points.empty());
    EXPECT_LT(ball.get<Rigidbody>()->position().y, -0.5f) << "nothing holds the ball any more";
}

// The box, the trigger Sense and the solid Head all overlap, but they belong to the one body of
// Hero, so neither trigger nor collision hooks may fire between them.
TEST_F(Contacts, ABodyAndItsOwnCollidersNeverMeet) {
    build(R"(<object name="Hero"><Rigidbody gravityScale="0"/><BoxCollider/><ContactLog label="hero"/>
               <object name="Sense"><CircleCollider trigger="true"/></object>
               <object name="Head" at="0 0.3"><CircleCollider/></object></object>)");
    steps(5);
    EXPECT_EQ(journal(), std::vector<std::string>{});
}

}  // namespace zarn::test
