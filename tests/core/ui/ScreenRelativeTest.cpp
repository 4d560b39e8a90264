/*
 * Checks how objects are placed and scaled from what the main camera shows, repeated for three
 * screen shapes. The view reaches size units up and down from the camera and size times the aspect
 * to either side, and the expected values are worked out from that as formulas in the aspect. Each
 * test builds a camera first, then the object, and steps a frame so that the placement happens.
 */
#include <cmath>
#include <optional>

#include "UiFixture.h"
#include "core/ui/ScreenRelativePosition.h"
#include "core/ui/ScreenRelativeScale.h"
#include "platform/render/Camera.h"

namespace zarn::test {
namespace {

struct Screen {
    const char* name;
    int width, height;
    // The casts keep this from being an integer division, which would turn 1280 / 720 into 1.
    float aspect() const { return static_cast<float>(width) / static_cast<float>(height); }
};

/// The same rules on a tablet, a phone and a long phone.
class ScreenRelativeTest : public UiFixture, public ::testing::WithParamInterface<Screen> {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        screen(GetParam().width, GetParam().height);
    }
    Camera& camera(float size, glm::vec2 at) {
        Object& o = build(fmt::format(R"(<object name="Main Camera" tag="MainCamera" at="{} {} -10">
            <Camera size="{}"/></object>)",
                                      at.x, at.y, size));
        return *o.get<Camera>();
    }
    /// A panel at (3, 4, 2) pinned by `settings`, with a card of `card` size when given.
    ScreenRelativePosition& panel(const std::string& settings, std::optional<glm::vec2> card = std::nullopt) {
        // Without a card the panel has no renderer, and so no size to keep inside the view.
        const std::string picture = card ? fmt::format(R"(<Card size="{} {}"/>)", card->x, card->y) : "";
        Object& o = build(fmt::format(R"(<object name="Panel" at="3 4 2">{}<ScreenRelativePosition {}/></object>)",
                                      picture, settings));
        return *o.get<ScreenRelativePosition>();
    }
};

TEST_P(ScreenRelativeTest, PinsToTheEdgesOfTheView) {
    const float A = GetParam().aspect();
    struct Case {
        const char* settings;
        std::optional<glm::vec2> card;
        float cameraSize;
        glm::vec2 cameraAt;
        glm::vec2 expected;
    };
    // A horizontal edge and its margin move y, a vertical edge and its margin move x. A card is
    // kept wholly inside by half its size: in the second case the bottom is at 0 - 5, plus the
    // margin 0.5 and 1 for half the card's height, giving -3.5. The first case names no edge and
    // lands at the camera's position plus the margins.
    const Case cases[] = {
        {R"(horizontalMargin="1" verticalMargin="2")", std::nullopt, 5.0f, {10, 0}, {12, 1}},
        // NONE leaves its axis where it was, wherever the camera is.
        {R"(horizontalEdge="BOTTOM" horizontalMargin="0.5" verticalEdge="NONE")",
         glm::vec2(1, 2),
         5.0f,
         {10, 0},
         {3, -3.5f}},
        {R"(horizontalEdge="NONE" verticalEdge="RIGHT")", glm::vec2(1, 1), 4.0f, {0, 0}, {A * 4 - 0.5f, 4}},
        {R"(horizontalEdge="TOP" horizontalMargin="0.5" verticalEdge="LEFT" verticalMargin="0.25")",
         glm::vec2(2, 1),
         5.0f,
         {-1, 2},
         {-1 + 0.25f - A * 5 + 1, 2 + 5 - 0.5f - 0.5f}},
        // Without a renderer the object itself stands at the margin.
        {R"(horizontalEdge="TOP" horizontalMargin="0.5" verticalEdge="NONE")",
         std::nullopt,
         5.0f,
         {0, 1},
         {3, 1 + 5 - 0.5f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.settings);
        Camera& cam = camera(c.cameraSize, c.cameraAt);
        ScreenRelativePosition& p = panel(c.settings, c.card);
        frames(1);
        const glm::vec3 got = p.transform().position();
        EXPECT_NEAR(got.x, c.expected.x, 1e-4f);
        EXPECT_NEAR(got.y, c.expected.y, 1e-4f);
        EXPECT_EQ(got.z, 2.0f) << "z is never changed";
        EXPECT_EQ(p.newPosition(), got);
        destroy(p.object());
        destroy(cam.object());
        // The old camera must be gone before the next case builds its own, as both carry the
        // MainCamera tag.
        frames(1);
    }
}

TEST_P(ScreenRelativeTest, PlacedOnceUnlessEnabledWhilePlaying) {
    const float A = GetParam().aspect();
    Camera& cam = camera(5.0f, {0, 0});
    ScreenRelativePosition& once = panel(R"(verticalEdge="RIGHT" verticalMargin="1")", glm::vec2(2, 2));
    frames(1);
    EXPECT_FALSE(once.enabled()) << "it switched itself off after its first frame";
    // Half the view's width, less the margin and half the card: 6.667 - 1 - 1 = 4.667 on the 1024
    // by 768 screen.
    const float placed = A * 5 - 1 - 1;
    EXPECT_NEAR(once.transform().position().x, placed, 1e-4f);

    once.verticalMargin = 2;
    EXPECT_TRUE(once.isDirty());
    // The component is disabled by now, so frames do not apply the change and RefreshPosition()
    // has to.
    frames(2);
    EXPECT_NEAR(once.transform().position().x, placed, 1e-4f) << "a change waits";
    once.RefreshPosition();
    EXPECT_NEAR(once.transform().position().x, placed - 1, 1e-4f);
    EXPECT_FALSE(once.isDirty());

    // Following: a margin animated in a frame's updates, and the camera's moves, show in that frame.
    ScreenRelativePosition& follows =
        panel(R"(verticalEdge="LEFT" horizontalEdge="NONE" enabledWhilePlaying="true")", glm::vec2(2, 2));
    frames(1);
    EXPECT_NEAR(follows.transform().position().x, -A * 5 + 1, 1e-4f);
    follows.verticalMargin = 0.5f;
    cam.transform().setPosition(glm::vec3(4, 3, -10));
    frames(1);
    EXPECT_TRUE(follows.enabled());
    EXPECT_NEAR(follows.transform().position().x, 4 + 0.5f - A * 5 + 1, 1e-4f);
    // The camera moved up to 3, but with no horizontal edge the panel keeps its y.
    EXPECT_EQ(follows.transform().position().y, 4.0f);
    // A camera that shows more (a zoom) follows too.
    cam.size = 6;
    frames(1);
    EXPECT_NEAR(follows.transform().position().x, 4 + 0.5f - A * 6 + 1, 1e-4f);
}

TEST_P(ScreenRelativeTest, ScaleFollowsTheViewsWidthUpToAnAspectOf1Point8) {
    camera(5.12f, {0, 0});
    Object& o = build(R"(<object name="Logo" scale="2 1 1"><ScreenRelativeScale/></object>)");
    frames(1);
    // The cap bites on 2520 by 1080, whose aspect 2.33 counts as 1.8 and gives 0.9; 1024 by 768
    // gives 1.333 / 2 = 0.667.
    const float f = std::min(GetParam().aspect(), 1.8f) * 5.12f / 10.24f;
    EXPECT_NEAR(o.transform().localScale().x, 2 * f, 1e-5f);
    EXPECT_NEAR(o.transform().localScale().y, f, 1e-5f);
    if (GetParam().aspect() >= 1.8f) {
        EXPECT_NEAR(f, 0.9f, 1e-6f);
    }
    // The factor multiplies the scale already there, so applying it again in a later frame would
    // give f * f.
    frames(5);
    EXPECT_NEAR(o.transform().localScale().y, f, 1e-5f) << "once only";
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreenRelativeTest,
                         ::testing::Values(Screen{"FourByThree", 1024, 768}, Screen{"SixteenByNine", 1280, 720},
                                           Screen{"TwentyOneByNine", 2520, 1080}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zarn::test
