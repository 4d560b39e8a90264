// The cave screen on the game's own scene: its panels and the dimming, and Back. (The carousel and a new stage's
// show, which need the heroes running on the floor, are played by the cave scripts.)

#include "CaveFixture.h"
#include "cave/screen/CaveCameraScript.h"
#include "cave/screen/GUICave.h"
#include "cave/screen/PlatformerController2dCave.h"
#include "core/scenes/ScreenFaderController.h"
#include "core/state/GameManagerScript.h"
#include "platform/physics/Collider.h"

namespace zarn::test {
namespace {

using RunStatus = PlatformerController2dCave::RunStatus;

class ScreenTest : public CaveFixture {
protected:
    GUICave& openScreen() {
        if (!world_) startGame();
        world().loadSceneNow("CaveScene");
        frames(2);
        return *world().find("GUICave")->get<GUICave>();
    }
    CaveCameraScript& camera() { return *Camera::main()->object().get<CaveCameraScript>(); }
    PlatformerController2dCave& heroOf(int stage) {
        return *world().find("HeroStateCave" + std::to_string(stage + 1))->get<PlatformerController2dCave>();
    }
    /// Runs frames until the shown hero stands idle, at most `limit` seconds.
    void untilIdle(float limit = 8.0f) {
        for (int i = 0; i < static_cast<int>(limit * 60.0f); ++i) {
            frames(1);
            if (!camera().actualController()->isActive && camera().actualController()->state() == RunStatus::IDLE)
                return;
        }
    }
    ScreenFaderController& fader() { return *world().find("ScreenFader")->get<ScreenFaderController>(); }
};

TEST_F(ScreenTest, OneListAtATimeDimsTheCaveAndClosingTheLastLiftsTheDimming) {
    GameManagerScript::isStoreLoaded = true;  // past the gate of a first visit without a connection
    GUICave& screen = openScreen();
    screen.GetFree_btn();
    frames(1);
    EXPECT_TRUE(screen.isFaded);
    EXPECT_FLOAT_EQ(fader().fadeColor.a, 0.8f);
    screen.abilities_btn();
    EXPECT_TRUE(screen.buttonAbilities);
    EXPECT_FALSE(screen.buttonGetFree);
    frames(1);
    EXPECT_FLOAT_EQ(fader().fadeColor.a, 0.8f);
    EXPECT_FALSE(world().find("arrowLeft")->get<Collider>()->enabled());

    screen.abilities_btn();
    frames(1);
    EXPECT_FALSE(screen.isFaded);
    EXPECT_FLOAT_EQ(fader().fadeColor.a, 0.1f);
    // The arrows take taps again a moment later.
    EXPECT_FALSE(world().find("arrowLeft")->get<Collider>()->enabled());
    frames(30);
    EXPECT_TRUE(world().find("arrowLeft")->get<Collider>()->enabled());
}

TEST_F(ScreenTest, BackClosesTheCollectionFirstAndThenLeavesOnce) {
    GUICave& screen = openScreen();
    screen.collection_btn();
    EXPECT_EQ(CaveCameraScript::getBackgroundStatus(), CaveCameraScript::BackgroundStatus::CLOSE);
    EXPECT_EQ(heroOf(0).state(), RunStatus::GO_OUT);
    screen.BackAction();
    EXPECT_FALSE(screen.buttonCollection);
    EXPECT_EQ(CaveCameraScript::getBackgroundStatus(), CaveCameraScript::BackgroundStatus::NORMAL);
    EXPECT_FALSE(fader().sceneClosing);
    screen.BackAction();
    EXPECT_TRUE(fader().sceneClosing);
    EXPECT_EQ(fader().nextScene, "MainMenuScene");
    EXPECT_TRUE(screen.isEndingScene);
}

}  // namespace
}  // namespace zarn::test
