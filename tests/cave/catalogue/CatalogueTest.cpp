// What the cave sells, and the hero stage the completed levels give.

#include <gtest/gtest.h>

#include <string>

#include "cave/catalogue/CaveData.h"
#include "cave/catalogue/CaveManager.h"
#include "core/state/GameLevels.h"

namespace zarn::test {
namespace {

// The sizes are asserted before any element is read, and the order matters because rows and
// descriptions are matched to entries by index.
TEST(CaveCatalogueTest, TheListsCarryTheCataloguesIdsAndNamesInOrder) {
    const auto& abilities = CaveData::AbilitesList();
    ASSERT_EQ(abilities.size(), 5u);
    EXPECT_EQ(abilities[0].Id(), "meatmagnet");
    EXPECT_EQ(abilities[4].Id(), "unbeatablesprinter");
    EXPECT_EQ(abilities[2].Name(), "Extra Power");
    const auto& powerups = CaveData::PowerupsList();
    ASSERT_EQ(powerups.size(), 4u);
    EXPECT_EQ(powerups[0].Id(), "inside_biller.powerups.power_multipack");
    EXPECT_EQ(powerups[3].Name(), "Slow Motion");
    // Compares addresses, not contents: the same list must come back, so references into it stay
    // good.
    EXPECT_EQ(&CaveData::AbilitesList(), &abilities) << "built once";
}

TEST(CaveCatalogueTest, TheMultipackPromisesOnlyWhatItGrants) {
    const std::string text = CaveManager::powerupsListDescription[0];
    EXPECT_EQ(text, "Double Jump + Tough Skin + Slow Motion\nSpecial offer. You can get three extra powers forever");
    // The text may not mention meat, as the pack grants nothing but the three powers.
    EXPECT_EQ(text.find("meat"), std::string::npos);
}

TEST(CaveCatalogueTest, TheStageCountsCompletedLevelsUpToTheFirstGap) {
    struct Case {
        int completed;     ///< levels 1..completed
        int alsoAfterGap;  ///< further completed levels after a gap of one
        int stage;
    };
    // Stages change at 18 and 36 levels in a row, and 63 still gives 2. In {35, 4, 1} levels 1 to
    // 35 and 37 to 40 are done: 39 in total, which would be stage 2, but the run ends at 35.
    const Case cases[] = {{0, 0, 0}, {17, 0, 0}, {18, 0, 1}, {35, 4, 1}, {36, 0, 2}, {63, 0, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.completed);
        GameLevels levels;
        levels.gameLevelsArray.resize(63);
        for (int i = 0; i < c.completed; ++i)
            levels.gameLevelsArray[static_cast<size_t>(i)].LevelStatus = GameLevel::LevelStatuses::Completed;
        // Starting at completed + 1 leaves one level undone. With alsoAfterGap at 0 the loop does
        // not run, so the case of 63 stays inside the array.
        for (int i = c.completed + 1; i <= c.completed + c.alsoAfterGap; ++i)
            levels.gameLevelsArray[static_cast<size_t>(i)].LevelStatus = GameLevel::LevelStatuses::Completed;
        EXPECT_EQ(CaveManager::heroStage(CaveManager::completedInARow(levels)), c.stage);
    }
}

}  // namespace
}  // namespace zarn::test
