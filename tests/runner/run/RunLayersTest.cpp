// The run's physics layers: meat laid over a trigger sets nothing off, while the hero sets off both the trigger
// and the meat; the magnet's circle meets meat alone, and the sensing layer the hero alone. Small runners pass
// through boulders and the chased enemy, while all of them still meet the ground and the hero.

#include <gtest/gtest.h>

#include <fmt/format.h>
#include <map>

#include "SceneFixture.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Register.h"
#include "platform/physics/Rigidbody.h"
#include "runner/Register.h"
#include "runner/run/RunLayers.h"

namespace zarn::test {
namespace {

/// Counts what enters its object's trigger, by the other object's name.
class EntryCount final : public Component {
public:
    static void describe(Schema<EntryCount>&) {}
    static inline std::map<std::string, int> heard;

private:
    void onTriggerEnter(Collider& other) override { ++heard[object().name() + "<" + other.object().name()]; }
};

class RunLayersTest : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        registerPhysicsComponents();
        registerRunnerComponents();
        ComponentType::add<EntryCount>("EntryCount");
        EntryCount::heard.clear();
        world().addSystem(physics_);
        RunLayers::apply(physics_);
    }
    Physics physics_;
};

TEST_F(RunLayersTest, MeatMeetsOnlyTheHeroAndTheMagnet) {
    build(R"(<object name="Gate"><BoxCollider size="2 2" trigger="true"/><EntryCount/></object>)");
    build(R"(<object name="Meat" layer="Meat"><Rigidbody gravityScale="0"/>
               <CircleCollider radius="0.3" trigger="true"/><EntryCount/></object>)");
    build(R"(<object name="Hero" layer="Hero" at="0.5 0"><Rigidbody gravityScale="0"/>
               <BoxCollider size="0.8 1.6"/><EntryCount/></object>)");
    build(R"(<object name="Magnet" layer="Magnet" at="-0.5 0"><CircleCollider radius="3" trigger="true"/>
               <EntryCount/></object>)");
    build(R"(<object name="Sense" layer="HeroSense" at="0 -0.5"><BoxCollider size="3 3" trigger="true"/>
               <EntryCount/></object>)");
    frames(3);
    EXPECT_EQ(EntryCount::heard["Sense<Hero"], 1) << "the sensing layer meets the hero";
    EXPECT_EQ(EntryCount::heard["Sense<Meat"] + EntryCount::heard["Sense<Magnet"] + EntryCount::heard["Sense<Gate"], 0);
    EXPECT_EQ(EntryCount::heard["Gate<Meat"], 0) << "meat laid over a trigger sets nothing off";
    EXPECT_EQ(EntryCount::heard["Gate<Magnet"], 0) << "nor does the magnet's circle";
    EXPECT_EQ(EntryCount::heard["Gate<Hero"], 1);
    EXPECT_EQ(EntryCount::heard["Meat<Hero"], 1) << "the hero eats it";
    EXPECT_EQ(EntryCount::heard["Magnet<Meat"], 1) << "the magnet pulls it";
    EXPECT_EQ(EntryCount::heard["Magnet<Hero"], 0);
}

TEST_F(RunLayersTest, ARunnerRunsThroughABoulderAndStopsAtAWall) {
    // Before, a runner dashing ahead shoved the boulder it met along at the run's pace.
    build(R"(<object name="Wall" at="6 0"><BoxCollider size="1 4"/></object>)");
    Object& boulder = build(R"(<object name="Boulder" layer="Boulder" at="2 0"><Rigidbody gravityScale="0"/>
               <CircleCollider radius="0.6"/></object>)");
    Object& runner = build(R"(<object name="Runner" layer="Runner"><Rigidbody gravityScale="0" fixedRotation="true"/>
               <CircleCollider radius="0.25"/></object>)");
    for (int i = 0; i < 90; ++i) {
        runner.get<Rigidbody>()->setVelocity({8, 0});
        frames(1);
    }
    EXPECT_NEAR(boulder.transform().position().x, 2, 1e-3) << "the boulder is not pushed";
    EXPECT_NEAR(runner.transform().position().x, 6 - 0.5f - 0.25f, 0.05f) << "the wall, on the default layer, stops it";
}

TEST_F(RunLayersTest, ARunnerRunsThroughTheChasedEnemyWhichStillStopsTheHero) {
    // Before, runners caught between the hero and the enemy of a won chase held the hero off it.
    const auto enemy = [this](float x) -> Object& {
        return build(fmt::format(R"(<object name="Enemy" layer="Chaser" at="{} 0"><Rigidbody gravityScale="0"
                   fixedRotation="true" mass="60"/><BoxCollider size="1.75 1.6"/></object>)",
                                 x));
    };
    Object& chased = enemy(3);
    Object& runner = build(R"(<object name="Runner" layer="Runner"><Rigidbody gravityScale="0" fixedRotation="true"/>
               <CircleCollider radius="0.25"/></object>)");
    Object& blocker = enemy(-3);
    Object& hero = build(R"(<object name="Hero" layer="Hero" at="-6 0"><Rigidbody gravityScale="0"
               fixedRotation="true"/><CircleCollider radius="0.5"/></object>)");
    for (int i = 0; i < 60; ++i) {
        runner.get<Rigidbody>()->setVelocity({8, 0});
        chased.get<Rigidbody>()->setVelocity({0, 0});
        blocker.get<Rigidbody>()->setVelocity({0, 0});
        hero.get<Rigidbody>()->setVelocity({4, 0});
        frames(1);
    }
    EXPECT_GT(runner.transform().position().x, 3 + 1) << "the runner came out beyond the enemy";
    EXPECT_NEAR(hero.transform().position().x, -3 - 0.875f - 0.5f, 0.05f) << "the hero is stopped by the enemy's body";
}

}  // namespace
}  // namespace zarn::test
