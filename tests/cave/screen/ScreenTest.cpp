// The cave screen on the game's own scene: the carousel, the panels and the dimming, Back, and a new stage's show.

#include "CaveFixture.h"
#include "cave/screen/CaveCameraScript.h"
#include "cave/screen/GUICave.h"
#include "cave/screen/PlatformerController2dCave.h"
#include "core/scenes/ScreenFaderController.h"
#include "core/state/Constants.h"
#include "core/state/GameManagerScript.h"
#include "platform/physics/Collider.h"
#include "platform/render/TextRenderer.h"

namespace zarn::test {
namespace {

using RunStatus = PlatformerController2dCave::RunStatus;

class ScreenTest : public CaveFixture {
protected:
    /// Opens the cave past the gate of a first visit without a connection, whose dialog would stand in the heroes'
    /// way.
    GUICave& openScreen() {
        if (!world_) startGame();
        GameManagerScript::isStoreLoaded = true;
        world().loadSceneNow("CaveScene");
        frames(2);
        return *world().find("GUICave")->get<GUICave>();
    }
    CaveCameraScript& camera() { return *Camera::main()->object().get<CaveCameraScript>(); }
    PlatformerController2dCave& heroOf(int stage) {
        // By the camera's list: a hero off screen is hidden, and a search by name passes it over.
        return *camera().vekks.at(static_cast<size_t>(stage))->get<PlatformerController2dCave>();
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

TEST_F(ScreenTest, TheArrowsGoRoundTheThreeStagesAndWaitForTheRunningHero) {
    GUICave& screen = openScreen();
    untilIdle();
    EXPECT_GT(heroOf(0).transform().position().x, -1.6f);

    screen.LeftArrowButton();
    EXPECT_EQ(camera().actualVekkCounter, 2);  // wraps from the first stage to the last
    EXPECT_EQ(heroOf(0).state(), RunStatus::RUN_MID_LEFT);
    EXPECT_EQ(heroOf(2).state(), RunStatus::RUN_RIGHT_MID);
    EXPECT_FLOAT_EQ(heroOf(2).transform().position().x, 15.0f);
    frames(2);
    screen.RightArrowButton();  // the new hero still runs
    EXPECT_EQ(camera().actualVekkCounter, 2);
    untilIdle();
    EXPECT_FALSE(heroOf(0).object().activeSelf());
    EXPECT_LT(heroOf(2).transform().position().x, 1.6f);
    // A stage not reached is a silhouette.
    EXPECT_EQ(heroOf(2).stateLocked(), PlatformerController2dCave::ActveStatus::LOCKED);

    screen.RightArrowButton();
    EXPECT_EQ(camera().actualVekkCounter, 0);  // and from the last back to the first
    EXPECT_FLOAT_EQ(heroOf(0).transform().position().x, -15.0f);
    EXPECT_EQ(heroOf(0).state(), RunStatus::RUN_LEFT_MID);
}

TEST_F(ScreenTest, OneListAtATimeDimsTheCaveAndClosingTheLastLiftsTheDimming) {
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
    app_.setScreenSleep(ScreenSleep::Never);  // as the loader leaves it
    GUICave& screen = openScreen();
    EXPECT_EQ(app_.screenSleep(), ScreenSleep::SystemSetting) << "the cave lets the screen dim";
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

TEST_F(ScreenTest, TheItemCountersShowWhatIsOwnedOneUnderTheOther) {
    startGame();
    hero().indestructibilityCount = 7;
    hero().superAttackCount = 0;
    hero().extraLifeCount = 12;
    openScreen();
    Object& list = *world().find("ItemsLeftList");
    const struct {
        const char* name;
        const char* count;
    } counters[] = {
        {"ItemsLeftRowIndestructibility", "7"}, {"ItemsLeftRowVsPower", "0"}, {"ItemsLeftRowExtraLife", "12"}};
    float above = 1e9f;
    for (size_t k = 0; k < std::size(counters); ++k) {
        SCOPED_TRACE(counters[k].name);
        Object& row = *list.children().at(k);
        EXPECT_EQ(row.name(), counters[k].name);
        EXPECT_EQ(row.child("CanvasText/Counter")->get<TextRenderer>()->text, counters[k].count);
        EXPECT_LT(row.transform().localPosition().y, above);
        above = row.transform().localPosition().y;
    }
}

TEST_F(ScreenTest, ANewStageLocksTheScreenUntilItsHeroHasRunInAndThenOpens) {
    startGame();
    auto& levels = GameManagerScript::Instance()->gameLevels.gameLevelsArray;
    for (int i = 0; i < Constants::ZARN_STATE_RANGE_1; ++i)
        levels[static_cast<size_t>(i)].LevelStatus = GameLevel::LevelStatuses::Completed;
    hero().newVekkUnlocked = true;
    GUICave& screen = openScreen();
    EXPECT_TRUE(camera().lockUI);
    EXPECT_EQ(camera().actualVekkCounter, 1);
    screen.collection_btn();
    EXPECT_FALSE(screen.buttonCollection);
    screen.BackButton();
    EXPECT_FALSE(screen.isEndingScene);
    EXPECT_EQ(heroOf(1).stateLocked(), PlatformerController2dCave::ActveStatus::LOCKED);

    untilIdle();
    frames(2);
    EXPECT_EQ(heroOf(1).stateLocked(), PlatformerController2dCave::ActveStatus::UNLOCKED);
    EXPECT_FALSE(camera().lockUI);
    EXPECT_FALSE(storedHero().newVekkUnlocked);
}

}  // namespace
}  // namespace zarn::test
