// The stage and level tiles the play panel makes from the level table.

#include <array>

#include "MenuFixture.h"
#include "menus/main/WorldsWidgetScript.h"

namespace zarn::test {
namespace {

using Status = GameLevel::LevelStatuses;

class TilesTest : public MenuFixture {};

struct StagesCase {
    int completed;
    std::array<StageStatuses, 7> status;
    std::array<const char*, 7> counter;
    bool allDone;
};

TEST_F(TilesTest, StageTilesFollowTheCompletedLevels) {
    using S = StageStatuses;
    const StagesCase cases[] = {
        {0,
         {S::Unlocked, S::Locked, S::Locked, S::Locked, S::Locked, S::Locked, S::Locked},
         {"0/9", "", "", "", "", "", ""},
         false},
        {9,
         {S::Unlocked, S::Unlocked, S::Locked, S::Locked, S::Locked, S::Locked, S::Locked},
         {"9/9", "0/9", "", "", "", "", ""},
         false},
        {10,
         {S::Completed, S::Unlocked, S::Locked, S::Locked, S::Locked, S::Locked, S::Locked},
         {"9/9", "1/9", "", "", "", "", ""},
         false},
        {63,
         {S::Completed, S::Completed, S::Completed, S::Completed, S::Completed, S::Completed, S::Unlocked},
         {"9/9", "9/9", "9/9", "9/9", "9/9", "9/9", "9/9"},
         true},
    };
    for (const StagesCase& c : cases) {
        SCOPED_TRACE("completed " + std::to_string(c.completed));
        complete(c.completed);
        MainMenuGUIController& menu = openMenu();
        ASSERT_EQ(menu.stages.size(), 7u);
        for (int k = 1; k <= 7; ++k) {
            SCOPED_TRACE("stage " + std::to_string(k));
            Object& tile = object("MenuPlay/StagesLayout/Stage_" + std::to_string(k));
            EXPECT_EQ(menu.stages[static_cast<size_t>(k - 1)].StageStatus, c.status[static_cast<size_t>(k - 1)]);
            EXPECT_EQ(text(tile), c.counter[static_cast<size_t>(k - 1)]);
            const auto r = renderers(tile);
            const bool locked = c.status[static_cast<size_t>(k - 1)] == S::Locked;
            EXPECT_EQ(spriteOf(r[0]), "T/s" + std::to_string(k));
            EXPECT_EQ(spriteOf(r[1]), locked ? "T/lock" : "none");
            EXPECT_FLOAT_EQ(r[0]->color.r, locked ? 0.1f : 1.0f);
        }
        EXPECT_EQ(menu.isCompleted, c.allDone);
        EXPECT_EQ(shown("MediaButtons/m_OutroButton/ActiveSprite"), c.allDone);
        EXPECT_EQ(shown("MediaButtons/m_OutroButton/InactiveSprite"), !c.allDone);
        // Nothing beyond the first unlocked level is opened.
        for (int n = c.completed + 2; n <= 63; ++n)
            EXPECT_EQ(table()[static_cast<size_t>(n - 1)].LevelStatus, Status::Locked);
    }
}

TEST_F(TilesTest, TheLastStageIsCompletedOnlyWhenTheWholeGameIs) {
    // A stage k counts as completed once more than 9k levels are: the seventh never is, and shows 9/9 unlocked.
    complete(63);
    MainMenuGUIController& menu = openMenu();
    EXPECT_EQ(menu.stages[6].StageStatus, StageStatuses::Unlocked);
}

TEST_F(TilesTest, LevelTilesShowNumberCaninesAndPadlock) {
    complete(13);
    table()[4].levelProgress = GameLevel::LevelProgress::TwoCanine;
    table()[11].levelProgress = GameLevel::LevelProgress::None;
    openMenu();
    struct Case {
        const char* name;
        const char* number;
        std::array<const char*, 4> sprites;  // canines 1..3, padlock
        float tint;
    };
    const Case cases[] = {
        {"Level_1_1", "1", {"T/fang", "T/fang", "T/fang", "none"}, 1.0f},
        {"Level_1_5", "5", {"T/fang", "T/fang", "T/e1", "none"}, 1.0f},  // two canines of stage 1
        {"Level_2_12", "12", {"T/e2", "T/e2", "T/e2", "none"}, 1.0f},    // completed without a canine
        {"Level_2_13", "13", {"T/fang", "T/fang", "T/fang", "none"}, 1.0f},
        {"Level_2_14", "14", {"T/e1", "T/e1", "T/e1", "none"}, 1.0f},  // unlocked: the template's canines
        {"Level_2_15", "", {"T/e1", "T/e1", "T/e1", "T/lock"}, 0.1f},  // locked
        {"Level_7_63", "", {"T/e1", "T/e1", "T/e1", "T/lock"}, 0.1f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Object& tile = object(std::string("MenuPlay/LevelsLayout/") + c.name);
        EXPECT_FALSE(tile.activeSelf());
        EXPECT_EQ(text(tile), c.number);
        const auto r = renderers(tile);
        ASSERT_EQ(r.size(), 5u);
        for (size_t i = 0; i < 4; ++i) EXPECT_EQ(spriteOf(r[i + 1]), c.sprites[i]) << "renderer " << i + 1;
        EXPECT_FLOAT_EQ(r[0]->color.g, c.tint);
    }
    EXPECT_EQ(table()[13].LevelStatus, Status::Unlocked);
    EXPECT_EQ(table()[14].LevelStatus, Status::Locked);
}

TEST_F(TilesTest, NineCompletedOpensTheTenth) {
    complete(9);
    table()[9].LevelStatus = Status::Locked;  // as a table saved before the tenth was opened
    openMenu();
    EXPECT_EQ(table()[9].LevelStatus, Status::Unlocked);
    EXPECT_EQ(text(object("MenuPlay/LevelsLayout/Level_2_10")), "10");
}

TEST_F(TilesTest, OpeningTheNextLevelNeverTakesBackACompletedOne) {
    // Ten completed, but with a gap: level 10 is still open and level 11 is done. Opening "the level after the
    // tenth completed" must leave level 11 completed, with its canines.
    complete(9);
    table()[10].LevelStatus = Status::Completed;
    table()[10].levelProgress = GameLevel::LevelProgress::OneCanine;
    openMenu();
    EXPECT_EQ(table()[10].LevelStatus, Status::Completed);
    EXPECT_EQ(table()[9].LevelStatus, Status::Unlocked);
    const auto r = renderers(object("MenuPlay/LevelsLayout/Level_2_11"));
    EXPECT_EQ(spriteOf(r[1]), "T/fang");
    EXPECT_EQ(spriteOf(r[2]), "T/e2");
}

TEST_F(TilesTest, GridLiesWithinTheViewAndStagesShareIt) {
    complete(20);
    openMenu();
    const glm::vec3 first = object("MenuPlay/LevelsLayout/Level_1_1").transform().position();
    const glm::vec3 again = object("MenuPlay/LevelsLayout/Level_2_10").transform().position();
    const glm::vec3 last = object("MenuPlay/LevelsLayout/Level_1_9").transform().position();
    EXPECT_FLOAT_EQ(first.x, again.x);
    EXPECT_FLOAT_EQ(first.y, again.y);
    // At 16:9 the step is 1.2 x 2.935 and the corner tiles stay inside the 5.2-high half view.
    EXPECT_NEAR(last.x - first.x, 2 * 1.2f * 5.2f * 16 / 9 * 2 / 7 * 1.11f, 1e-3);
    EXPECT_LT(first.y, 5.2f);
    EXPECT_GT(last.y, -5.2f);
}

}  // namespace
}  // namespace zarn::test
