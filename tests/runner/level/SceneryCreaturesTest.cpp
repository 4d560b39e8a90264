/*
 * Checks what the flyer and the silhouette do once they leave their stretch of the view. Each
 * creature hangs under a camera at x 0. A replaying test builds it, reseeds the shared stream,
 * then draws from a second Random with the same seed in the order the component is expected to
 * draw. The replay holds only while both sides take the same draws in the same order, so a draw
 * added to or moved in a component has to be mirrored here.
 */
#include <string>

#include "SceneryFixture.h"
#include "platform/animation/Animator.h"
#include "runner/level/PterodactylBackground.h"
#include "runner/level/VekkBackgroundScript.h"

namespace zarn::test {
namespace {

class SceneryCreaturesTest : public SceneryFixture {
protected:
    static bool turnedAboutY(const Object& o) { return o.transform().right().x < 0.0f; }
};

// The edge itself counts as reached: 20.47 stays, 20.48 comes back. There is no limit tested on
// the left, since re-entry itself may put a flyer as far out as -71.68, and -60 must therefore
// stay.
TEST_F(SceneryCreaturesTest, AFlyerComesBackOnTheLeftOnceItReachesTheTileEdge) {
    struct Case {
        float x;
        bool back;
    };
    for (Case c : {Case{20.47f, false}, Case{20.48f, true}, Case{35.0f, true}, Case{-60.0f, false}}) {
        SCOPED_TRACE(c.x);
        Object& flyer = underCamera(fmt::format(R"(<object name="Flyer" at="{} 1 0">
            <PterodactylBackground speed="0" minScale="0.5" maxScale="2"/></object>)",
                                                c.x));
        random_.reseed(seed);
        Random draws = replay();
        frames(1);
        if (c.back) {
            // Speed 0 hides the factor's value, but the draw must still be taken here or x, size
            // and height would be replayed one draw off.
            const float factor = draws.range(0.8f, 1.2f);
            const float x = draws.range(-3.5f * tw, -0.5f * tw);
            const float s = draws.range(0.5f, 2.0f);
            const float y = draws.range(0.0f, 3.0f);
            EXPECT_EQ(flyer.transform().localPosition(), glm::vec3(x, y, 0.0f));
            EXPECT_GE(x, -71.68f);
            EXPECT_LE(x, -10.24f);
            EXPECT_EQ(flyer.transform().localScale(), glm::vec3(s, s, 1.0f));
            EXPECT_EQ(flyer.get<PterodactylBackground>()->speed, 0.0f * factor);
        } else {
            EXPECT_EQ(flyer.transform().localPosition(), glm::vec3(c.x, 1.0f, 0.0f));
            EXPECT_EQ(flyer.transform().localScale(), glm::vec3(1.0f));
        }
        destroy(flyer);
        frames(1);
    }
}

TEST_F(SceneryCreaturesTest, AFlyersSpeedChangesByAFactorAtEveryReEntry) {
    Object& flyer = underCamera(R"(<object name="Flyer" at="0 1 0"><PterodactylBackground speed="0.4"/>
        <object name="Body"><Animator/></object></object>)");
    auto& p = *flyer.get<PterodactylBackground>();
    frames(1);
    EXPECT_FLOAT_EQ(flyer.child("Body")->get<Animator>()->speed, 0.7f);
    float expected = 0.4f;
    Random draws = replay();
    // Reseeded after the first frame, so that anything drawn at the start does not count. The
    // stream then runs on through five re-entries, each taking exactly four draws.
    random_.reseed(seed);
    for (int i = 0; i < 5; ++i) {
        // Dropped at the edge: the camera runs left, so a positive speed drifts it right.
        flyer.transform().setLocalPosition(glm::vec3(tw - 0.1f, 1.0f, 0.0f));
        // The first drop goes from 20.38 to 20.78, past 20.48. Even after four factors of 0.8 the
        // speed is about 0.164, which still reaches 20.54.
        step(-1.0f);
        EXPECT_FLOAT_EQ(p.x_move, expected) << "the drift of the frame, at the speed it had";
        // The factors compound, each applied to the speed of the last pass and not to the original
        // 0.4.
        expected *= draws.range(0.8f, 1.2f);
        for (int k = 0; k < 3; ++k) draws.value();  // x, size, height
        EXPECT_FLOAT_EQ(p.speed, expected);
    }
    EXPECT_NE(p.speed, 0.4f);
}

TEST_F(SceneryCreaturesTest, ASilhouetteBeyondTwoTilesComesBackAheadOnTheGroundWithinACheck) {
    struct Case {
        float x;
        bool back;
    };
    // Both limits are exclusive: a silhouette exactly two tiles away, on either side, stays.
    for (Case c : {Case{-40.96f, false}, Case{40.96f, false}, Case{-40.97f, true}, Case{40.97f, true}}) {
        SCOPED_TRACE(c.x);
        Object& vekk = underCamera(fmt::format(R"(<object name="Vekk" at="{} 4 0" rotation="0 180 0">
            <VekkBackgroundScript speed="0"/></object>)",
                                               c.x));
        random_.reseed(seed);
        Random draws = replay();
        frames(20);  // 0.3 s and a frame
        if (c.back) {
            const float x = draws.range(tw, 2.0f * tw);
            const float s = draws.range(0.8f, 1.3f);
            const bool turned = draws.range(0, 2) == 1;
            EXPECT_EQ(vekk.transform().localPosition(), glm::vec3(x, -2.7f, 0.0f));
            EXPECT_GE(x, tw);
            EXPECT_LE(x, 2.0f * tw);
            EXPECT_EQ(vekk.transform().localScale(), glm::vec3(s, s, 1.0f));
            // The half turn is set from the draw, not added to the old one: the object was built
            // turned, yet a draw of 0 leaves it unturned.
            EXPECT_EQ(turnedAboutY(vekk), turned);
        } else {
            EXPECT_EQ(vekk.transform().localPosition(), glm::vec3(c.x, 4.0f, 0.0f));
            EXPECT_TRUE(turnedAboutY(vekk));
        }
        destroy(vekk);
        frames(1);
    }
}

TEST_F(SceneryCreaturesTest, ASilhouetteFacesBothWaysOverManyReEntries) {
    Object& vekk = underCamera(R"(<object name="Vekk"><VekkBackgroundScript speed="0"/></object>)");
    frames(1);
    int turned = 0;
    for (int i = 0; i < 40; ++i) {
        vekk.transform().setLocalPosition(glm::vec3(-50.0f, 0.0f, 0.0f));
        frames(20);
        ASSERT_GT(vekk.transform().localPosition().x, 0.0f);
        turned += turnedAboutY(vekk);
    }
    // The bounds are wide around the 20 expected of an even choice, and the fixed seed makes the
    // count the same at each run.
    EXPECT_GT(turned, 5);
    EXPECT_LT(turned, 35);
}

}  // namespace
}  // namespace zarn::test
