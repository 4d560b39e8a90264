/*
 * Checks how missions reach the player through three views: the panel of rows in a scene's holder,
 * the reward row that announces finished missions, and the banner that drops in for a time. A test
 * enters a scene first, then reaches a view through its Instance(), changes missions through
 * active(i) and reads the texts and flags back from the row objects. The views keep state between
 * calls (row lists, the reward queue), so several tests call the same view twice to see what is
 * kept and what is rewritten. Times are counted in frames, 60 to the second.
 */
#include <gtest/gtest.h>

#include <string>

#include "MissionViewsFixture.h"
#include "platform/render/Camera.h"
#include "progression/missions/MissionPresentView.h"
#include "progression/missions/MissionRewardRow.h"
#include "progression/missions/MissionView.h"

namespace zarn::test {
namespace {

using State = Mission::MissionStates;

/// The views in one of the fixture's scenes.
class MissionViews : public MissionViewsFixture {
protected:
    // Loads the scene before touching the tracker; tracker() is called for its effect, as its
    // result is dropped. Tests call this before they ask for any view.
    void enter(const std::string& scene) {
        world().loadSceneNow(scene);
        tracker();
    }
    // Dereferences both lookups unchecked, so it may be used only in scenes whose Controller has a
    // Holder; the ScoresScene test must not call it.
    Object& holder() { return *world().find("Controller")->child("Holder"); }
    // at() rejects an index beyond the rows built, so InitView has to run before this.
    Object& panelRow(int i) { return MissionView::Instance().missionRowList.at(static_cast<size_t>(i))->object(); }
};

// One scene and the local heights its three rows should get, top row first.
struct PanelCase {
    const char* scene;
    // Neighbouring rows lie 1.28 apart, so only the first height differs by scene: -2.2, then -2.2
    // - 1.28 = -3.48, then -4.76.
    float rows[3];
};

class PanelPlaces : public MissionViews, public ::testing::WithParamInterface<PanelCase> {};

TEST_P(PanelPlaces, HangsAtTheHoldersPlaceWithItsRowsFromTheScenesMargin) {
    const PanelCase& c = GetParam();
    enter(c.scene);
    MissionView& panel = MissionView::Instance();
    panel.InitView();
    EXPECT_EQ(panel.object().name(), "MissionView");
    EXPECT_EQ(panel.object().parent(), holder().child("MissionViewPlace"));
    // The template's own placement, now within the holder, however far the camera has gone.
    EXPECT_FLOAT_EQ(panel.object().transform().localPosition().x, 0.5f);
    EXPECT_FLOAT_EQ(panel.object().transform().localPosition().y, 0.25f);
    // An assertion that stops the test, since the loop below indexes three rows.
    ASSERT_EQ(panel.missionRowList.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(panelRow(i).transform().localPosition().y, c.rows[i], 1e-4) << i;
        // Compares addresses: the row refers to the very mission that active(i) gives, which is
        // how later changes to it can show up in the row.
        EXPECT_EQ(panelRow(i).get<MissionRow>()->rowMissionModel, &active(i));
    }
    EXPECT_EQ(textOf(panelRow(0), "DescriptionText"), "Collect 10 meat");
    EXPECT_EQ(textOf(panelRow(2), "DescriptionText"), "Spend a ticket");
    // Built again in the same scene, the panel keeps its rows.
    panel.InitView();
    // A second InitView must not append: three rows rather than six, and the child count shows
    // that no spare row objects are left under the panel either.
    EXPECT_EQ(panel.missionRowList.size(), 3u);
    EXPECT_EQ(panel.object().children().size(), 3u);
}

INSTANTIATE_TEST_SUITE_P(Scenes, PanelPlaces,
                         ::testing::Values(PanelCase{"MainMenuScene", {-2.2f, -3.48f, -4.76f}},
                                           PanelCase{"RunnerScene", {2.46f, 1.18f, -0.1f}},
                                           PanelCase{"VSScene", {2.46f, 1.18f, -0.1f}}));

TEST_F(MissionViews, RefreshMarksFinishedAndFailedMissions) {
    enter("RunnerScene");
    MissionView& panel = MissionView::Instance();
    panel.InitView();
    // Missions are changed directly and the rows are read only after UpdateView, which turns state
    // and progress into text.
    active(0).setProgressValue(10);
    active(0).setMissionState(State::finished);
    active(1).setMissionState(State::failed);
    // Progress is shown as a share of the mission's goal: 0.5 of one ticket reads as 50%.
    active(2).setProgressValue(0.5f);
    panel.UpdateView();
    EXPECT_EQ(textOf(panelRow(0), "ProgressText"), "Complete");
    // A finished row swaps its reward for the completed mark, while the failed row below keeps its
    // reward visible.
    EXPECT_TRUE(shown(panelRow(0), "Complited"));
    EXPECT_FALSE(shown(panelRow(0), "Reward"));
    EXPECT_EQ(textOf(panelRow(1), "ProgressText"), "Fail");
    EXPECT_TRUE(shown(panelRow(1), "Reward"));
    EXPECT_EQ(iconsShown(panelRow(1)), "1");
    EXPECT_EQ(textOf(panelRow(2), "ProgressText"), "Progress: 50%");
}

// A hit fails a no-hit mission quietly; the row tells it the next time the pause dialog opens.
TEST_F(MissionViews, ShowingTheHolderRewritesTheRows) {
    enter("RunnerScene");
    MissionView::Instance().InitView();
    active(0).setProgressValue(7);
    active(2).setMissionState(State::failed);
    // No UpdateView is called here: activating the holder is what rewrites the rows, so 7 of 10
    // becomes 70%.
    holder().setActive(true);
    EXPECT_EQ(textOf(panelRow(0), "ProgressText"), "Progress: 70%");
    EXPECT_EQ(textOf(panelRow(2), "ProgressText"), "Fail");
}

TEST_F(MissionViews, ASceneWithoutAHolderGetsAPanelOfItsOwn) {
    enter("ScoresScene");
    world().find("Controller")->setActive(false);
    MissionView& panel = MissionView::Instance();
    // With no holder to hang from, the view still exists, but without a parent and without rows,
    // as InitView has not been called.
    EXPECT_EQ(panel.object().parent(), nullptr);
    EXPECT_TRUE(panel.missionRowList.empty());
    // Asking again must return the same panel, not create a second one.
    EXPECT_EQ(&MissionView::Instance(), &panel);
}

TEST_F(MissionViews, FinishedMissionsAreAnnouncedOneAfterAnotherOldestFirst) {
    enter("RunnerScene");
    // Gets the row ready ahead of the first reward; it has to stay hidden until ShowReward.
    MissionView::Instance().PrepareRewardRow();
    MissionRewardRow& row = MissionRewardRow::Instance();
    EXPECT_EQ(row.object().name(), "MissionReward");
    EXPECT_FALSE(row.object().activeSelf());

    // All three arrive before any animation has ended, so the first is shown and the others wait
    // in the queue.
    for (int i = 0; i < 3; ++i) MissionView::Instance().ShowReward(active(i));
    // What is queued is the mission as it was finished.
    active(1).setDescription("changed since");
    EXPECT_TRUE(row.object().activeSelf());
    // The row hangs on the main camera while it announces, and is detached again once the queue is
    // empty.
    EXPECT_EQ(row.object().parent(), &Camera::main()->object());
    EXPECT_NEAR(row.object().transform().localPosition().y, 1.0f, 1e-4);
    const char* order[] = {"Collect 10 meat", "Run 500 m", "Spend a ticket"};
    for (const char* description : order) {
        EXPECT_TRUE(row.isOperationStart);
        EXPECT_EQ(textOf(row.object(), "DescriptionText"), description);
        EXPECT_EQ(textOf(row.object(), "ProgressText"), "Complete");
        EXPECT_TRUE(shown(row.object(), "Complited"));
        // Called by hand in place of a running animation. Each call drops the announced mission
        // and shows the next; the third finds nothing left and closes the row.
        row.AnimatorEndAnimation();
    }
    EXPECT_FALSE(row.isOperationStart);
    EXPECT_TRUE(row.rewardToShow.empty());
    EXPECT_FALSE(row.object().activeSelf());
    EXPECT_EQ(row.object().parent(), nullptr);
}

TEST_F(MissionViews, AMissionFinishedDuringAnAnnouncementWaitsItsTurn) {
    enter("MainMenuScene");
    MissionRewardRow& row = MissionRewardRow::Instance();
    row.ShowReward(active(0));
    row.ShowReward(active(2));
    // The mission on show stays in the queue until its animation ends, so the count is two and not
    // one.
    EXPECT_EQ(row.rewardToShow.size(), 2u);
    EXPECT_EQ(textOf(row.object(), "DescriptionText"), "Collect 10 meat");
    row.AnimatorEndAnimation();
    EXPECT_EQ(textOf(row.object(), "DescriptionText"), "Spend a ticket");
    EXPECT_EQ(iconsShown(row.object()), "9");
}

TEST_F(MissionViews, TheBannerDropsInForFiveSecondsOfGameTime) {
    enter("RunnerScene");
    MissionPresentView& banner = MissionPresentView::Instance();
    EXPECT_EQ(banner.object().name(), "MissionPresentView");
    banner.ShowActiveMissions();
    EXPECT_TRUE(banner.object().activeSelf());
    EXPECT_EQ(banner.object().parent(), &Camera::main()->object());
    const glm::vec3 at = banner.object().transform().localPosition();
    EXPECT_FLOAT_EQ(at.y, 8.0f);
    EXPECT_FLOAT_EQ(at.z, 10.0f);
    ASSERT_EQ(banner.missionRowList.size(), 3u);
    // The same 1.28 step as in the panel: 2.3, 1.02, -0.26.
    const float heights[] = {2.3f, 1.02f, -0.26f};
    for (int i = 0; i < 3; ++i) {
        const glm::vec3 row = banner.missionRowList[static_cast<size_t>(i)]->object().transform().localPosition();
        EXPECT_NEAR(row.y, heights[i], 1e-4);
        EXPECT_FLOAT_EQ(row.z, 10.0f);
    }
    // Paused, it stays.
    world().time().scale = 0.0f;
    // Ten seconds of frames, twice the banner's time, but with the scale at 0 no game time passes.
    frames(600);
    EXPECT_TRUE(banner.object().activeSelf());
    world().time().scale = 1.0f;
    // 290 frames are 4.83 s and 20 more make 5.17 s, so the two checks lie on either side of the 5
    // s limit.
    frames(290);
    EXPECT_TRUE(banner.object().activeSelf());
    frames(20);
    EXPECT_FALSE(banner.object().activeSelf());
    EXPECT_EQ(banner.object().parent(), nullptr);

    // The next run shows it again with the same rows, rewritten.
    active(0).setProgressValue(3);
    banner.ShowActiveMissions();
    EXPECT_EQ(banner.missionRowList.size(), 3u);
    EXPECT_EQ(textOf(banner.missionRowList[0]->object(), "ProgressText"), "Progress: 30%");
    frames(200);
    banner.ShowActiveMissions();  // a restart within the 5 s starts the count again
    // 450 frames (7.5 s) after the first showing but only 4.17 s after the second, so the banner
    // is still up only if the count was restarted.
    frames(250);
    EXPECT_TRUE(banner.object().activeSelf());
}

}  // namespace
}  // namespace zarn::test
