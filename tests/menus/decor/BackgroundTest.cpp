// The menu's backdrop: its size on wide screens, and what it does when the hero's template is missing.

#include <gtest/gtest.h>

#include "DecorFixture.h"
#include "menus/decor/BackgroundMenuController.h"
#include "menus/decor/MainMenuCharacter2DController.h"

namespace zarn::test {
namespace {

/// A backdrop with its near plane and a floor on it, as the shipped one has; the test's content holds no hero.
constexpr const char* backdrop = R"(
  <object name="Background"><BackgroundMenuController/>
    <object name="Plan_1" at="1 0"><object name="Floor" at="0 -3.7"><BoxCollider size="30 0.5"/></object></object>
  </object>)";

// `scale` is the one factor expected on all three axes of the backdrop for a window of `width` x
// `height` pixels.
struct Screen {
    int width, height;
    float scale;
};

class BackdropOnScreen : public DecorFixture, public ::testing::WithParamInterface<Screen> {};

// The scale is compared exactly, so it has to be set rather than eased in, and it has to be there
// as soon as the scene is open, since no frame runs first.
TEST_P(BackdropOnScreen, GrowsOnlyOnScreensWiderThanOnePointNine) {
    scene("Menu", backdrop);
    open("Menu", GetParam().width, GetParam().height);
    EXPECT_EQ(find("Background").transform().localScale(), glm::vec3(GetParam().scale));
}

// The limit is exclusive: 1368 / 720 is 1.9 and keeps scale 1.0, while 1440 / 720 is 2.0 and gets
// 1.1. The factor doesn't grow with the ratio, as 21:9 gets the same 1.1.
INSTANTIATE_TEST_SUITE_P(Screens, BackdropOnScreen,
                         ::testing::Values(Screen{1440, 720, 1.1f},  // 2.0
                                           Screen{1280, 720, 1.0f},  // 1.78
                                           Screen{1680, 720, 1.1f},  // 21:9
                                           Screen{1024, 768, 1.0f},  // 4:3
                                           Screen{1368, 720, 1.0f}   // 1.9 itself
                                           ));

using Backdrop = DecorFixture;

TEST_F(Backdrop, WithoutAnyHeroTemplateLogsThreeErrorsAndSendsNobody) {
    scene("Menu", backdrop);
    open("Menu");
    frames(2);
    // No level is unlocked here, so the stage asked for is 1; the default is tried next, and its
    // failure adds the third line.
    EXPECT_EQ(plainErrors(), (std::vector<std::string>{"Failed to load hero:1", "Trying to load Default hero:",
                                                       "Failed to load Default Level"}));
    EXPECT_FALSE(find("Background").get<BackgroundMenuController>()->zarn);
    clearLog();
    // At 60 frames a second this is 1.5 seconds, enough to run past the hero's one-second delay
    // with `zarn` still null.
    frames(90);
    EXPECT_TRUE(plainErrors().empty()) << "the second that sends the hero passes without one: "
                                       << plainErrors().front();
}

TEST_F(Backdrop, WithoutTheMenuHeroMakesTheDefaultOneWhereItStandsUnderTheNearPlane) {
    write("HeroStates/HeroState1.xml", R"(<object name="HeroState1" at="2 1"/>)");
    scene("Menu", backdrop);
    GameManagerScript& manager = open("Menu");
    // The levels are unlocked after the scene opens but before its first frame. The stage is read
    // only once frames run, which is why the log below names hero 3 and not hero 1.
    for (int n = 1; n <= 18; ++n)
        manager.gameLevels.gameLevelsArray[n - 1].LevelStatus = GameLevel::LevelStatuses::Unlocked;
    frames(2);
    EXPECT_EQ(plainErrors(), (std::vector<std::string>{"Failed to load hero:3", "Trying to load Default hero:"}));
    Object* fallback = find("Plan_1").child("HeroState1(Clone)");
    ASSERT_NE(fallback, nullptr);
    // The template's own place (2, 1) is dropped: kept under the plane at x 1, it would have put
    // the hero at (3, 1).
    EXPECT_EQ(fallback->transform().position(), glm::vec3(1.0f, 0.0f, 0.0f)) << "at the plane's origin";
    clearLog();
    frames(90);
    EXPECT_TRUE(plainErrors().empty()) << plainErrors().front();
}

}  // namespace
}  // namespace zarn::test
