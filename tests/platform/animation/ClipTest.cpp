/*
 * Tests easing, curve sampling and clip loading, from the bare formula up to a scene that names a
 * clip. Apart from the easing test, the tests write clip XML, load it through Assets, and then
 * either sample the curves or look into the text of the ContentError. Expected values are worked
 * out by hand and kept in tables beside their input.
 */
#include "AnimationFixture.h"
#include "platform/animation/AnimationClip.h"
#include "platform/animation/Ease.h"
#include "platform/content/ContentError.h"

namespace zarn::test {

using ClipFile = AnimationFixture;

TEST(Ease, EachKindAtItsTellingPoints) {
    struct Case {
        Ease kind;
        float u, expected;
    };
    // In is u squared and Out its mirror, 1 - (1 - u) squared, so 0.1 gives 1 - 0.81 = 0.19. InOut
    // fits 3u^2 - 2u^3: 0.25 gives 0.1875 - 0.03125 = 0.15625. Step holds 0 until u reaches 1.
    const Case cases[] = {
        {Ease::Linear, 0.25f, 0.25f}, {Ease::In, 0.5f, 0.25f},        {Ease::In, 0.9f, 0.81f},
        {Ease::Out, 0.5f, 0.75f},     {Ease::Out, 0.1f, 0.19f},       {Ease::InOut, 0.25f, 0.15625f},
        {Ease::InOut, 0.5f, 0.5f},    {Ease::InOut, 0.75f, 0.84375f}, {Ease::Step, 0.99f, 0.0f},
        {Ease::Step, 1.0f, 1.0f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(ease(c.kind, c.u), c.expected, 1e-6f) << static_cast<int>(c.kind) << " at " << c.u;
    // The ends are compared exactly, without a tolerance, so that a segment begins and ends on its
    // keys' own values.
    for (Ease kind : {Ease::Linear, Ease::In, Ease::Out, Ease::InOut}) {
        EXPECT_EQ(ease(kind, 0.0f), 0.0f);
        EXPECT_EQ(ease(kind, 1.0f), 1.0f);
    }
}

TEST_F(ClipFile, CurvesWrittenByHandSampleAsTheirKeysSay) {
    struct Case {
        const char* curve;  // the attributes and keys of one curve
        float time, expected;
    };
    // Time becomes u between two keys, so "in" at 0.5 gives 0.25 * 10 = 2.5. Cubic is a Hermite
    // curve with a leaving and an arriving slope: 30 and 0 at 0.5 give 5 + 0.125 * 30 = 8.75. With
    // no slopes written, 3.125 fits slope 0 at the first key and 30 / 1 at the middle one: 5 -
    // 0.125 * 0.5 * 30.
    const Case cases[] = {
        {R"(property="x">0 0 in; 1 10)", 0.5f, 2.5f},
        {R"(property="x">0 0 out; 1 10)", 0.5f, 7.5f},
        {R"(property="x" ease="ease">0 0; 1 10)", 0.25f, 1.5625f},  // the curve's easing for keys naming none
        {R"(property="x">0 0 step; 1 10)", 0.99f, 0.0f},
        {R"(property="x">0 0 step; 1 10)", 1.0f, 10.0f},
        {R"(property="x">0 0; 0.5 4; 0.5 -4; 1 0)", 0.75f, -2.0f},  // two keys at one time jump
        {R"(property="x">0.2 3; 1 5)", 0.1f, 3.0f},                 // before the first key: its value
        {R"(property="x">0 0 cubic 0 0; 1 10)", 0.5f, 5.0f},
        {R"(property="x">0 0 cubic 30 0; 1 10)", 0.5f, 8.75f},
        {R"(property="x">0 0 cubic 0 -30; 1 10)", 0.75f, 12.65625f},       // overshoots: follow-through
        {R"(property="x">0 0 cubic; 0.5 10 cubic; 1 30)", 0.25f, 3.125f},  // slopes from the neighbours
        {R"(property="rotation">0 -25 ease; 0.3 25 ease; 0.6 -25)", 0.15f, 0.0f},
    };
    // The cases share one clip, one curve a line, so the loaded curves must keep the order of the
    // table.
    std::string xml = R"(<clip length="1">)";
    for (const Case& c : cases) xml += std::string("\n<curve ") + c.curve + "</curve>";
    write("Animations/Curves.xml", xml + "\n</clip>");
    auto clip = world().assets().load<AnimationClip>("Animations/Curves");
    ASSERT_NE(clip, nullptr);
    // Fatal on a mismatch, because the loop below uses one index for both lists.
    ASSERT_EQ(clip->curves.size(), std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_NEAR(clip->curves[i].sample(cases[i].time), cases[i].expected, 1e-4f) << cases[i].curve;
}

TEST_F(ClipFile, MistakesAreRefusedWithFileAndLine) {
    struct Case {
        const char* body;  // written on line 2 of the clip
        const char* says;
    };
    const Case cases[] = {
        {R"(<curve property="wobble">0 1</curve>)", "\"wobble\" is not a property a clip can move"},
        {R"(<curve property="x">0.5 1; 0.2 2</curve>)", "keys go in time order"},
        {R"(<curve property="x">0 0 bouncy; 1 1</curve>)", "\"bouncy\" is not an easing"},
        {R"(<curve property="x">0 abc</curve>)", "\"abc\" is not a number"},
        {R"(<curve property="x">0 0; 3 1</curve>)", "lies past the clip's length"},
        {R"(<curve property="x" ease="ease"></curve>)", "a curve needs keys"},
        {R"(<curve property="sprite">0 Bugs/a ease</curve>)", "sprite and active keys are \"time value\""},
        {R"(<curve property="Nothing.fill">0 1</curve>)", "names no component <Nothing>"},
        {R"(<curve property="SpriteRenderer.glow">0 1</curve>)", "<SpriteRenderer> has no field \"glow\""},
        {R"(<event time="0.5" call="Nope"/>)", "no component has a method \"Nope\""},
        {R"(<event time="0.5" call="Mark" int="1" string="a"/>)", "an event takes one argument"},
        {R"(<key time="1"/>)", "a clip holds <curve> and <event>, not <key>"},
        {R"(<curve property="x" speed="2">0 1</curve>)", "<curve> has no attribute \"speed\""},
        {R"(<curve property="x">0 1<curve>)", "Bad.xml:"},  // malformed XML
    };
    for (const Case& c : cases) {
        write("Animations/Bad.xml", std::string("<clip length=\"1\">\n") + c.body + "\n</clip>");
        Assets fresh({root_});  // a cache of its own, so that every case is read anew
        try {
            fresh.load<AnimationClip>("Animations/Bad");
            ADD_FAILURE() << "accepted: " << c.body;
        } catch (const ContentError& e) {
            const std::string what = e.what();
            EXPECT_NE(what.find(c.says), std::string::npos) << what;
            // For malformed XML only the file name is required; the line reported is left open.
            if (std::string_view(c.says) != "Bad.xml:") {
                EXPECT_NE(what.find("Bad.xml:2:"), std::string::npos) << what;
            }
        }
    }
}

TEST_F(ClipFile, AComponentNamingABadClipFailsTheLoadWithBothPlaces) {
    write("Animations/Bad.xml", "<clip length=\"1\">\n<curve property=\"x\">0 zero</curve>\n</clip>");
    try {
        build(R"(<object name="Sign"><Animation clips="Animations/Bad"/></object>)");
        ADD_FAILURE() << "accepted";
    } catch (const ContentError& e) {
        const std::string what = e.what();
        EXPECT_NE(what.find("test.xml:1:"), std::string::npos) << what;
        EXPECT_NE(what.find("Bad.xml:2:"), std::string::npos) << what;
    }
}

}  // namespace zarn::test
