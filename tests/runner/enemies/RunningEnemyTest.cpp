/*
 * Checks the small creatures that flee from the hero: when they start, how they run, jump and pass
 * through platforms, how a bite kills them and what the bite leaves behind. A bite joins several
 * parts: the head's trigger, the motor's attack flag, the creature's own flags, the game manager's
 * meat count, an event, and pooled blood and label objects. The fixture supplies the ground,
 * gravity and pool, and listens to the event. The last test looks at the label by itself as it
 * fades and returns to the pool.
 */
#include "EnemiesFixture.h"
#include "core/ui/ObjectPool.h"
#include "core/ui/ObjectPoolExtensions.h"
#include "platform/physics/CircleCollider.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextRenderer.h"
#include "runner/enemies/EatEnemyScript.h"
#include "runner/enemies/EnemyRunnerController.h"

namespace zarn::test {

/// Small creatures on a long ground under real gravity, with the pool of a run: five other effects, the blood
/// burst sixth, and the label.
class RunningEnemies : public EnemiesFixture {
protected:
    void content() override {
        write("Fx/Other.xml", R"(<object name="Other"/>)");
        write("Fx/Blood.xml", R"(<object name="Blood"><ParticleSystem/></object>)");
        write("Fx/EatEnemyEffect.xml", R"(<object name="EatEnemyEffect"><EatEnemyScript/>
  <object name="Meat"><SpriteRenderer/></object><object name="Label"><TextRenderer text="+20"/></object>
</object>)");
    }
    // The base set-up comes first, because physics_ is used right after it.
    void SetUp() override {
        EnemiesFixture::SetUp();
        physics_->setGravity({0, -30});
        // Two labels are pooled because one test has two out at once.
        build(R"(<object name="ObjectPool"><ObjectPool><startupPools>
  <item size="1" prefab="Fx/Other"/><item size="1" prefab="Fx/Other"/><item size="1" prefab="Fx/Other"/>
  <item size="1" prefab="Fx/Other"/><item size="1" prefab="Fx/Other"/><item size="2" prefab="Fx/Blood"/>
  <item size="2" prefab="Fx/EatEnemyEffect"/>
</startupPools></ObjectPool></object>)");
        // Its top lies at y 0 and it reaches from -200 to 200. A creature laid at 0.3 with a
        // radius of 0.3 therefore starts just touching it.
        build(R"(<object name="Ground" layer="Ground" at="0 -0.5"><BoxCollider size="400 1"/></object>)");
        eaten_ = GameManagerScript::OnEatSmallVekk.subscribe([this] { ++eatenEvents_; });
    }
    void TearDown() override {
        // The event belongs to the class and outlives this fixture, while the handler holds
        // `this`, so it must be removed before the fixture goes.
        GameManagerScript::OnEatSmallVekk.unsubscribe(eaten_);
        EnemiesFixture::TearDown();
    }

    // `fields` is pasted into the controller's tag as further attributes. GroundCheck sits at the
    // lowest point of the circle, where the creature meets the ground.
    EnemyRunnerController& creature(float x, const std::string& fields = "") {
        return *build(R"(<object name="Runner" at=")" + std::to_string(x) + R"( 0.3 0">
  <Animator controller="Anim/Creature"/><Rigidbody fixedRotation="true"/><CircleCollider radius="0.3"/>
  <EnemyRunnerController whatIsGround="Ground" )" +
                      fields + R"(/>
  <object name="GroundCheck" at="0 -0.3"/>
</object>)")
                    .get<EnemyRunnerController>();
    }
    /// The hero's head trigger, `x` along from the hero (who stays at the origin).
    Object& head(float x) {
        Object& h =
            build(R"(<object name="Head" tag="HeroHead"><CircleCollider trigger="true" radius="0.5"/></object>)");
        // Made a child first and placed afterwards, so that `x` counts from the hero.
        h.setParent(hero_);
        h.transform().setLocalPosition(glm::vec3(x, 0.3f, 0));
        return h;
    }
    int labelsOut() { return CountSpawned(ObjectPool::findPrefabByName("EatEnemyEffect")); }
    int bloodOut() { return CountSpawned(ObjectPool::findPrefabByName("Blood")); }

    int eatenEvents_ = 0;
    Event<>::Id eaten_ = 0;
};

TEST_F(RunningEnemies, ACreatureWaitsUntilTheHeroIsWithinNineUnits) {
    // The distance must be less than 9: exactly 9 keeps waiting, 8.99 starts.
    for (const auto& [x, starts] : {std::pair{9.0f, false}, std::pair{8.99f, true}, std::pair{20.0f, false}}) {
        auto& c = creature(x);
        run(0.5);
        EXPECT_EQ(!c.isWait, starts) << x;
        if (starts) {
            run(0.5);
            EXPECT_GT(c.position().x, x + 3) << "it runs off to the right";
        } else {
            EXPECT_NEAR(c.position().x, x, 1e-3);
        }
        destroy(c.object());
        frames(1);
    }
}

TEST_F(RunningEnemies, ItsFirstRunStartsFromAFactorOfOnePointOneAndThenWobbles) {
    auto& c = creature(5);
    run(0.3);
    ASSERT_FALSE(c.isWait);
    EXPECT_TRUE(c.isStarting);
    EXPECT_GT(c.move, 1.0f);
    EXPECT_LE(c.move, 1.1f);
    // The factor is multiplied by 10, so a factor of 1.1 runs at 11.
    EXPECT_NEAR(c.object().get<Rigidbody>()->velocity().x, c.move * 10, 1e-3);
    // Together with the 0.3 s before, this passes the 2 s of the start phase.
    run(2);
    EXPECT_FALSE(c.isStarting) << "the start phase ends 2 s after the run began";
    EXPECT_TRUE(c.grounded());
    // Compared loosely, since the factor keeps changing while the animator's value may be a little
    // behind.
    EXPECT_NEAR(animatorOf(c.object()).getFloat("Speed"), std::abs(c.move), 0.1f);
    EXPECT_FALSE(animatorOf(c.object()).getBool("Death"));
}

TEST_F(RunningEnemies, ABiteNeedsTheAttackWindowAndComesOncePerLife) {
    auto& c = creature(20);  // waiting: the hero is far behind, only its head is over the creature
    Object& h = head(20);
    const int meat = manager_->heroGameState.levelMeatsCollected;
    run(0.5);
    EXPECT_FALSE(c.bloodSpawned) << "a head without the attack window does nothing";
    EXPECT_EQ(labelsOut(), 0);

    // The head does not enter again here, so the creature must keep checking while it is inside
    // and not only on entry.
    motor().isAttack = true;  // the hero bites while its head is still inside
    run(0.1);
    EXPECT_TRUE(c.bloodSpawned);
    EXPECT_TRUE(c.isKnocked);
    EXPECT_TRUE(animatorOf(c.object()).getBool("Death"));
    EXPECT_EQ(manager_->heroGameState.levelMeatsCollected, meat + 20);
    EXPECT_EQ(labelsOut(), 1);
    EXPECT_EQ(bloodOut(), 1);
    EXPECT_EQ(eatenEvents_, 1);
    Object* blood = nullptr;
    // The burst is looked for among the camera's children, by the start of its name.
    for (const auto& child : camera_->children())
        if (child->name().starts_with("Blood")) blood = child.get();
    ASSERT_NE(blood, nullptr) << "the blood moves with the view";
    EXPECT_EQ(blood->get<ParticleSystem>()->sortingLayer.name(), "Foreground");
    EXPECT_EQ(blood->get<ParticleSystem>()->order, 1000);

    // Out and in again, and long after: still one bite.
    h.setActive(false);
    frames(2);
    h.setActive(true);
    // Long enough for the knocked state to give way to the dead one, which the two flags below
    // tell apart.
    run(2);
    EXPECT_EQ(manager_->heroGameState.levelMeatsCollected, meat + 20);
    EXPECT_EQ(eatenEvents_, 1);
    EXPECT_TRUE(c.isDead);
    EXPECT_FALSE(c.isKnocked);

    // Reused from the pool: a new life, bitten again.
    c.object().setActive(false);
    c.object().setActive(true);
    EXPECT_FALSE(c.isDead);
    // The head is still over the creature and the attack flag was never cleared, so the new life
    // is bitten at once.
    run(0.2);
    EXPECT_EQ(manager_->heroGameState.levelMeatsCollected, meat + 40);
    EXPECT_EQ(eatenEvents_, 2);
    // The first label is still out: about 2.3 s have passed since its bite, and it goes back after
    // 2.7 s.
    EXPECT_EQ(labelsOut(), 2) << "a fresh label for each bite";
}

TEST_F(RunningEnemies, AKnockedCreatureHoldsItsRunUnlessHitSlowThenStops) {
    for (const bool hitSlow : {false, true}) {
        auto& c = creature(5);
        // Past the 2 s start phase, so the factor held or eased below is that of the normal run.
        run(3);
        ASSERT_FALSE(c.isStarting);
        // Set before the hit, so that the flag already stands when the knock begins.
        if (hitSlow) c.SetIsHitSlow();
        const float before = c.move;
        c.GetHit();
        run(1.0);
        EXPECT_TRUE(c.isKnocked);
        if (hitSlow)
            EXPECT_NEAR(c.move, 0.4f, 0.05f) << "eased to 0.4";
        else
            EXPECT_FLOAT_EQ(c.move, before) << "held";
        // The knock is still on after 1.0 s and over after 1.4 s, so death comes in between. It
        // also clears the slow flag.
        run(0.4);
        EXPECT_TRUE(c.isDead);
        EXPECT_FALSE(c.isHitSlow);
        const float held = c.move;
        run(0.5);
        EXPECT_FLOAT_EQ(c.move, held) << "a dead creature is no longer moved by itself";
        destroy(c.object());
        frames(1);
    }
}

TEST_F(RunningEnemies, JumpTriggersHalfASecondApartAtLeast_AndNoneWhenKnocked) {
    struct Case {
        double second;  // when the second trigger comes, after the first
        bool knocked;
        int jumps;
    };
    // The second trigger comes one frame after the time given: 0.4 s is still inside the half
    // second, 0.6 s is beyond it. A knocked creature ignores both.
    for (const Case k : {Case{0.4, false, 1}, Case{0.6, false, 2}, Case{0.0, true, 0}}) {
        auto& c = creature(30, R"(jumpForce="3")");  // waiting in place: the hero is far
        run(0.3);
        if (k.knocked) c.Hit();
        Object& jump = build(
            R"(<object name="Jump" tag="JumpTrigger" at="30 0.3"><BoxCollider trigger="true" size="2 2"/></object>)");
        int jumps = 0;
        float last = c.lastJump;
        // Sees a jump as a change of lastJump, so it counts one at most per call and must be
        // called after each trigger.
        auto count = [&] {
            if (c.lastJump != last) ++jumps;
            last = c.lastJump;
        };
        run(k.second > 0 ? k.second : 0.3);
        count();
        // Off for a frame and on again, so that the creature enters the trigger a second time.
        jump.setActive(false);
        frames(1);
        jump.setActive(true);
        run(0.3);
        count();
        EXPECT_EQ(jumps, k.jumps) << k.second << (k.knocked ? " knocked" : "");
        destroy(jump);
        destroy(c.object());
        frames(1);
    }
}

TEST_F(RunningEnemies, ItsFloorGivesWayWhileItRisesThroughAPlatformAndHoldsWhenItFallsFast) {
    struct Case {
        float x;   // 0 stands on the ground, 50 is over a gap
        float vy;  // its vertical speed, held for the step
        bool floor;
    };
    // Without gravity the vertical speed set below lasts through the physics step.
    physics_->setGravity({0, 0});
    build(R"(<object name="Gap" at="50 -20"/>)");
    // On the ground the floor holds at a rising speed of 4 and gives way at 6. In the air it is
    // off while falling at 3 and back on at 11.
    for (const Case c :
         {Case{0, 0, true}, Case{0, 4, true}, Case{0, 6, false}, Case{50, -3, false}, Case{50, -11, true}}) {
        // Far from the hero it waits; its wide ground probe still finds the ground as it starts to rise.
        auto& e = creature(c.x + 40, R"(maxSpeed="0" groundedRadius="0.5")");
        // Raised to 5, the creature is out of reach of its ground probe, whose radius is 0.5.
        if (c.x > 0) e.transform().setPosition(glm::vec3(c.x + 40, 5, 0));
        frames(2);
        auto* body = e.object().get<Rigidbody>();
        body->setVelocity({0, c.vy});
        frames(2);  // at least one physics step
        // The circle collider is the floor itself: it is switched off while the creature passes
        // through, and oneWayPlatform is its opposite.
        EXPECT_EQ(e.object().get<CircleCollider>()->enabled(), c.floor) << c.x << " " << c.vy;
        EXPECT_EQ(e.oneWayPlatform, !c.floor) << c.x << " " << c.vy;
        destroy(e.object());
        frames(1);
    }
}

TEST_F(RunningEnemies, TheLabelFadesInStepsOfSixHundredthsAndGoesBack) {
    Object& label = Spawn(ObjectPool::findPrefabByName("EatEnemyEffect"), glm::vec3(0));
    auto* text = label.getInChildren<TextRenderer>();
    auto* meat = label.getInChildren<SpriteRenderer>();
    const double began = now();
    // Step 16 leaves 1 - 0.96 = 0.04, and step 17 would give -0.02, so the expected value stops at
    // 0.
    for (int step = 1; step <= 17; ++step) {
        // Runs to a time counted from the start, so errors do not add up. The extra 0.05 s reads
        // halfway between two steps, where a frame more or less makes no difference.
        run(began + 0.1 * step + 0.05 - now());
        const float alpha = std::max(0.0f, 1 - 0.06f * step);
        EXPECT_NEAR(meat->color.a, alpha, 1e-4) << step;
        EXPECT_NEAR(text->color.a, alpha, 1e-4) << step;
    }
    // The fade changes only the alpha; the text keeps its colour.
    EXPECT_NEAR(text->color.r, 116 / 255.0f, 1e-4);
    EXPECT_NEAR(text->color.b, 58 / 255.0f, 1e-4);
    run(began + 2.65 - now());
    EXPECT_TRUE(label.activeSelf());
    run(0.1);
    EXPECT_FALSE(label.activeSelf()) << "back in the pool 2.7 s after it came";
    EXPECT_EQ(labelsOut(), 0);
}

}  // namespace zarn::test
