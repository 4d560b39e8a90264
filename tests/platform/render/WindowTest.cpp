/*
 * Checks that opening a window without a display throws a DisplayError whose message is one line,
 * and that a window still opens there when SDL's offscreen driver is asked for by name.
 */
#include "RenderFixture.h"

namespace zarn::test {

TEST(Window, WithoutADisplayItSaysSoInOneLine) {
    setenv("SDL_VIDEODRIVER", "no-such-display", 1);
    try {
        Window window;
        FAIL() << "a window without a display";
    } catch (const DisplayError& e) {
        const std::string message = e.what();
        EXPECT_EQ(message.find('\n'), std::string::npos);
        EXPECT_NE(message.find("display"), std::string::npos) << message;
    }
}

TEST(Window, AGameNobodyCanSeeIsNoWindowUnlessAskedFor) {
    if (std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY")) GTEST_SKIP() << "there is a display here";
    // Takes away the driver name that the test above left in this process's environment.
    unsetenv("SDL_VIDEODRIVER");
    EXPECT_THROW(Window(), DisplayError);
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    Window headless(WindowOptions{.title = "Zarn", .width = 640, .height = 360});
    EXPECT_TRUE(headless.headless());
    EXPECT_EQ(headless.pixelSize(), glm::ivec2(640, 360));
    EXPECT_FLOAT_EQ(headless.pixelScale(), 1.0f);
}

}  // namespace zarn::test
