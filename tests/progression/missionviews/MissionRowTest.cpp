/*
 * Checks how a mission is shown in a row. The static functions IconFor() and ProgressLine() are
 * tested on their own; the MissionRows tests build a row from the template that
 * MissionViewsFixture writes and read back its texts, badge and icons. InitContent() fills a row
 * from a mission, Init() ties the row to one, and UpdateContent() then follows that mission's
 * state.
 */
#include <gtest/gtest.h>

#include <string>

#include "MissionViewsFixture.h"
#include "progression/missions/MissionRow.h"

namespace zarn::test {
namespace {

using Kind = Mission::MissionTargets;
using State = Mission::MissionStates;

// No reward is passed, so a row has to take it from the level.
Mission mission(Kind kind, float progress, float target, State state = State::active, int level = 1) {
    Mission m(7, "Eat 3 runners", level, progress, target, state, kind, Mission::MissionFinishConditions::none,
              Mission::MissionPlacements::anywhere, 0.0f);
    m.setMissionState(state);
    return m;
}

TEST(MissionRowIcons, EveryKindHasItsPicture) {
    const std::pair<Kind, int> table[] = {
        {Kind::distance, 1},
        {Kind::eatSmallVekk, 2},
        {Kind::extraLife, 3},
        {Kind::indestructibility, 4},
        {Kind::meat, 5},
        {Kind::powerUps, 6},
        {Kind::powerUpScoreBooster, 6},
        {Kind::powerUpUnbeatableSprinter, 6},
        {Kind::powerupMeatMagnet, 6},
        {Kind::powerupFearlessKiller, 6},
        {Kind::runTime, 7},
        {Kind::death, 7},
        {Kind::meatByMagnet, 7},
        {Kind::score, 8},
        {Kind::slotMachine, 9},
        {Kind::spendMeat, 10},
        {Kind::superPowerVS, 11},
        {Kind::winVS, 12},
    };
    // A new mission kind without a line in the table fails here, so a missing picture cannot go
    // unnoticed.
    ASSERT_EQ(std::size(table), static_cast<size_t>(Mission::kindCount));
    for (auto [kind, icon] : table) EXPECT_EQ(MissionRow::IconFor(kind), icon) << static_cast<int>(kind);
}

// 2 of 3 is 66.7% and reads 66, and 99.9 of 100 reads 99, so rounding never shows 100% before the
// target is reached.
TEST(MissionRowProgress, PercentIsRoundedDown) {
    struct Case {
        float progress, target;
        const char* line;
    } cases[] = {
        {99.9f, 100.0f, "Progress: 99%"},
        {0.0f, 10.0f, "Progress: 0%"},
        {12.5f, 50.0f, "Progress: 25%"},
        {10.0f, 10.0f, "Progress: 100%"},
        {2.0f, 3.0f, "Progress: 66%"},
        // Nothing to reach: the first event of its kind finishes it, so it reads as full, not as a division by 0.
        {0.0f, 0.0f, "Progress: 100%"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MissionRow::ProgressLine(mission(Kind::meat, c.progress, c.target)), c.line) << c.progress;
}

class MissionRows : public MissionViewsFixture {
protected:
    // An inactive parent keeps the row from waking until the test activates it; the row is
    // returned either way.
    Object& row(bool active = true) {
        Object& parent = build(std::string("<object name=\"Parent\"") + (active ? "" : " active=\"false\"") +
                               "><object name=\"Row\" from=\"Mission/MissionRow\"/></object>");
        return *parent.child("Row");
    }
};

// The template leaves the icons and the Complited seal active and its texts empty, so hiding them
// and writing "test" is the work of waking.
TEST_F(MissionRows, WakesBlankWithItsBadge) {
    Object& r = row();
    EXPECT_EQ(textOf(r, "DescriptionText"), "test");
    EXPECT_EQ(textOf(r, "ProgressText"), "");
    EXPECT_EQ(textOf(r, "Reward/RewardText"), "");
    EXPECT_EQ(iconsShown(r), "");
    EXPECT_TRUE(shown(r, "Reward"));
    EXPECT_FALSE(shown(r, "Complited"));
}

TEST_F(MissionRows, ContentShowsTextsRewardAndOneIcon) {
    Object& r = row();
    Mission m = mission(Kind::eatSmallVekk, 1, 3, State::active, 7);
    r.get<MissionRow>()->InitContent(m);
    EXPECT_EQ(textOf(r, "DescriptionText"), "Eat 3 runners");
    EXPECT_EQ(textOf(r, "ProgressText"), "Progress: 33%");
    EXPECT_EQ(textOf(r, "Reward/RewardText"), "800");  // level 7 pays 800
    EXPECT_EQ(iconsShown(r), "2");
    EXPECT_EQ(r.get<MissionRow>()->rowMissionModel, nullptr) << "InitContent leaves the row's own mission";
}

TEST_F(MissionRows, RefreshFollowsTheMissionsState) {
    Object& r = row();
    MissionRow& view = *r.get<MissionRow>();
    Mission m = mission(Kind::score, 250, 1000);
    view.InitContent(m);
    // Init() makes the row keep the pointer, so m has to outlive the UpdateContent() calls, which
    // read its changed state through it.
    view.Init(&m);
    const std::pair<State, const char*> table[] = {
        {State::active, "Progress: 25%"}, {State::finished, "Complete"}, {State::failed, "Fail"}};
    for (auto [state, line] : table) {
        m.setMissionState(state);
        view.UpdateContent();
        EXPECT_EQ(textOf(r, "ProgressText"), line);
        EXPECT_EQ(iconsShown(r), "8") << "the icon stays";
        // A finished mission keeps its badge here; swapping it for the seal takes a call of
        // SetFinished().
        EXPECT_TRUE(shown(r, "Reward")) << "and so does the badge";
    }
}

TEST_F(MissionRows, FinishedSwapsTheBadgeForTheSealUntilTheNextIcon) {
    Object& r = row();
    MissionRow& view = *r.get<MissionRow>();
    view.ShowIcon(12);
    view.SetFinished();
    EXPECT_EQ(textOf(r, "ProgressText"), "Complete");
    EXPECT_FALSE(shown(r, "Reward"));
    EXPECT_TRUE(shown(r, "Complited"));
    view.SetFailed();
    EXPECT_EQ(textOf(r, "ProgressText"), "Fail");
    // ShowIcon() has to undo the finished look as well as replace icon 12, or a row given another
    // mission would still carry the seal.
    view.ShowIcon(4);
    EXPECT_EQ(iconsShown(r), "4");
    EXPECT_TRUE(shown(r, "Reward"));
    EXPECT_FALSE(shown(r, "Complited"));
    view.HideIcons();
    EXPECT_EQ(iconsShown(r), "");
}

// A row made under a hidden dialog wakes when the dialog is first shown, after it was given its mission.
TEST_F(MissionRows, ContentGivenBeforeWakingIsKept) {
    Object& r = row(false);
    Mission m = mission(Kind::meat, 5, 10);
    // The row has not woken yet, and waking normally blanks the texts and hides the icons. It must
    // not do so over content given first.
    r.get<MissionRow>()->InitContent(m);
    r.parent()->setActive(true);
    EXPECT_EQ(textOf(r, "DescriptionText"), "Eat 3 runners");
    EXPECT_EQ(textOf(r, "ProgressText"), "Progress: 50%");
    EXPECT_EQ(iconsShown(r), "5");
}

}  // namespace
}  // namespace zarn::test
