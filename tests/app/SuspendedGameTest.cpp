// The real game's frame loop under an advert: the game stands still while the advert counts down on real time,
// takes the player's tap or Back, and holds the sound.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <optional>

#include "app/GameHost.h"
#include "platform/input/ScriptedInputSource.h"
#include "platform/render/Camera.h"
#include "platform/scene/World.h"
#include "platform/storage/PreferencesStore.h"
#include "platform/system/CurlHttpClient.h"
#include "platform/system/Reachability.h"
#include "platform/system/RecordingLinkOpener.h"
#include "progression/adverts/HouseAdPackage.h"

namespace zarn {
namespace {

// Brings the real game to the point where a rewarded advert is ready. The tests then show it,
// which stops the game, and drive the host by frames and scripted input until the callback stores
// an answer in `result`.
class SuspendedGame : public ::testing::Test {
protected:
    SuspendedGame() {
        GameOptions options;
        options.dataFolder = std::filesystem::temp_directory_path() / ("zarn-suspended-" + std::to_string(getpid()));
        // Each test starts from an empty save, whatever an earlier one left under the same process
        // id.
        std::filesystem::remove_all(options.dataFolder);
        options.contentRoots = {ZARN_BAKED_DIR};
        host.emplace(options, GameServices{input, AudioDevice::openSilent(), http, links, reachability});
        host->store().setInt(HouseAdPackage::consentKey, 1);
        host->start();
        // Gives up after 600 frames, ten seconds. A constructor cannot use ASSERT, so running out
        // is reported by showRewarded(). The package may not exist yet in the first frames, hence
        // the null check.
        for (int i = 0; i < 600 && !(HouseAdPackage::current() && HouseAdPackage::current()->isRewardedReady()); ++i)
            frame();
    }

    void frame(int count = 1) {
        for (int i = 0; i < count; ++i) host->frame(1.0f / 60.0f);
    }
    // Valid only while a package exists; showRewarded() checks that first.
    HouseAdPackage& advert() { return *HouseAdPackage::current(); }
    void showRewarded() {
        ASSERT_TRUE(HouseAdPackage::current() && advert().isRewardedReady());
        // No value in `result` means not answered yet, true means watched to the end and false
        // means skipped.
        advert().showRewarded([this](bool watched) { result = watched; });
        frame(2);  // drawn once, then the game stops under it
        ASSERT_TRUE(host->paused());
    }
    /// Taps the world point `at` of the scene's camera.
    void tapAt(glm::vec2 at) {
        const glm::vec2 pixel = Camera::main()->worldToScreen(glm::vec3(at, 0.0f));
        // Finger down and finger up each get a frame of their own, so the game sees both states.
        input.press(pixel.x, pixel.y);
        frame();
        input.release();
        frame();
    }

    ScriptedInputSource input;
    CurlHttpClient http;
    RecordingLinkOpener links;
    FixedReachability reachability{false};
    std::optional<GameHost> host;
    std::optional<bool> result;
};

TEST_F(SuspendedGame, ARewardedAdvertCountsDownOnRealTimeWithTheSoundHeld) {
    showRewarded();
    EXPECT_TRUE(host->audio().isSuspended());
    const long long frameOfGame = host->world().time().frame;
    // These 240 frames and the one that stopped the game make 241. From a count of 5 seconds that
    // leaves 5 - 241/60 = 0.983, the value expected below.
    frame(60 * 4);
    EXPECT_EQ(host->world().time().frame, frameOfGame) << "no frame of the game runs behind the advert";
    EXPECT_FALSE(result.has_value());
    // The frame that stopped the game was the advert's first.
    EXPECT_NEAR(advert().secondsLeft(), 1.0f - 1.0f / 60.0f, 1e-3f);
    // Brings the count to 301 frames, just past the 300 that five seconds take.
    frame(60);
    ASSERT_EQ(result, true) << "watched to the end";
    EXPECT_FALSE(host->paused());
    EXPECT_FALSE(host->audio().isSuspended());
    frame();
    EXPECT_GT(host->world().time().frame, frameOfGame);
}

TEST_F(SuspendedGame, TheCardsButtonAndBackSkip) {
    showRewarded();
    Object* button = host->world().findPath("AdvertCard(Clone)/Button");
    ASSERT_NE(button, nullptr);
    // 2.5 units to the right lies outside the button, so the advert must stay up and unanswered.
    tapAt(glm::vec2(button->transform().position()) + glm::vec2(2.5f, 0.0f));
    EXPECT_FALSE(result.has_value()) << "a tap beside the button is not an answer";
    tapAt(button->transform().position());
    EXPECT_EQ(result, false);
    EXPECT_FALSE(host->paused());

    // The first answer was false too. Without the reset, the last check would pass even if Back
    // did nothing.
    result.reset();
    frame();
    showRewarded();
    input.keyDown(KeyCode::Escape);
    frame();
    input.keyUp(KeyCode::Escape);
    EXPECT_EQ(result, false);
}

TEST_F(SuspendedGame, ComingBackFromBehindReturnsToTheAdvertWhichWaitedMeanwhile) {
    showRewarded();
    const float left = advert().secondsLeft();
    host->pause(true);
    frame(60 * 10);
    // Compared exactly, since not even one frame may be taken off the count.
    EXPECT_EQ(advert().secondsLeft(), left) << "the advert does not run while the application is behind";
    // Lifts just the application's own pause; the advert still holds the game, so paused() remains
    // true.
    host->pause(false);
    EXPECT_TRUE(host->paused()) << "the advert is still up";
    EXPECT_TRUE(host->audio().isSuspended());
    // 300 frames are enough, as the advert has already used at least one of its own.
    frame(60 * 5);
    EXPECT_EQ(result, true);
    EXPECT_FALSE(host->paused());
}

}  // namespace
}  // namespace zarn
