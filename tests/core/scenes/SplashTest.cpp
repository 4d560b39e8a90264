/*
 * Follows the splash screen to the main menu, with and without an advertising layer. The menu has
 * to wait for the end of the intro and, when there is a layer in use, for its call back as well.
 * FakeAds stands in for that layer: it writes its calls down as text and keeps the call back, so
 * that the test decides when the answer comes.
 */
#include <gtest/gtest.h>

#include <functional>

#include "ScenesFixture.h"
#include "core/scenes/IAdsManager.h"
#include "core/scenes/SplashScreenBinariesManager.h"
#include "core/scenes/SplashScreenController.h"
#include "platform/audio/AudioSource.h"

namespace zarn::test {
namespace {

/// An advertising layer that notes what the splash asks of it and calls back when the test says.
class FakeAds final : public IAdsManager {
public:
    static void describe(Schema<FakeAds>&) {}
    // Static, since the world creates the component and the test cannot reach the instance
    // otherwise. SetUp clears both members, or one test would see the calls of the one before.
    static inline std::vector<std::string> calls;
    static inline std::function<void()> afterInit;

    void LoadAdsDisabledFlag(bool migrate, bool disableAds) override {
        calls.push_back(fmt::format("LoadAdsDisabledFlag {} {}", migrate, disableAds));
    }
    void SplashScreenInit(std::function<void()> done, float maxWaitTime, bool showIntersitialAfterInit,
                          float minTimeBeetweenFullScreens, bool designedForFamilies) override {
        calls.push_back(fmt::format("SplashScreenInit {} {} {} {}", maxWaitTime, showIntersitialAfterInit,
                                    minTimeBeetweenFullScreens, designedForFamilies));
        // Kept and not called, so the splash goes on waiting until a test runs it. A further init
        // would replace it.
        afterInit = std::move(done);
    }
    void DisableAds() override { calls.push_back("DisableAds"); }
};

class Splash : public ScenesFixture {
protected:
    void SetUp() override {
        ScenesFixture::SetUp();
        FakeAds::calls.clear();
        FakeAds::afterInit = nullptr;
        scene("SplashScreenScene", R"(
            <object name="StartUp"><SplashScreenBinariesManager/></object>
            <object name="Intro"><SplashScreenController gameManagerPrefab="GameManager"/><AudioSource/></object>)",
              false);
        scene("MainMenuScene", "");
    }
    // Call it before opening the splash, which already talks to the layer by the end of its first
    // frame.
    void withAdsLayer() { ComponentType::add<FakeAds>(IAdsManager::componentName); }
    SplashScreenController& intro() { return *world().find("Intro")->get<SplashScreenController>(); }
    /// Frames until the main menu runs; -1 when it does not come within `limit`.
    int framesToMenu(int limit = 600) {
        return framesUntil([&] { return activeScene() == "MainMenuScene"; }, limit);
    }
};

TEST_F(Splash, WithoutAnAdvertisingLayerTheMenuFollowsTheEndOfTheIntro) {
    open("SplashScreenScene");
    ASSERT_NE(GameManagerScript::Instance(), nullptr) << "the splash makes the game manager";
    EXPECT_EQ(app_.screenSleep(), ScreenSleep::Never);
    // Here -1 is the wanted result: 120 frames, about two seconds, pass and the menu does not
    // come.
    EXPECT_EQ(framesToMenu(120), -1) << "the intro has not ended";
    EXPECT_EQ(activeScene(), "SplashScreenScene");

    GameManagerScript::Instance()->settings.MusicVolume = 0.3f;
    // Takes the volume from the settings at the time of the call, so the setting has to be changed
    // first.
    intro().AnimatorPlayMusic();
    EXPECT_FLOAT_EQ(world().find("Intro")->get<AudioSource>()->volume, 0.3f);
    intro().endSplashScreen();
    EXPECT_EQ(app_.screenSleep(), ScreenSleep::SystemSetting);
    const int frames = framesToMenu();
    EXPECT_GT(frames, 44);
    // The upper bound is 61 frames: 44 for the darkening, 12 for one 0.2 s wait at 60 frames a
    // second, and 5 for the loader.
    EXPECT_LT(frames, 44 + 12 + 5) << "checked every 0.2 s, then the darkening and the loader";
    EXPECT_EQ(GameManagerScript::Instance()->previouslyLoadedScene, "SplashScreenScene");
    EXPECT_TRUE(errors().empty()) << errors().front();
}

TEST_F(Splash, WhenThePlayerHasNoAdvertsTheyAreTurnedOffAndNotStarted) {
    withAdsLayer();
    // The manager is made here, ahead of the splash, so that the flag is already off when the
    // splash decides about the layer.
    startManager().heroGameState.isAdvertisementAllowed = false;
    open("SplashScreenScene");
    frames(1);
    EXPECT_EQ(FakeAds::calls, (std::vector<std::string>{"DisableAds"}));
    intro().endSplashScreen();
    EXPECT_GT(framesToMenu(), 0);
    // Still the single "DisableAds" after reaching the menu, so the layer was not initialised
    // later either.
    EXPECT_EQ(FakeAds::calls.size(), 1u);
}

TEST_F(Splash, TheAdvertisingLayerStartsFirstAndItsSecondCallBackChangesNothing) {
    withAdsLayer();
    open("SplashScreenScene");
    frames(1);
    // The order matters in this comparison: the stored flag is loaded before the layer is
    // initialised. The numbers are those the splash passes, 0.5 as the longest wait and 45 as the
    // least time between full screens.
    EXPECT_EQ(FakeAds::calls,
              (std::vector<std::string>{"LoadAdsDisabledFlag true false", "SplashScreenInit 0.5 false 45 false"}));
    intro().endSplashScreen();
    // The splash does not apply the 0.5 itself: it still waits after 120 frames, so a layer that
    // never answers would hold it here.
    EXPECT_EQ(framesToMenu(120), -1) << "the advertising layer has not called back";

    FakeAds::afterInit();
    frames(20);
    FakeAds::afterInit();  // a second answer must not start the darkening again
    const int frames = framesUntil([&] { return activeScene() == "LoadScene"; });
    EXPECT_GT(frames, 0);
    // The bound is 27 frames, what remains of 44 after the 20 already run, plus 3. A darkening
    // begun anew by the second answer would take longer than that.
    EXPECT_LT(frames, 44 - 20 + 3);
    EXPECT_GT(framesToMenu(), 0);
}

TEST_F(Splash, DenseSpritesOnANarrowScreenAreLoadedAtHalfResolution) {
    struct Case {
        float pixelsPerUnit;
        int screenWidth;
        bool half;
    };
    // Both conditions must hold, and both limits are exclusive: more than 75 pixels a unit and a
    // width below 1300. So 76 at 1299 is halved, while 75 at 1280 and 100 at 1300 are not.
    for (const Case& c : {Case{100, 1280, true}, Case{100, 1300, false}, Case{75, 1280, false}, Case{76, 1299, true}})
        EXPECT_EQ(SplashScreenBinariesManager::halfResolution(c.pixelsPerUnit, c.screenWidth), c.half)
            << c.pixelsPerUnit << " px a unit, " << c.screenWidth << " px wide";
}

}  // namespace
}  // namespace zarn::test
