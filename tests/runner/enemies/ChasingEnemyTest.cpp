/*
 * Drives the chasing enemy through its cues and checks its speed, scale, schedules, bite, cut
 * scene and contacts with the hero. Each test builds an enemy from XML, gives it a cue such as
 * ResetState, RunFast or ChaseEnd, advances game time with run() or frames() and reads its public
 * state, its animator and the names of its running routines. ResetState sets the position and base
 * speed, so tests that need their own position set it afterwards. The enemy also reacts to the
 * hero's state in the shared game manager, and a second fixture adds the real run controller to
 * see what a bite does to the run.
 */
#include "EnemiesFixture.h"
#include "platform/render/ParticleSystem.h"
#include "progression/Register.h"
#include "runner/enemies/EnemyChasingController.h"

namespace zarn::test {

class ChasingEnemy : public EnemiesFixture {
protected:
    /// The enemy as a level template carries it; `body` adds its rigid body and a box, so that it moves and meets.
    EnemyChasingController& enemy(bool body = false) {
        std::string xml = R"(<object name="Enemy" at="0 1 0">
  <Animator controller="Anim/Creature"/>
  <EnemyChasingController whatIsGround="Ground"/>)";
        // Without gravity the enemy keeps its height of 1 with no ground beneath it, and the fixed
        // rotation keeps it upright when it hits something.
        if (body) xml += R"(<Rigidbody gravityScale="0" fixedRotation="true"/><BoxCollider size="1 1"/>)";
        xml += R"(
  <object name="GroundCheck" at="0 -0.5"/>
  <object name="Dust"><ParticleSystem/></object>
  <object name="BossTrigger"><BoxCollider trigger="true" size="1 1"/></object>
</object>)";
        return *build(xml).get<EnemyChasingController>();
    }
};

// Each pair of rows holds the first and last level of a band: nine levels share a scale, so it
// changes between 9 and 10, 18 and 19, 27 and 28, 36 and 37. From 37 to 63 it stays at 0.25.
TEST_F(ChasingEnemy, TheEscapeScaleFollowsTheLevelNumber) {
    auto& e = enemy();
    const std::pair<int, float> cases[] = {{1, 0.5f},   {9, 0.5f},   {10, 0.42f}, {18, 0.42f}, {19, 0.35f},
                                           {27, 0.35f}, {28, 0.31f}, {36, 0.31f}, {37, 0.25f}, {63, 0.25f}};
    for (auto [level, scale] : cases) {
        GameManagerScript::CurrentLevelNumber = level;
        EXPECT_FLOAT_EQ(e.GetChasingHeroScale(), scale) << "level " << level;
        // Resetting for a chase applies the level's scale to the transform, beyond merely
        // reporting it.
        e.ResetState(false);
        EXPECT_FLOAT_EQ(e.transform().localScale().x, scale) << "level " << level;
    }
    // The level is still 63 from the loop, hence 0.25 here too. The flag selects the escape:
    // another starting position and a base speed of 10 instead of 10.1.
    e.ResetState(true);
    EXPECT_FLOAT_EQ(e.transform().localScale().x, 0.25f);
    EXPECT_EQ(e.position(), Constants::enemyEscapingInitialPosition);
    EXPECT_FLOAT_EQ(e.maxSpeed, 10);
    e.ResetState(false);
    EXPECT_EQ(e.position(), Constants::enemyChasingInitialPosition);
    EXPECT_FLOAT_EQ(e.maxSpeed, 10.1f);
}

// Most steps are sampled 0.05 s before or after a change, which pins its time without depending on
// the exact frame. RunFast climbs from 12 to 17 and switches the enemy off at 4 s; Slow brakes
// from 8 to 0 and does so at 5 s.
TEST_F(ChasingEnemy, RunAndSlowFollowTheirSchedulesAndLeave) {
    struct Step {
        double t;
        float maxSpeed;
        bool active;
    };
    struct Case {
        const char* name;
        void (EnemyChasingController::*cue)();
        std::vector<Step> steps;
    };
    const Case cases[] = {
        {"RunFast",
         &EnemyChasingController::RunFast,
         {{0.0, 12, true}, {0.45, 12, true}, {0.55, 13, true}, {1.05, 17, true}, {3.95, 17, true}, {4.05, 17, false}}},
        {"Slow",
         &EnemyChasingController::Slow,
         {{0.0, 8, true}, {1.95, 8, true}, {2.05, 6, true}, {3.05, 0, true}, {4.95, 0, true}, {5.05, 0, false}}},
    };
    for (const auto& c : cases) {
        auto& e = enemy(true);
        e.ResetState(true);
        const double began = now();
        (e.*c.cue)();
        const auto kinematic =
            c.cue == &EnemyChasingController::RunFast ? Rigidbody::BodyType::Kinematic : Rigidbody::BodyType::Dynamic;
        EXPECT_EQ(e.object().get<Rigidbody>()->bodyType(), kinematic) << c.name;
        for (const Step& s : c.steps) {
            // Only the remainder up to the step is run, so frame rounding does not add up over the
            // steps. For the step at 0.0 no frame passes: the cue itself must have set the speed.
            run(s.t - (now() - began));
            EXPECT_FLOAT_EQ(e.maxSpeed, s.maxSpeed) << c.name << " at " << s.t;
            EXPECT_EQ(e.object().activeSelf(), s.active) << c.name << " at " << s.t;
        }
        // Both schedules end with the enemy inactive, so the next case needs a new one.
        destroy(e.object());
        frames(1);
    }
}

TEST_F(ChasingEnemy, AResetStopsASchedule_AndAnInactiveEnemyStartsNone) {
    auto& e = enemy(true);
    e.ResetState(true);
    e.RunFast();
    // Stops inside the schedule, after its first speed step. The 5 s that follow reach well past
    // the 4 s at which RunFast would have switched the enemy off.
    run(0.7);
    e.ResetState(true);
    run(5);
    EXPECT_TRUE(e.object().activeSelf());
    EXPECT_FLOAT_EQ(e.maxSpeed, 10);
    EXPECT_EQ(e.object().get<Rigidbody>()->bodyType(), Rigidbody::BodyType::Dynamic);

    // A resumed escape level: the enemy is gone when the start-of-run cue comes.
    e.object().setActive(false);
    // On an inactive enemy Slow still sets its first speed, but the drop to 6 due at 2 s never
    // comes within the 3 s run. RunFast changes nothing, not even the speed.
    e.Slow();
    EXPECT_FLOAT_EQ(e.maxSpeed, 8);
    run(3);
    EXPECT_FLOAT_EQ(e.maxSpeed, 8) << "no schedule runs on the inactive enemy";
    e.RunFast();
    run(1);
    EXPECT_FLOAT_EQ(e.maxSpeed, 8);
    EXPECT_FALSE(e.object().activeSelf());
}

// The window excludes 6 and includes 6.5. Farther away the check keeps running; at 6 it ends
// without a bite, so the enemy neither attacks nor goes on checking.
TEST_F(ChasingEnemy, TheCatchUpBitesBetweenSixAndSixAndAHalf) {
    struct Case {
        float distance;
        bool bites;
        bool stillChecking;
    };
    const Case cases[] = {{6.6f, false, true}, {6.5f, true, false}, {6.2f, true, false}, {6.0f, false, false}};
    for (const auto& c : cases) {
        auto& e = enemy();  // no body: it stands where it is put
        hero_->transform().setPosition(glm::vec3(e.position().x + c.distance, 1, 0));
        e.ChaseEnd();
        EXPECT_FLOAT_EQ(e.maxSpeed, 14);
        EXPECT_EQ(e.triggerMode, EnemyChasingController::TriggerModes::escaping);
        run(0.3);
        EXPECT_NEAR(e.distToHero, c.distance, 1e-4);
        // Attack is a trigger in the fixture's controller, which has no transition to consume it,
        // so it can still be read as set.
        EXPECT_EQ(animatorOf(e.object()).getBool("Attack"), c.bites) << c.distance;
        EXPECT_EQ(e.isRunning("CheckHeroPos"), c.stillChecking) << c.distance;
        EXPECT_EQ(e.isRunning("PersecuteHero"), c.bites) << c.distance;
        destroy(e.object());
        frames(1);
    }
}

/// The enemy with the runner scene's controller on "GUI", whose slow motion and game over the bite asks for.
class ChasingEnemyAndRun : public ChasingEnemy {
protected:
    // Keeps the listening probe off "GUI", where this fixture puts the real controller.
    bool withRunController() override { return false; }
    void content() override { write("Ads/RewardAds.xml", R"(<object name="RewardAds"><RewardAds/></object>)"); }
    void SetUp() override {
        registerProgressionComponents();
        ChasingEnemy::SetUp();
        Model::GAME_STATE = Model::GameStates::State_Chase;
        manager_->heroGameState.tutorialNewControlsDisplayed = true;
        build(R"(<object name="GUI"><RunnerGameController/><IndependentTime/></object>)");
        frames(2);
        // Both lines must come after the controller has started, which would otherwise undo them.
        hero_->setActive(true);    // the controller hides the hero of a run that has no level
        world().time().scale = 1;  // and holds the run until its start, which has no level to wait for here
        manager_->heroGameState.currentState = HeroGameState::HeroStates::deadRun;  // the run bar ran out
    }
};

// At 6.3 the hero stands inside the bite window. The runs end at 0.45 and 0.55 s, on either side
// of the half second, and the hero's state must pass from deadRun to dead between them.
TEST_F(ChasingEnemyAndRun, TheBiteEndsTheRunInSlowMotionHalfASecondLater) {
    auto& e = enemy();
    hero_->transform().setPosition(glm::vec3(e.position().x + 6.3f, 1, 0));
    e.ChaseEnd();
    run(0.45);
    EXPECT_TRUE(animatorOf(e.object()).getBool("Attack"));
    EXPECT_EQ(manager_->heroGameState.currentState, HeroGameState::HeroStates::deadRun) << "not before 0.5 s";
    EXPECT_FLOAT_EQ(world().time().scale, 1);
    run(0.1);
    EXPECT_EQ(manager_->heroGameState.currentState, HeroGameState::HeroStates::dead);
    frames(3);
    EXPECT_LT(world().time().scale, 1) << "the slow motion began";
}

// Cut scenes 0 and 2 must leave the speed of 3 untouched and start no routine. For scene 1 the
// stop is bracketed between 3.9 and 4.1 s, and the camera's return, 2.5 s later, between 6.4 and
// 6.6 s.
TEST_F(ChasingEnemy, OnlyTheFirstCutSceneRunsStopsAndRoars) {
    auto& e = enemy();
    e.maxSpeed = 3;
    for (int id : {0, 2}) {
        e.CutScene(id);
        EXPECT_FLOAT_EQ(e.maxSpeed, 3) << id;
        EXPECT_FALSE(e.isRunning("CheckObstaclePos")) << id;
    }
    const double began = now();
    e.CutScene(1);
    EXPECT_FLOAT_EQ(e.maxSpeed, 9.5f);
    Camera2DFollow& follow = camera_->add<Camera2DFollow>();
    follow.target = e.object().self();  // the cut scene's camera follows the enemy
    run(3.9);
    EXPECT_FLOAT_EQ(e.speed, 1);
    run(0.2);
    EXPECT_FLOAT_EQ(e.speed, 0);
    EXPECT_FLOAT_EQ(e.maxSpeed, 0);
    auto& a = animatorOf(e.object());
    EXPECT_TRUE(a.getBool("Stop"));
    EXPECT_TRUE(a.getBool("Roar"));
    EXPECT_FALSE(e.object().child("Dust")->get<ParticleSystem>()->emitting);
    EXPECT_FALSE(e.isRunning("CheckHeroPos")) << "the cut scene never bites";
    run(2.3);
    EXPECT_TRUE(follow.target == e.object().self()) << (follow.target ? follow.target->name() : "none");
    run(0.2);
    EXPECT_FALSE(follow.target == e.object().self()) << "2.5 s after the stop the camera goes back to the hero";
    // run() gives up after a limited number of frames, so this confirms that the game clock really
    // covered 3.9 + 0.2 + 2.3 + 0.2 s.
    EXPECT_NEAR(now() - began, 6.6, 0.05);

    // The next activation runs again.
    e.object().setActive(false);
    e.object().setActive(true);
    EXPECT_FLOAT_EQ(e.speed, 1);
    EXPECT_FALSE(a.getBool("Stop"));
    EXPECT_TRUE(e.object().child("Dust")->get<ParticleSystem>()->emitting);
}

// The fixture's hero has no collider, so a separate box tagged "Hero" stands in for its body. The
// first contact only uses up the win mode; each later one takes a tenth of the speed: 6 × 0.9 =
// 5.4, then 5.4 × 0.9 = 4.86.
TEST_F(ChasingEnemy, ContactsWithTheHeroSlowItAfterAWonChaseLetsTheFirstPass) {
    Object& wall = build(R"(<object name="HeroBody" tag="Hero" at="3 1 0"><BoxCollider size="1 2"/></object>)");
    auto& e = enemy(true);
    e.ResetState(true);
    // Set after the reset, which moves the enemy to its own starting position. The boxes are then
    // 3 − 0.5 − 0.5 = 2 units apart, a gap the enemy closes well within each run of 1.5 s.
    e.transform().setPosition(glm::vec3(0, 1, 0));
    EXPECT_FALSE(e.object().child("BossTrigger")->activeSelf()) << "no catch outside a won chase";
    e.SlowToWin();
    EXPECT_TRUE(e.object().child("BossTrigger")->activeSelf()) << "the hero can catch it now";
    EXPECT_FLOAT_EQ(e.maxSpeed, 6);

    // The enemy runs into the hero, which is then put ahead again, three times.
    const float expected[] = {6, 5.4f, 4.86f};
    for (float speed : expected) {
        run(1.5);
        EXPECT_NEAR(e.maxSpeed, speed, 1e-4);
        // Putting the box ahead again breaks the contact, so that the next run brings a new one.
        wall.transform().setPosition(glm::vec3(e.position().x + 3, 1, 0));
        frames(2);
    }
    EXPECT_FALSE(e.winMode);
    EXPECT_FALSE(e.isCollideHero);

    e.ChaseEnd();
    EXPECT_FALSE(e.object().child("BossTrigger")->activeSelf()) << "a failed chase's enemy is no boss to catch";
}

// With the hero dead, the first contact sets isCollideHero and leaves the speed at 10. The second
// slows it to 10 × 0.9 = 9; had both counted, it would be 8.1.
TEST_F(ChasingEnemy, TheDeadHeroIsReportedOnceThenSlowsTheEnemy) {
    Object& wall = build(R"(<object name="HeroBody" tag="Hero" at="3 1 0"><BoxCollider size="1 2"/></object>)");
    auto& e = enemy(true);
    e.ResetState(true);
    e.transform().setPosition(glm::vec3(0, 1, 0));
    manager_->heroGameState.currentState = HeroGameState::HeroStates::dead;
    for (int contact = 0; contact < 2; ++contact) {
        run(1.5);
        wall.transform().setPosition(glm::vec3(e.position().x + 3, 1, 0));
        frames(2);
    }
    EXPECT_TRUE(e.isCollideHero) << "the kill was reported at the first contact";
    EXPECT_NEAR(e.maxSpeed, 9, 1e-4) << "and only the second slowed the enemy";
}

TEST_F(ChasingEnemy, ItRunsAtItsFactorWithAWobbleOfAQuarter) {
    auto& e = enemy(true);
    e.ResetState(true);
    float low = 100, high = -100;
    for (int i = 0; i < 60 * 8; ++i) {
        frames(1);
        // The first two seconds are left out of the extremes and of the comparison with move ×
        // maxSpeed.
        if (now() < 2) continue;
        const float vx = e.object().get<Rigidbody>()->velocity().x;
        low = std::min(low, vx);
        high = std::max(high, vx);
        EXPECT_NEAR(vx, e.move * e.maxSpeed, 1e-3);
    }
    EXPECT_GT(low, 0.7f * 10);
    EXPECT_LT(high, 1.3f * 10);
    // A constant factor would satisfy both bounds above, so the spread has to be checked as well:
    // more than 2.5 on a base speed of 10.
    EXPECT_GT(high - low, 2.5f) << "the run factor wobbles";
}

}  // namespace zarn::test
