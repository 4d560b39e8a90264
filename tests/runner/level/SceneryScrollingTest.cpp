/*
 * Checks how layers, mountains, palms and lianes scroll and how they return to view. Layers wrap
 * by whole tiles and announce it through onResetView, and the palms on them must make up for the
 * jump. The others are looked at periodically in game time and placed anew once they are outside
 * their stretch. Tests of exact places reseed the shared stream and replay the component's draws
 * in the same order, so the order of draws in these tests is part of what they check.
 */
#include <glm/gtc/constants.hpp>
#include <vector>

#include "SceneryFixture.h"
#include "platform/render/SpriteRenderer.h"
#include "runner/level/LianeScript.h"
#include "runner/level/MountainScript.h"
#include "runner/level/PalmBehaviourScript.h"
#include "runner/level/ParalaxBackgroundScript.h"

namespace zarn::test {
namespace {

class SceneryScrollingTest : public SceneryFixture {
protected:
    // Relative to the view for an object hung directly under the camera, but relative to the layer
    // for a palm.
    static float localX(const Object& o) { return o.transform().localPosition().x; }
    static float worldX(const Object& o) { return o.transform().position().x; }
    static bool turnedAboutY(const Object& o) {
        // A half turn about y sends local +x to world -x.
        return o.transform().right().x < 0.0f;
    }
};

TEST_F(SceneryScrollingTest, ALayerWrapsOnThePositionItHadBeforeTheMove) {
    Object& layer = underCamera(R"(<object name="Layer" at="-20 0 0"><ParalaxBackgroundScript speed="0.5"/></object>)");
    std::vector<float> wraps;
    layer.get<ParalaxBackgroundScript>()->onResetView.subscribe([&](float xMove) { wraps.push_back(xMove); });
    frames(1);
    // The slide of 0.6 takes the layer from -20 to -20.6, past -20.48, but the wrap looks at the
    // -20 it had before.
    step(1.2f);
    EXPECT_NEAR(localX(layer), -20.6f, 1e-4f) << "beyond the tile for one frame";
    EXPECT_TRUE(wraps.empty());
    // A frame without travel is enough to wrap: -20.6 + 20.48 = -0.12. Listeners get the signed
    // jump, here +20.48.
    step(0.0f);
    EXPECT_NEAR(localX(layer), -20.6f + tw, 1e-4f);
    EXPECT_EQ(wraps, std::vector<float>{tw});
}

TEST_F(SceneryScrollingTest, PalmsKeepTheirWorldPlaceWhenTheirLayerWraps) {
    Object& layer = underCamera(R"(<object name="Layer" at="0.3 0 0"><ParalaxBackgroundScript speed="0.5"/>
        <object name="Palm" at="5 -2 0"><SpriteRenderer sprite="Test/tall"/><PalmBehaviourScript/></object>
        <object name="Other" at="-3 -2 0"><PalmBehaviourScript/></object></object>)");
    Object& palm = *layer.child("Palm");
    Object& other = *layer.child("Other");
    frames(1);
    step(1.0f);
    // The layer slides by -0.5 and, having stood right of 0, jumps a tile back.
    EXPECT_NEAR(localX(layer), 0.3f - 0.5f - tw, 1e-4f);
    // The layer's slide carries the palm to 1 + 0.3 + 5 - 0.5 = 5.8, while the jump must not show.
    // Its local x therefore has to grow from 5 to 25.48 to offset the layer's -20.48.
    EXPECT_NEAR(worldX(palm), 1.0f + 0.3f + 5.0f - 0.5f, 1e-4f);
    EXPECT_NEAR(worldX(other), 1.0f + 0.3f - 3.0f - 0.5f, 1e-4f);
}

TEST_F(SceneryScrollingTest, ALayerStaysWithinATileOfItsOriginWhileTheCameraRunsEitherWay) {
    for (float dx : {0.17f, -0.17f, 1.3f}) {
        SCOPED_TRACE(dx);
        Object& layer =
            underCamera(R"(<object name="Layer" at="-7 0 0"><ParalaxBackgroundScript speed="0.3"/></object>)");
        // Signed sum of the jumps: positive when the layer slid out on the left, negative on the
        // right. Taking it from x leaves the pure parallax movement.
        float jumps = 0.0f;
        layer.get<ParalaxBackgroundScript>()->onResetView.subscribe([&](float xMove) { jumps += xMove; });
        frames(1);
        float travelled = 0.0f;
        for (int i = 0; i < 900; ++i) {
            step(dx);
            travelled += dx;
            const float x = localX(layer);
            // One frame's slide beyond the tile at most.
            EXPECT_GT(x, -tw - 0.3f * std::abs(dx) - 1e-3f);
            EXPECT_LE(x, 0.3f * std::abs(dx) + 1e-3f);
            // Apart from whole tiles the layer is where its parallax puts it.
            ASSERT_NEAR(x - jumps, -7.0f - 0.3f * travelled, 2e-3f) << "frame " << i;
        }
        // Keeps the bounds above from passing without a wrap: even at 0.17 a frame the layer
        // slides 900 * 0.17 * 0.3 = 45.9, over two tiles.
        EXPECT_NE(jumps, 0.0f);
        // The handler writes to this round's jumps by reference, so the layer has to go before
        // that variable does.
        destroy(layer);
        frames(1);
    }
}

TEST_F(SceneryScrollingTest, AMountainOutOfItsStretchComesBackAheadWithOneOfItsTints) {
    struct Case {
        float x;
        bool back;
    };
    // The limits differ in kind: exactly 40.96 on the right still stays, exactly -20.48 on the
    // left already comes back.
    for (Case c : {Case{41.0f, true}, Case{40.96f, false}, Case{20.0f, false}, Case{-20.47f, false},
                   Case{-20.48f, true}, Case{-30.0f, true}}) {
        SCOPED_TRACE(c.x);
        Object& m = underCamera(fmt::format(R"(<object name="Mountains" at="{} 1.5 0">
            <MountainScript speed="0" Mountain="Picture" colors="#ff0000, #00ff00, #0000ff"/>
            <object name="Picture"><SpriteRenderer sprite="Test/square" color="#123456"/></object></object>)",
                                            c.x));
        random_.reseed(seed);
        Random draws = replay();
        frames(20);  // a little over 0.3 s: one check
        const SpriteRenderer& sprite = *m.child("Picture")->get<SpriteRenderer>();
        if (c.back) {
            const float x = draws.range(tw, 2.0f * tw);
            const Color tints[] = {Color::bytes(255, 0, 0), Color::bytes(0, 255, 0), Color::bytes(0, 0, 255)};
            // Re-entry also resets the height, from the 1.5 it was built with to 0.
            EXPECT_EQ(m.transform().localPosition(), glm::vec3(x, 0.0f, 0.0f));
            EXPECT_GE(x, tw);
            EXPECT_LE(x, 2.0f * tw);
            // The upper bound of an integer range is exclusive, so the index is 0, 1 or 2. The
            // tint is drawn after the place, which is why x is taken first.
            EXPECT_EQ(sprite.color, tints[draws.range(0, 3)]);
        } else {
            EXPECT_EQ(m.transform().localPosition(), glm::vec3(c.x, 1.5f, 0.0f));
            EXPECT_EQ(sprite.color, *Color::parse("#123456"));
        }
        destroy(m);
        frames(1);
    }
}

TEST_F(SceneryScrollingTest, ScrollingFollowsTheCameraWhileTheGamePausesButReEntryWaits) {
    Object& m = underCamera(R"(<object name="Mountains" at="40 0 0"><MountainScript speed="0.5"/></object>)");
    frames(1);
    world().time().scale = 0.0f;
    // Drift follows the camera's travel and not the clock: six units at speed 0.5 bring the
    // mountains from 40 to 37 with time stopped.
    for (int i = 0; i < 60; ++i) step(0.1f);
    EXPECT_NEAR(localX(m), 40.0f - 0.5f * 6.0f + 0.0f, 1e-3f);
    m.transform().setLocalPosition(glm::vec3(50.0f, 0.0f, 0.0f));
    // 50 is beyond 40.96 and a second of frames would hold several checks, but the time that
    // counts towards them does not advance at scale 0.
    frames(60);
    EXPECT_EQ(localX(m), 50.0f) << "no check while the game stands still";
    world().time().scale = 1.0f;
    frames(20);
    EXPECT_LE(localX(m), 2.0f * tw);
}

TEST_F(SceneryScrollingTest, APalmFarBehindTheCameraComesBackAheadSizedAndPerhapsMirrored) {
    Object& layer = underCamera(R"(<object name="Layer"><ParalaxBackgroundScript speed="0"/>
        <object name="Palm" at="-2 -1 0"><SpriteRenderer sprite="Test/tall"/><PalmBehaviourScript/></object>
        </object>)");
    Object& palm = *layer.child("Palm");
    frames(1);
    bool mirrored = false, plain = false;
    for (int round = 0; round < 12; ++round) {
        // Left behind: more than a tile behind the camera.
        palm.transform().setPosition(glm::vec3(worldX(*camera_) - tw - 0.01f, palm.transform().position().y, 0));
        const bool wasTurned = turnedAboutY(palm);
        // Each round has its own seed, so the turns vary while the replay stays exact.
        random_.reseed(seed + round);
        Random draws(seed + round);
        frames(31);  // a little over 0.5 s: one check
        const float s = draws.range(0.8f, 1.3f);
        const bool turn = draws.value() > 0.5f;
        const float ahead = draws.range(tw, 3.0f * tw);
        EXPECT_NEAR(worldX(palm) - worldX(*camera_), ahead, 1e-3f);
        EXPECT_GE(ahead, tw);
        EXPECT_LE(ahead, 3.0f * tw);
        EXPECT_EQ(palm.transform().localScale(), glm::vec3(s, s, 1.0f));
        // Unlike the silhouette's, a palm's turn is added to the one it has: a turned palm that
        // draws a turn ends up facing plainly again.
        EXPECT_EQ(turnedAboutY(palm), wasTurned != turn);
        mirrored = mirrored || turn;
        plain = plain || !turn;
        // Its own sprite counts twice: 4 + 4.
        EXPECT_NEAR(palm.transform().localPosition().y, -1.0f - (1.0f - s) * 8.0f * 0.5f, 1e-4f);
        // Moves the next round to another world x, so that a place measured from the world's
        // origin instead of the camera would fail.
        moveCamera(37.0f);
    }
    EXPECT_TRUE(mirrored && plain);
}

TEST_F(SceneryScrollingTest, APalmWithinATileBehindStaysAndAPalmWithRandomHeightKeepsItsHeight) {
    Object& layer = underCamera(R"(<object name="Layer"><ParalaxBackgroundScript speed="0"/>
        <object name="Near" at="-20 -1 0"><PalmBehaviourScript/></object>
        <object name="Far" at="-30 -1 0"><SpriteRenderer sprite="Test/tall"/><PalmBehaviourScript maxRandomY="1"/>
            <object name="Leaves"><SpriteRenderer sprite="Test/square"/></object></object></object>)");
    frames(32);
    EXPECT_EQ(layer.child("Near")->transform().localPosition(), glm::vec3(-20, -1, 0));
    const Object& far = *layer.child("Far");
    EXPECT_GT(worldX(far), tw);
    // A random height range switches off the correction for size, so the palm keeps -1 whatever
    // scale it drew.
    EXPECT_EQ(far.transform().localPosition().y, -1.0f);
    // Its own sprite is 400 pixels at 100 a unit, so 4, and counts twice; the child's square adds
    // 1, giving 9.
    EXPECT_FLOAT_EQ(far.get<PalmBehaviourScript>()->initSize, 4.0f + 4.0f + 1.0f);
}

TEST_F(SceneryScrollingTest, LianesHangAnewWhenTheyStartAndWhenTheyComeBack) {
    Object& l = underCamera(R"(<object name="Lianes"><LianeScript speed="0" liane1="A" liane2="B"/>
        <object name="A" at="1 2 0"/><object name="B" at="-3 0.5 0"/></object>)");
    // Reseeded before the first frame, because lianes draw at their start as well as on re-entry.
    random_.reseed(seed);
    Random draws = replay();
    // Takes three draws from the captured stream at each call, so it must be called for A before B
    // and after the draws for the lianes' own place. Offsets count from the built place: A at (1,
    // 2) hangs with x from 0 to 3 and y from 1 to 7.
    auto expectHung = [&](const char* name, glm::vec3 start) {
        const float a = draws.range(-1.0f, 2.0f);
        const float b = draws.range(-1.0f, 5.0f);
        const float turn = draws.value() > 0.5f ? 90.0f : -90.0f;
        const Transform& t = l.child(name)->transform();
        EXPECT_EQ(t.localPosition(), start + glm::vec3(a, b, 0));
        // A quarter turn about z sends +x to +y (90) or -y (-90).
        EXPECT_NEAR((t.localRotation() * glm::vec3(1, 0, 0)).y, turn / 90.0f, 1e-5f);
    };
    frames(1);
    const float r0 = draws.range(0.0f, tw);
    EXPECT_EQ(l.transform().localPosition(), glm::vec3(r0, 7.0f, 0.0f));
    expectHung("A", {1, 2, 0});
    expectHung("B", {-3, 0.5f, 0});

    l.transform().setLocalPosition(glm::vec3(5.0f * tw + 0.01f, 7.0f, 0.0f));
    frames(20);
    const float r = draws.range(2.0f * tw, 4.0f * tw);
    const bool turned = draws.range(0, 2) == 1;
    EXPECT_EQ(l.transform().localPosition(), glm::vec3(1.0f + r, 7.0f, 0.0f));
    EXPECT_EQ(turnedAboutY(l), turned);
    // The same starts as before: a second hanging begins from the built places, not from where the
    // first one left the lianes.
    expectHung("A", {1, 2, 0});
    expectHung("B", {-3, 0.5f, 0});

    // Inside its stretch it stays.
    l.transform().setLocalPosition(glm::vec3(5.0f * tw, 7.0f, 0.0f));
    frames(20);
    EXPECT_EQ(localX(l), 5.0f * tw);
}

TEST_F(SceneryScrollingTest, LianesComeBackOnlyOutsideTheirStretch) {
    struct Case {
        float x;
        bool back;
    };
    // Exactly -20.48 already comes back, while exactly five tiles, 102.4, still stays.
    for (Case c : {Case{-tw, true}, Case{-tw + 0.01f, false}, Case{5.0f * tw, false}, Case{5.0f * tw + 0.01f, true},
                   Case{-90.0f, true}}) {
        SCOPED_TRACE(c.x);
        Object& l = underCamera(R"(<object name="Lianes"><LianeScript speed="0"/></object>)");
        // Lianes place themselves when they start, so the case's x has to be set after this frame
        // or it would be overwritten.
        frames(1);
        l.transform().setLocalPosition(glm::vec3(c.x, 7.0f, 0.0f));
        frames(20);
        const float x = localX(l);
        if (c.back) {
            // One unit plus two to four tiles, that is 41.96 to 82.92, which lies inside the
            // stretch and so survives a further check.
            EXPECT_GE(x, 1.0f + 2.0f * tw);
            EXPECT_LE(x, 1.0f + 4.0f * tw);
        } else {
            EXPECT_EQ(x, c.x);
        }
        destroy(l);
        frames(1);
    }
}

}  // namespace
}  // namespace zarn::test
