// Giving laid objects back behind the camera, and the pattern triggers that switch the collect mode.

#include <gtest/gtest.h>

#include "LevelFixture.h"
#include "core/state/GameManagerScript.h"
#include "runner/Register.h"
#include "runner/hero/PlatformerCharacter2D.h"
#include "runner/level/PatternsTrigger.h"
#include "runner/level/RecyclerScript.h"

namespace zarn::test {
namespace {

// Fixture for giving objects back. The camera is placed by hand and time is run in frames, so each
// test can stop just before and just after a limit.
class RecyclerTest : public LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        write("Test/Timed.xml", R"(<object name="Timed"><RecyclerScript recycleType="TimeOrDistance"/></object>)");
        write("Test/Trigger.xml", R"(<object name="Trigger"><PatternsTrigger type="startCollect"/></object>)");
        write("Test/StopTrigger.xml", R"(<object name="StopTrigger"><PatternsTrigger type="stopCollect"/></object>)");
        // Comes after the writes, since it names the templates written above.
        scene({"Test/TestMiddle", "Test/Timed", "Test/Trigger", "Test/StopTrigger"}, 2);
    }
    Object& lay(const char* name, glm::vec3 at) {
        return ObjectPool::Spawn(ObjectPool::findPrefabByName(name), nullptr, at, glm::quat(1, 0, 0, 0));
    }
    /// Frames of 1/60 s while the camera moves by `speed` a second, for `seconds`.
    void run(float seconds, float speed) {
        // Half a frame is added before cutting to a whole number, so that 0.55 s gives 33 frames
        // even if the product falls slightly below 33.
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5f); ++i) {
            moveCamera(speed / 60);
            frames(1);
        }
    }
    // The default height of 1 is what the height limits in the tests are measured from.
    void cameraAt(float x, float y = 1) { camera().transform().setPosition(glm::vec3(x, y, -10)); }
};

// Two things decide: the distance, and the times at which it is looked at. The first half keeps
// the distance well past the limit to test the time, and the second half closes in on the limit
// itself.
TEST_F(RecyclerTest, APieceGoesBackOnlyOnceTheCameraIs20Past) {
    Object& piece = lay("TestMiddle", glm::vec3(100, -3.7f, 0));
    cameraAt(150);  // far past, but the first look is after 2 s
    run(1.9f, 0);
    EXPECT_TRUE(piece.activeSelf());
    run(0.2f, 0);
    EXPECT_FALSE(piece.activeSelf());

    Object& again = lay("TestMiddle", glm::vec3(100, -3.7f, 0));
    cameraAt(110);
    run(2.5f, 0);
    EXPECT_TRUE(again.activeSelf());
    // 19.9 past is still too near, although a full second gives time for two looks.
    cameraAt(119.9f);
    run(1.0f, 0);
    EXPECT_TRUE(again.activeSelf());
    // Exactly 20 past is enough.
    cameraAt(120);
    run(0.55f, 0);  // the next look, every 0.5 s
    EXPECT_FALSE(again.activeSelf());
}

TEST_F(RecyclerTest, FarAboveOrBelowGoesBackWhereverItIsAlong) {
    for (float y : {40.0f, -40.5f}) {
        SCOPED_TRACE(y);
        // Measured from the camera's height of 1: exactly 40 above goes back, and so does 40.5
        // below, while 39.9 above stays. The camera shares the piece's x, so the rule along the
        // track cannot be the cause.
        Object& piece = lay("TestMiddle", glm::vec3(100, 1 + y, 0));
        cameraAt(100);
        run(2.1f, 0);
        EXPECT_FALSE(piece.activeSelf());
    }
    Object& near = lay("TestMiddle", glm::vec3(100, 1 + 39.9f, 0));
    // Runs past the first look at 2 s, so the piece has been examined and kept.
    run(3.0f, 0);
    EXPECT_TRUE(near.activeSelf());
}

TEST_F(RecyclerTest, TheTimeRuleFiresAheadOfTheCameraUnlessAStripColliderCancelsIt) {
    Object& timed = lay("Timed", glm::vec3(100, 0, 0));
    // The piece lies 100 ahead of the camera, so only its 5 s limit can send it back; 4.9 s and
    // 5.1 s stand on either side of that limit.
    cameraAt(0);
    run(4.9f, 0);
    EXPECT_TRUE(timed.activeSelf());
    run(0.2f, 0);
    EXPECT_FALSE(timed.activeSelf());

    Object& strip = lay("Timed", glm::vec3(100, 0, 0));
    strip.add<BoxCollider>();
    // Turns the piece into the first of a strip: its time rule is dropped and the strip's length
    // of 17.25 is added to the distance, or it would go back while its collider still carried the
    // ground ahead.
    strip.get<RecyclerScript>()->PlatformColliderRecycler(17.25f);
    run(6.0f, 0);
    EXPECT_TRUE(strip.activeSelf()) << "only the distance rule is left";
    // 10 middle pieces: back once the camera is 20 + 17.25 past.
    cameraAt(100 + 37.2f);
    run(1.0f, 0);
    EXPECT_TRUE(strip.activeSelf());
    cameraAt(100 + 37.3f);
    run(0.6f, 0);
    EXPECT_FALSE(strip.activeSelf());
    // The collider's removal is given one frame to take effect before it is looked for.
    frames(1);
    EXPECT_EQ(strip.get<BoxCollider>(), nullptr) << "the strip's collider goes with the piece";
}

class TriggerTest : public RecyclerTest {
protected:
    void SetUp() override {
        // The base builds the scene first, as the manager is started in that world.
        RecyclerTest::SetUp();
        manager_ = &startManager();
    }
    void enter(Object& trigger) {
        // The area's layer settings decide which colliders can enter; any collider will do here.
        static BoxCollider* probe = nullptr;
        // A new probe is made for each call, so none is carried over from the world of an earlier
        // test.
        probe = &world().createObject("Probe").add<BoxCollider>();
        // Calls the trigger's handler directly, without moving bodies through the physics.
        Hooks::triggerEnter(*trigger.get<PatternsTrigger>(), *probe);
    }
    GameManagerScript* manager_ = nullptr;
};

TEST_F(TriggerTest, CollectModeStartsAndStopsAndEachTriggerFiresOnceALaying) {
    HeroGameState& hero = manager_->heroGameState;
    Object& start = lay("Trigger", glm::vec3(10, 0, 0));
    Object& stop = lay("StopTrigger", glm::vec3(20, 0, 0));
    enter(start);
    EXPECT_TRUE(hero.collectPattern);
    enter(stop);
    EXPECT_FALSE(hero.collectPattern);
    enter(start);  // fired already
    EXPECT_FALSE(hero.collectPattern);

    // Going back to the pool and out again arms the trigger anew. The same copy must return for
    // this to be shown, so copies are drawn until it does.
    ObjectPool::Recycle(start.self());
    Object* again = nullptr;
    for (int i = 0; i < 4 && again != &start; ++i) again = &lay("Trigger", glm::vec3(30, 0, 0));
    ASSERT_EQ(again, &start);
    enter(*again);
    EXPECT_TRUE(hero.collectPattern);
}

TEST_F(TriggerTest, LeavingACollectPatternBringsTheHerosTopSpeedBack) {
    // The hero's components must be registered before the hero is built from its text.
    registerRunnerComponents();
    Object& hero =
        build(R"(<object name="Hero" tag="Hero"><Rigidbody/><PlatformerCharacter2D maxSpeed="15"/></object>)");
    auto* motor = hero.get<PlatformerCharacter2D>();
    // Without the sprinter as the last bonus the speed stays; at the end it is 10 in every case.
    Object& start = lay("Trigger", glm::vec3(10, 0, 0));
    // Set to neither the 15 of the template nor the 10 of the end, so the checks can tell a speed
    // left alone from one that was set.
    motor->maxSpeed = 12;
    enter(start);
    EXPECT_EQ(motor->maxSpeed, 12.0f);
    enter(lay("StopTrigger", glm::vec3(20, 0, 0)));
    EXPECT_EQ(motor->maxSpeed, 10.0f);
}

}  // namespace
}  // namespace zarn::test
