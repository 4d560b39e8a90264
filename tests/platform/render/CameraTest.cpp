/*
 * Checks how a camera turns world points into pixels and back, which camera counts as the main
 * one, and that the view takes its shape from the window. Each test first makes a renderer with
 * draw or drawNothing, then adds its cameras. The answers are read straight after a change,
 * without a frame in between.
 */
#include "RenderFixture.h"

namespace zarn::test {

class CameraView : public RenderFixture {};

TEST_F(CameraView, ScreenAndWorldPointsConvertBothWaysAtAnyAspect) {
    struct Case {
        const char* what;
        glm::ivec2 screen;
    };
    const Case cases[] = {{"4:3", {1024, 768}}, {"16:9", {1280, 720}}, {"21:9", {2520, 1080}}};
    for (const Case& c : cases) {
        drawNothing(c.screen.x, c.screen.y);
        Camera& cam = camera(5.2f, {3.0f, -1.0f});
        const float aspect = static_cast<float>(c.screen.x) / static_cast<float>(c.screen.y);
        // The camera's size is half the view's height, 5.2 of 10.4 units. At 4:3 the view reaches
        // 6.93 units to each side of x = 3, from -3.93 to 9.93.
        const float halfWidth = 5.2f * aspect;
        EXPECT_NEAR(cam.aspect(), aspect, 1e-5) << c.what;
        EXPECT_NEAR(cam.viewSize().y, 10.4f, 1e-5) << c.what;

        // Screen points count from the bottom-left, window points from the top-left.
        const glm::vec2 bottomLeft = cam.screenToWorld({0, 0});
        EXPECT_NEAR(bottomLeft.x, 3.0f - halfWidth, 1e-3) << c.what;
        EXPECT_NEAR(bottomLeft.y, -1.0f - 5.2f, 1e-3) << c.what;
        const glm::vec2 topLeft = cam.windowToWorld({0, 0});
        EXPECT_NEAR(topLeft.y, -1.0f + 5.2f, 1e-3) << c.what;
        const glm::vec2 middle = cam.worldToScreen({3.0f, -1.0f, 0.0f});
        EXPECT_NEAR(middle.x, c.screen.x / 2.0f, 1e-2) << c.what;
        EXPECT_NEAR(middle.y, c.screen.y / 2.0f, 1e-2) << c.what;

        // At 4:3 the first point lies left of the view, so the conversions must also hold off
        // screen, without clamping.
        for (glm::vec2 p : {glm::vec2(-4.5f, 2.25f), glm::vec2(7.9f, -6.0f), glm::vec2(3.0f, -1.0f)}) {
            const glm::vec2 back = cam.screenToWorld(cam.worldToScreen(glm::vec3(p, 0)));
            EXPECT_NEAR(back.x, p.x, 1e-3) << c.what;
            EXPECT_NEAR(back.y, p.y, 1e-3) << c.what;
            const glm::vec2 window = cam.worldToWindow(glm::vec3(p, 0));
            EXPECT_NEAR(window.y, c.screen.y - cam.worldToScreen(glm::vec3(p, 0)).y, 1e-2) << c.what;
        }

        const Rect view = cam.viewBounds();
        EXPECT_NEAR(view.min.x, 3.0f - halfWidth, 1e-3) << c.what;
        EXPECT_NEAR(view.max.y, 4.2f, 1e-3) << c.what;

        destroy(cam.object());
        frames(1);
        // removeSystem takes the renderer itself, so it comes before reset destroys it; the next
        // pass makes one of another size.
        world().removeSystem(*renderer_);
        renderer_.reset();
    }
}

TEST_F(CameraView, TheMainCameraIsTheTaggedOneElseTheFirst) {
    drawNothing();
    EXPECT_EQ(Camera::main(), nullptr);
    Object& first = build(R"(<object name="Side"><Camera size="2"/></object>)");
    EXPECT_EQ(Camera::main(), first.get<Camera>());
    Object& tagged = build(R"(<object name="Main" tag="MainCamera"><Camera/></object>)");
    EXPECT_EQ(Camera::main(), tagged.get<Camera>());
    // Neither an inactive object nor a disabled camera counts, whether tagged or not.
    tagged.setActive(false);
    EXPECT_EQ(Camera::main(), first.get<Camera>());
    first.get<Camera>()->setEnabled(false);
    EXPECT_EQ(Camera::main(), nullptr);
}

TEST_F(CameraView, TheViewFollowsTheWindowsShape) {
    draw(400, 300);
    Camera& cam = camera(5.2f);
    EXPECT_NEAR(cam.aspect(), 4.0f / 3.0f, 1e-5);
    window_->setSize({630, 270});
    EXPECT_NEAR(cam.aspect(), 21.0f / 9.0f, 1e-5);
    EXPECT_EQ(renderer_->capture().width(), 630);
}

}  // namespace zarn::test
