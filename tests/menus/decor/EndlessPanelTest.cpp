// The endless panel's two bests, rounded down to whole numbers each time it shows.

#include <gtest/gtest.h>

#include "DecorFixture.h"
#include "menus/decor/EndlessModeMainMenuPopUp.h"
#include "platform/render/TextRenderer.h"

namespace zarn::test {
namespace {

using EndlessPanel = DecorFixture;

// The panel starts inactive and is reached by path, because the fixture's `find` throws for an
// object that isn't active. The "-" texts show that both values really get written.
TEST_F(EndlessPanel, ShowsTheBestsRoundedDownEachTimeItOpens) {
    scene("Menu", R"(<object name="Panel" active="false"><EndlessModeMainMenuPopUp/>
        <object name="Distance"><object name="Value"><TextRenderer text="-"/></object></object>
        <object name="Points"><object name="Value"><TextRenderer text="-"/></object></object></object>)");
    HeroGameState& hero = open("Menu").heroGameState;
    Object& panel = *world().findPath("Panel");
    // 99.999 has to show as 99, where rounding to the nearest would give 100. Distance and score
    // differ in most rows, so swapped texts would be noticed.
    const struct {
        float distance, score;
        const char *shownDistance, *shownScore;
    } cases[] = {
        {1234.9f, 56.5f, "1234", "56"}, {0, 0, "0", "0"}, {99.999f, 250000, "99", "250000"}, {7, 7.99f, "7", "7"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shownDistance);
        hero.bestEndlessDistance = c.distance;
        hero.bestEndlessScore = c.score;
        // The bests are set first and no frame runs before the texts are read, so activation
        // itself has to fill them in. Hiding the panel afterwards makes the next row a fresh
        // opening.
        panel.setActive(true);
        EXPECT_EQ(panel.child("Distance/Value")->get<TextRenderer>()->text, c.shownDistance);
        EXPECT_EQ(panel.child("Points/Value")->get<TextRenderer>()->text, c.shownScore);
        panel.setActive(false);
    }
}

}  // namespace
}  // namespace zarn::test
