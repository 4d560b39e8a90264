/*
 * Checks the magnet that pulls meat to the hero. MagnetScript sits on an object of its own,
 * follows the object tagged Hero and draws in the pieces that enter its circle of radius 10 until
 * its time is over. StartWorking(level) gives it level + 6 seconds and switches its object on;
 * when the time runs out the object switches off again. Both the duration and the pull run on game
 * time, and the tests measure the pull by a piece's distance to the hero.
 */
#include "PickupsFixture.h"
#include "platform/physics/CircleCollider.h"
#include "runner/pickups/MagnetScript.h"
#include "runner/run/RunLayers.h"

namespace zarn::test {
namespace {

/// Counts the colliders that enter its trigger, as the level's triggers that react to anything do.
class TriggerProbe final : public Component {
public:
    static void describe(Schema<TriggerProbe>&) {}
    int entered = 0;

private:
    void onTriggerEnter(Collider&) override { ++entered; }
};

class MagnetTest : public PickupsFixture {
protected:
    void SetUp() override {
        PickupsFixture::SetUp();
        // The type must be known by this name before a test builds XML with a TriggerProbe
        // element.
        ComponentType::add<TriggerProbe>("TriggerProbe");
        // Pieces are mostly laid at the same height of -2.5, so their x is their distance to the
        // hero.
        zarn = &build(R"(<object name="Zarn" tag="Hero" at="0 -2.5"/>)");
        // As the run controller makes it: a bare object with the script, at the first magnet bonus.
        magnetObject = &world().createObject("Magnet");
        magnet = &magnetObject->add<MagnetScript>();
    }
    // Tag and layer both decide whether a piece is pulled. Another tag, such as Stone, keeps the
    // Meat layer, so a test can vary one without the other.
    Object& piece(glm::vec2 at, const char* tag = "BoneCollect") {
        return build(fmt::format(R"x(<object name="BoneCollect(Clone)" tag="{}" layer="Meat" at="{} {}">
              <CircleCollider radius="0.3" trigger="true"/></object>)x",
                                 tag, at.x, at.y));
    }
    float distanceToHero(Object& o) {
        return glm::distance(glm::vec2(o.transform().position()), glm::vec2(zarn->transform().position()));
    }

    Object* zarn = nullptr;
    Object* magnetObject = nullptr;
    MagnetScript* magnet = nullptr;
};

TEST_F(MagnetTest, WorksForItsLevelPlusSixSecondsThenSwitchesItselfOff) {
    struct Case {
        int level;
        float timeScale;
    };
    for (const Case& c : {Case{0, 1.0f}, Case{3, 1.0f}, Case{2, 0.5f}}) {
        world().time().scale = c.timeScale;
        // The same magnet serves all three cases, so StartWorking must also bring back an object
        // that switched itself off. The cases last 6, 9 and 8 s of game time, the last one about
        // 16 s of real time at half speed.
        magnet->StartWorking(c.level);
        EXPECT_TRUE(magnetObject->activeSelf());
        EXPECT_TRUE(hero().isMagnetActive);
        const auto* circle = magnetObject->get<CircleCollider>();
        ASSERT_NE(circle, nullptr);
        EXPECT_TRUE(circle->trigger());
        EXPECT_FLOAT_EQ(circle->radius(), 10.0f);
        const float begun = gameTime();
        runUntil([&] { return !magnetObject->activeSelf(); }, 30.0f);
        EXPECT_NEAR(gameTime() - begun, c.level + 6.0f, 0.05f) << c.level << " at " << c.timeScale;
        EXPECT_FALSE(hero().isMagnetActive);
        EXPECT_FLOAT_EQ(magnet->TimeLeft(), 0.0f);
    }
}

TEST_F(MagnetTest, FollowsTheHeroAndPullsMeatInsideItsCircleTowardsIt) {
    Object& near = piece({5, -2.5f});
    Object& far = piece({12, -2.5f});
    Object& stone = piece({3, -2.5f}, "Stone");
    magnet->StartWorking(1);
    run(0.25f);
    const float pulled = 5.0f - distanceToHero(near);
    // At 12 units a second 0.25 s gives at most 3 units; the lower bound of 2.4 leaves three
    // frames of 1/60 s for the piece to enter the circle.
    EXPECT_GT(pulled, 12.0f * 0.2f) << "12 units a second, from the frame after it entered";
    EXPECT_LE(pulled, 12.0f * 0.25f + 1e-4f);
    EXPECT_FLOAT_EQ(distanceToHero(far), 12.0f) << "outside the circle";
    EXPECT_FLOAT_EQ(distanceToHero(stone), 3.0f) << "only meat is pulled";

    // From (4, 0) the far piece at (12, -2.5) is about 8.4 units away, inside the radius of 10,
    // and needs about 0.7 s to arrive.
    zarn->transform().setPosition({4, 0, 0});
    frames(2);
    EXPECT_EQ(magnetObject->transform().position(), zarn->transform().position()) << "it follows";
    run(1.0f);
    EXPECT_LT(distanceToHero(near), 0.01f) << "the piece reaches the hero, who would eat it";
    run(1.0f);
    EXPECT_LT(distanceToHero(far), 0.01f) << "the far one entered once the circle came near";
}

TEST_F(MagnetTest, ItsCircleMeetsMeatOnlyAndSetsOffNoOtherTrigger) {
    Object& onDefault = piece({4, -2.5f});
    // It keeps the meat tag, so the layer alone keeps it from being pulled.
    onDefault.setLayer(0);
    Object& meat = piece({5, -2.5f});
    auto& tunnel = *build(R"(<object name="BoneTunnel" at="6 -2.5"><TriggerProbe/>
          <BoxCollider size="1 3" trigger="true"/></object>)")
                        .get<TriggerProbe>();
    // Whatever touches the tunnel from the start has entered before the count is taken. The meat
    // reaches to x = 5.3, short of the tunnel's edge at 5.5, and is pulled away from it.
    frames(2);
    const int tunnelBefore = tunnel.entered;
    magnet->StartWorking(2);
    run(0.5f);
    EXPECT_EQ(tunnel.entered, tunnelBefore) << "a trigger on another layer never hears the circle";
    EXPECT_LT(distanceToHero(meat), 5.0f - 4.0f);
    EXPECT_FLOAT_EQ(distanceToHero(onDefault), 4.0f) << "meat off the meat layer is out of its reach";
    EXPECT_EQ(magnetObject->layer(), RunLayers::magnet);
}

TEST_F(MagnetTest, ThePullRunsOnGameTime) {
    Object& fast = piece({8, -2.5f});
    magnet->StartWorking(1);
    // In half a second a piece moves 6 units at most, so it has not arrived from 8 and its way
    // still measures the speed. Half the time scale should give about 3; the tolerance of 0.25 is
    // little more than one frame's pull of 0.2.
    run(0.5f);
    const float atFullSpeed = 8.0f - distanceToHero(fast);
    fast.transform().setPosition({8, -2.5f, 0});
    world().time().scale = 0.5f;
    magnet->StartWorking(1);
    frames(1);
    // The restart stopped the pull of the piece already inside; it enters anew once out and back in.
    fast.setActive(false);
    fast.setActive(true);
    run(0.5f);
    EXPECT_NEAR(8.0f - distanceToHero(fast), atFullSpeed / 2.0f, 0.25f);
}

TEST_F(MagnetTest, ASecondMagnetRestartsTheTimeAndStopsThePullsInProgress) {
    Object& inside = piece({8, -2.5f});
    magnet->StartWorking(0);
    // Long enough for the piece to arrive, yet 2 of the 6 s are left, so the restart below comes
    // while the magnet still works.
    run(4.0f);
    ASSERT_LT(distanceToHero(inside), 0.01f);
    inside.transform().setPosition({7, -2.5f, 0});  // still inside the circle, pulled again
    run(0.2f);
    const float before = distanceToHero(inside);
    ASSERT_LT(before, 7.0f);
    magnet->StartWorking(0);
    EXPECT_NEAR(magnet->TimeLeft(), 6.0f - 1.0f / 60.0f, 1e-4f) << "its first step counts this frame";
    run(0.5f);
    EXPECT_FLOAT_EQ(distanceToHero(inside), before) << "no longer pulled while it stays inside";
    // 5.8 s after the restart the first 6 s are long over, and 0.4 s later the second 6 s are too.
    run(5.3f);
    EXPECT_TRUE(magnetObject->activeSelf()) << "6 s from the second bonus, not from the first";
    run(0.4f);
    EXPECT_FALSE(magnetObject->activeSelf());
}

TEST_F(MagnetTest, APieceEatenOrLeftWhenTheTimeRunsOutStopsWhereItIs) {
    Object& eaten = piece({2, -2.5f});
    Object& left = piece({9, -2.5f});
    // At 12 units a second the piece 9 units away would arrive in 0.75 s; the pull is weakened so
    // that it is still on its way when the 6 s end.
    magnet->forceMultiplier = 1.0f;
    magnet->StartWorking(0);
    run(0.2f);
    eaten.setActive(false);  // given back to the pool
    const glm::vec3 where = eaten.transform().position();
    run(0.3f);
    EXPECT_EQ(eaten.transform().position(), where);
    // Together with the 0.5 s already run this makes 6.1 s, just past the end.
    run(5.6f);
    ASSERT_FALSE(magnetObject->activeSelf());
    const glm::vec3 stopped = left.transform().position();
    run(0.5f);
    EXPECT_EQ(left.transform().position(), stopped);
    EXPECT_GT(distanceToHero(left), 0.5f) << "it had not arrived yet";
}

}  // namespace
}  // namespace zarn::test
