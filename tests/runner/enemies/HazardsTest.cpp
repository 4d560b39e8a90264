/*
 * Checks four runner hazards (geyser, rolling stone, wasp nest and bone tunnel) against a
 * simulated clock. Each test builds its object from markup or spawns it from a pool, steps the
 * world frame by frame and compares activity, speed, position or the hero's life points with
 * expected values. The camera, the hero's state and the pools are shared within a test, so loops
 * put them back and destroy or recycle their object before the next round. Several limits are
 * probed just inside and exactly on the boundary, such as 19.9 and 20.
 */
#include <set>

#include "EnemiesFixture.h"
#include "core/ui/ObjectPool.h"
#include "core/ui/ObjectPoolExtensions.h"
#include "platform/render/ParticleSystem.h"
#include "runner/enemies/BoneTunnelScript.h"
#include "runner/enemies/GeiserScript.h"
#include "runner/enemies/StoneScript.h"
#include "runner/enemies/Wasps.h"

namespace zarn::test {

class Hazards : public EnemiesFixture {
protected:
    // The stone names its burst by path, while the pools are later searched by object name
    // ("Stone", "Burst"), so both spellings have to match these files.
    void content() override {
        // The burst does not play by itself, so a playing burst proves that something started it
        // after the spawn.
        write("Fx/Burst.xml", R"(<object name="Burst"><ParticleSystem playOnAwake="false"/></object>)");
        // The order of SpritesColors matters: stoneVersion 0, 1 and 2 index the same red, green
        // and blue in the test's own table.
        write("Hz/Stone.xml", R"(<object name="Stone" tag="Stone"><Rigidbody gravityScale="0"/>
  <CircleCollider radius="0.5"/><SpriteRenderer/>
  <StoneScript StoneExplosion="Fx/Burst" SpritesColors="#ff0000, #00ff00, #0000ff"/></object>)");
    }

    // Builds a geyser whose script is given its two children by name. `spray` becomes the particle
    // system's duration, which the cycling test expects to see again as the time the hit box stays
    // open. The caller destroys the object.
    GeiserScript& geiser(float x, bool tutorial, float spray = 2) {
        return *build(R"(<object name="Geiser" at=")" + std::to_string(x) + R"( 0 0">
  <GeiserScript colider="HitBox" ParticleSystem="Spray" isTutorial=")" +
                      (tutorial ? "true" : "false") + R"("/>
  <object name="Spray"><ParticleSystem duration=")" +
                      std::to_string(spray) + R"("/></object>
  <object name="HitBox" tag="Geiser"><BoxCollider trigger="true"/></object>
</object>)")
                    .get<GeiserScript>();
    }

    /// When the spray and the hit box showed and hid over `seconds`, from now: "spray+", "box+", "box-", "spray-".
    std::vector<std::pair<std::string, double>> watch(GeiserScript& g, double seconds) {
        // Works by comparing each frame with the one before, so a time can be up to a frame late,
        // and a part that is already on at the call is first reported when it hides. When both
        // change in the same frame the spray is listed first.
        std::vector<std::pair<std::string, double>> seen;
        Object& spray = *g.object().child("Spray");
        Object& box = *g.object().child("HitBox");
        bool sprayOn = spray.activeSelf(), boxOn = box.activeSelf();
        const double began = now();
        while (now() - began < seconds) {
            frames(1);
            if (spray.activeSelf() != sprayOn)
                seen.emplace_back(spray.activeSelf() ? "spray+" : "spray-", now() - began);
            if (box.activeSelf() != boxOn) seen.emplace_back(box.activeSelf() ? "box+" : "box-", now() - began);
            sprayOn = spray.activeSelf();
            boxOn = box.activeSelf();
        }
        return seen;
    }
    static void expectTimeline(const std::vector<std::pair<std::string, double>>& seen,
                               const std::vector<std::pair<std::string, double>>& expected, const std::string& what) {
        // A length mismatch ends the helper here, before expected[i] could be read past its end.
        // It also catches extra eruptions. As a fatal check inside a helper, it leaves only the
        // helper and the calling test goes on.
        ASSERT_EQ(seen.size(), expected.size()) << what;
        for (size_t i = 0; i < seen.size(); ++i) {
            EXPECT_EQ(seen[i].first, expected[i].first) << what << " #" << i;
            // 0.04 s allows for a little over two frames at 60 a second.
            EXPECT_NEAR(seen[i].second, expected[i].second, 0.04) << what << " " << expected[i].first;
        }
    }
};

TEST_F(Hazards, ATutorialGeyserStartsByTheCameraAndErupts_OnceEachTimeItIsArmed) {
    struct Case {
        float x;
        double start;  // when the camera test lets it start
    };
    // At 19.9 the test made on enabling passes at once. At 20.0 it fails, because the distance
    // must be under 20, and the next try comes 0.5 s later.
    for (const Case c : {Case{19.9f, 0.0}, Case{20.0f, 0.5}}) {
        auto& g = geiser(c.x, true);
        EXPECT_FALSE(g.object().child("Spray")->activeSelf());
        EXPECT_FALSE(g.object().child("HitBox")->activeSelf());
        // Ends between the two camera tests at 0 and 0.5 s, and before the nearer geyser's spray
        // at 0.3 s, so watch() still sees every change.
        run(0.25);
        camera_->transform().setPosition(glm::vec3(0.2f, 0, -10));  // now within 20 for both
        // Shifts the start into the watch's own time, which begins 0.25 s after the build. For
        // 19.9 that gives -0.25 and the spray at 0.05; for 20.0 it gives 0.25 and the spray at
        // 0.55.
        const double s = c.start - 0.25;
        // The box opens 0.5 s after the spray, stays 2 s and closes 0.5 s before the spray ends.
        // Six seconds leave room for a second eruption, which the length check would reject.
        expectTimeline(watch(g, 6), {{"spray+", s + 0.3}, {"box+", s + 0.8}, {"box-", s + 2.8}, {"spray-", s + 3.3}},
                       "geyser at " + std::to_string(c.x));
        // Enabling again arms it anew. The camera is already near, so the times now count from
        // zero with no wait.
        g.setEnabled(false);
        g.setEnabled(true);
        expectTimeline(watch(g, 6), {{"spray+", 0.3}, {"box+", 0.8}, {"box-", 2.8}, {"spray-", 3.3}}, "re-armed");
        // Without this the geyser at 20.0 would find the camera in range at its first test.
        camera_->transform().setPosition(glm::vec3(0, 0, -10));
        destroy(g.object());
        frames(1);
    }
}

// The pauses are random, so only bounds are checked. One cycle is 1.5 s plus the spray's duration
// plus a pause of 0.3 to 1.0 s: 2.8 to 3.5 s for a spray of 1, and 3.8 to 4.5 s for a spray of 2.
TEST_F(Hazards, AGeyserCyclesWithARandomPauseAndHurtsForItsSprayDuration) {
    for (float spray : {1.0f, 2.0f}) {
        auto& g = geiser(5, false, spray);
        // Even the slowest case shows its third spray by 1.0 + 2 * 4.5 = 10 s, so 20 s is ample.
        const auto seen = watch(g, 20);
        std::vector<double> shows, boxes;
        for (size_t i = 0; i < seen.size(); ++i) {
            if (seen[i].first == "spray+") shows.push_back(seen[i].second);
            // Takes the next entry as the closing one, which holds because the spray does not
            // change while the box is open. A box still open when the watch ends has no next entry
            // and is left out.
            if (seen[i].first == "box+" && i + 1 < seen.size()) boxes.push_back(seen[i + 1].second - seen[i].second);
        }
        ASSERT_GE(shows.size(), 3u) << spray;
        EXPECT_GE(shows[0], 0.3 - 0.02);
        EXPECT_LE(shows[0], 1.0 + 0.04);
        for (size_t i = 1; i < shows.size(); ++i) {
            const double cycle = shows[i] - shows[i - 1];
            EXPECT_GE(cycle, 1.5 + spray + 0.3 - 0.04) << spray;
            EXPECT_LE(cycle, 1.5 + spray + 1.0 + 0.04) << spray;
        }
        for (double shown : boxes) EXPECT_NEAR(shown, spray, 0.04);
        destroy(g.object());
        frames(1);
    }
}

TEST_F(Hazards, AStoneRestsUntilTheCameraIsWithin22ThenRollsAndSpins) {
    // A pool of one makes every spawn below reuse the same stone, so speed left over from an
    // earlier life would show.
    CreatePool(world().assets().requireTemplate("Hz/Stone").self(), 1);
    // The last one comes back from the pool after rolling: it rests again until the camera comes.
    for (const auto& [x, rolls] : {std::pair{22.0f, false}, std::pair{21.9f, true}, std::pair{22.0f, false}}) {
        Object& stone = Spawn(ObjectPool::findPrefabByName("Stone"), glm::vec3(x, 0.5f, 0));
        auto* body = stone.get<Rigidbody>();
        run(0.05);
        EXPECT_FLOAT_EQ(body->velocity().x, 0) << "the first test is 0.1 s after enabling";
        // By now 0.55 s have passed since the spawn, well after the first test at 0.1 s. At 60 a
        // frame the spin needs only 8 frames to reach 480.
        run(0.5);
        EXPECT_EQ(body->velocity().x < -1, rolls) << x;
        EXPECT_EQ(body->angularVelocity() > 400, rolls) << x;
        if (rolls) {
            // Stopping the spin by hand shows that the script rebuilds it. Thirty frames of 60
            // would add up to 1800, so the 480 below proves that there is a ceiling.
            body->setAngularVelocity(0);
            frames(1);
            EXPECT_NEAR(body->angularVelocity(), 60, 1) << "the spin comes back by 60 a frame";
            run(0.5);
            EXPECT_NEAR(body->angularVelocity(), 480, 1);
        }
        Recycle(stone.self());
        frames(1);
    }
}

// Only the first three lives explode; the others just collect looks. If the three looks are drawn
// evenly, the chance that 30 lives miss one is about 1 in 60,000.
TEST_F(Hazards, AStoneTakesALookPerLifeAndBurstsInItsColour) {
    CreatePool(world().assets().requireTemplate("Hz/Stone").self(), 1);
    CreatePool(world().assets().requireTemplate("Fx/Burst").self(), 1);
    const Ref<Object> stoneTemplate = ObjectPool::findPrefabByName("Stone");
    const Ref<Object> burstTemplate = ObjectPool::findPrefabByName("Burst");
    const Color colours[] = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}};
    std::set<int> looks;
    for (int life = 0; life < 30; ++life) {
        Object& stone = Spawn(stoneTemplate, glm::vec3(3, 2, 0));
        auto& script = *stone.get<StoneScript>();
        looks.insert(script.stoneVersion);
        if (life > 2) {
            // Explode() gives the stone back itself, so the lives that skip it must do so here, or
            // the pool of one would have none left to reuse.
            Recycle(stone.self());
            continue;
        }
        script.Explode();
        EXPECT_FALSE(stone.activeSelf()) << "the stone goes back to the pool";
        EXPECT_EQ(CountSpawned(stoneTemplate), 0);
        std::vector<Ref<Object>> bursts = GetSpawned(burstTemplate);
        ASSERT_EQ(bursts.size(), 1u);
        auto* particles = bursts[0]->get<ParticleSystem>();
        // Green and blue are enough to tell the three apart: red is 0 and 0, green 1 and 0, blue 0
        // and 1. The script can still be read, since the stone is only inactive in its pool.
        EXPECT_EQ(particles->startColor.g, colours[script.stoneVersion].g);
        EXPECT_EQ(particles->startColor.b, colours[script.stoneVersion].b);
        EXPECT_TRUE(particles->isPlaying());
        EXPECT_EQ(bursts[0]->transform().position(), glm::vec3(3, 2, 0));
        EXPECT_EQ(manager_->stoneNumber, 0) << "no stone count below none";
        // Given back by hand so that the next life again finds exactly one burst out.
        Recycle(bursts[0]);
    }
    EXPECT_EQ(looks, (std::set<int>{0, 1, 2}));
}

TEST_F(Hazards, TheSwarmChasesWhatEnteredAndStingsOnceAfterNearlyASecond) {
    Object& nest = build(R"(<object name="WaspNest" at="5 2 0"><CircleCollider trigger="true" radius="1"/><Wasps/>
  <object name="Swarm"><ParticleSystem/></object></object>)");
    // It carries no tag and is not the hero, yet its entry sets off the swarm and the life is lost
    // from lifePoints(). It starts well outside the nest's radius of 1.
    Object& intruder = build(
        R"(<object name="Intruder" at="-5 0 0"><Rigidbody bodyType="Kinematic"/><CircleCollider radius="0.3"/></object>)");
    Object& swarm = *nest.child("Swarm");
    frames(2);
    EXPECT_FALSE(swarm.activeSelf());
    // Half a unit below the nest's centre, so inside its trigger.
    intruder.transform().setPosition(glm::vec3(5, 1.5f, 0));
    const double entered = now();
    frames(2);
    EXPECT_TRUE(swarm.activeSelf());
    // Moved away right after the entry, so the nest has to travel to follow it.
    intruder.transform().setPosition(glm::vec3(8, 0, 0));
    double stung = -1;
    // Runs on past the sting at 0.95 s, so a quick second one would show in the count below.
    while (now() - entered < 1.5) {
        frames(1);
        if (stung < 0 && lifePoints() < 10) stung = now() - entered;
    }
    EXPECT_NEAR(stung, 0.95, 0.05) << "the hero is hurt 0.2 s + 0.75 s after the entry";
    EXPECT_EQ(lifePoints(), 9);
    EXPECT_NEAR(nest.transform().position().x, 8.35f, 0.05f) << "the nest followed its target";

    intruder.transform().setPosition(glm::vec3(8.35f, 0, 0));  // in the spent nest again
    // More than twice the 0.95 s that a sting takes.
    run(2);
    EXPECT_EQ(lifePoints(), 9) << "one sting per life";

    nest.setActive(false);
    // No frame runs between this and the checks, so the return to the first place and the hiding
    // of the swarm must happen within the switch itself.
    nest.setActive(true);
    EXPECT_EQ(nest.transform().localPosition(), glm::vec3(5, 2, 0));
    EXPECT_FALSE(swarm.activeSelf());
}

TEST_F(Hazards, ABoneTunnelSizesToTheHeroAndIgnoresTheHeadAlone) {
    struct Case {
        int stage;
        float scale;
        float y;
    };
    // The tunnel is laid at y 1 and moves to 1.25 for stage 1 and to 0.825 for stages 2 and 3,
    // which share one size.
    for (const Case c : {Case{1, 0.9f, 1.25f}, Case{2, 0.75f, 0.825f}, Case{3, 0.75f, 0.825f}}) {
        manager_->currentHeroState = c.stage;
        // Read anew each round, because every round costs one life.
        const int life = lifePoints();
        Object& tunnel = build(R"(<object name="BoneTunnel" tag="BoneTunnel" at="10 1 0">
  <BoxCollider trigger="true" size="1 2"/><BoneTunnelScript/></object>)");
        const Ref<Object> tunnelLeft = tunnel.self();  // with no pool, a tunnel given back is gone
        frames(2);
        EXPECT_FLOAT_EQ(tunnel.transform().localScale().x, c.scale) << c.stage;
        EXPECT_NEAR(tunnel.transform().position().y, c.y, 1e-5) << c.stage;

        Object& headOnly = build(
            R"(<object name="Head" tag="HeroHead" at="10 1 0"><Rigidbody bodyType="Kinematic"/><CircleCollider radius="0.3"/></object>)");
        frames(3);
        EXPECT_EQ(lifePoints(), life) << "the head alone";
        EXPECT_TRUE(tunnel.activeSelf());
        // The head goes first, so the life lost next can only come from the body.
        destroy(headOnly);
        // After this hit the plain reference `tunnel` must not be used again; only the handle can
        // tell whether the object still exists.
        Object& body = build(
            R"(<object name="Body" at="10 1 0"><Rigidbody bodyType="Kinematic"/><CircleCollider radius="0.3"/></object>)");
        frames(3);
        EXPECT_EQ(lifePoints(), life - 1) << c.stage;
        EXPECT_FALSE(tunnelLeft.alive()) << "the hero took the tunnel away";
        destroy(body);
        frames(1);
    }
}

}  // namespace zarn::test
