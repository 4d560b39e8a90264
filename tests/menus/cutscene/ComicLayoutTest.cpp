// The game's comic template on screens of several shapes: the panels lie on their points, the points keep to the
// view, and panels, gutters and the continue button all fit without overlapping.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CutsceneFixture.h"
#include "platform/render/SpriteRenderer.h"

namespace zarn::test {
namespace {

struct ScreenCase {
    const char* name;
    glm::ivec2 pixels;
};

class ComicLayout : public CutsceneFixture, public ::testing::WithParamInterface<ScreenCase> {
protected:
    Rect bounds(const std::string& path) { return comic()->child(path)->get<SpriteRenderer>()->bounds(); }
};

TEST_P(ComicLayout, PanelsLieOnTheirPointsInsideTheView) {
    open(GetParam().pixels);
    show(2);
    until(8.0f);  // every panel has come in, and the continue button waits
    const Rect view = camera().viewBounds();
    std::vector<Rect> pictures;
    for (int k = 1; k <= 5; ++k) {
        const std::string n = std::to_string(k);
        const glm::vec3 slide = comic()->child("Slide" + n)->transform().position();
        const glm::vec3 point = comic()->child("RelativePositionPoints/p" + n)->transform().position();
        EXPECT_NEAR(slide.x, point.x, 1e-4f) << "panel " << k;
        EXPECT_NEAR(slide.y, point.y, 1e-4f) << "panel " << k;
        const Rect picture = bounds("Slide" + n + "/Panel");
        EXPECT_NEAR(picture.size().x, k <= 3 ? 4.4f : 6.7f, 0.02f) << "panel " << k;
        EXPECT_NEAR(picture.size().y, 3.9f, 0.02f) << "panel " << k;
        EXPECT_TRUE(view.contains(picture.min) && view.contains(picture.max)) << "panel " << k << " is cut off";
        pictures.push_back(picture);
    }
    // The rows are centred on the view, top above bottom.
    EXPECT_NEAR(pictures[0].min.x - view.min.x, view.max.x - pictures[2].max.x, 1e-3f);
    EXPECT_NEAR(pictures[3].min.x - view.min.x, view.max.x - pictures[4].max.x, 1e-3f);
    EXPECT_GT(pictures[0].min.y, pictures[3].max.y);

    const Rect button = bounds("SkipBtnContainer/SkipButton");
    EXPECT_FALSE(button.empty());
    EXPECT_TRUE(view.contains(button.min) && view.contains(button.max)) << "the continue button is cut off";
    pictures.push_back(button);
    for (size_t a = 0; a < pictures.size(); ++a)
        for (size_t b = a + 1; b < pictures.size(); ++b)
            EXPECT_FALSE(pictures[a].overlaps(pictures[b])) << a + 1 << " overlaps " << b + 1;

    const Rect backdrop = bounds("Backdrop");
    EXPECT_TRUE(backdrop.contains(view.min) && backdrop.contains(view.max)) << "the backdrop leaves a gap";
}

INSTANTIATE_TEST_SUITE_P(Screens, ComicLayout,
                         ::testing::Values(ScreenCase{"FourByThree", {1024, 768}},
                                           ScreenCase{"SixteenByNine", {1280, 720}},
                                           ScreenCase{"TwentyOneByNine", {2520, 1080}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zarn::test
