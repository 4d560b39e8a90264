// How the cave's lists are laid out, how each row shows its item, and the info popup.

#include "CaveFixture.h"
#include "cave/lists/GetFreeListGenerator.h"
#include "cave/lists/PopupWindow.h"
#include "cave/lists/PriceText.h"
#include "cave/lists/RowScrollViewAbilities.h"
#include "cave/lists/RowScrollViewPowerups.h"
#include "core/ui/BarScript.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextRenderer.h"

namespace zarn::test {
namespace {

class CaveRowsTest : public CaveFixture {
protected:
    // Slashes in the path step down through nested children. The result is not checked for null,
    // so a path that a row lacks stops the test here.
    static std::string text(const Object& row, const char* path) { return row.child(path)->get<TextRenderer>()->text; }
    static float bar(const Object& row) { return row.child("LoadingBar")->get<BarScript>()->CurrentValue(); }
};

TEST(CavePriceTextTest, GroupsThousands) {
    // The cases sit around the places where a comma appears: none up to 300, one from 6,000, and
    // two for 1,234,567, where the middle group keeps its three digits.
    const std::pair<int, const char*> cases[] = {
        {0, "0"}, {300, "300"}, {6000, "6,000"}, {70000, "70,000"}, {1234567, "1,234,567"}};
    for (const auto& [price, shown] : cases) EXPECT_EQ(priceText(price), shown);
}

TEST_F(CaveRowsTest, TheListsStandInTheirOrderAtWholeSteps) {
    startGame();
    openCave();
    // The get-free list is generated by hand for this test, whereas the abilities list already has
    // its rows once the cave is open.
    world().find("ListContainerPowerups")->get<GetFreeListGenerator>()->generateList();
    Object& abilities = abilitiesList();
    // Row 0 is the header and the nine items follow, so the row numbers used in these tests start
    // at 1 for the first item.
    ASSERT_EQ(abilities.children().size(), 10u);
    EXPECT_EQ(text(rowOf(abilities, 0), "CanvasText/NameText"), "ABILITIES");
    // Row i stands at 3 - 3 * i: row 1 at 0, row 9 at -24.
    const float abilityYs[] = {3, 0, -3, -6, -9, -12, -15, -18, -21, -24};
    for (size_t i = 0; i < 10; ++i) EXPECT_FLOAT_EQ(rowOf(abilities, i).transform().position().y, abilityYs[i]) << i;
    EXPECT_EQ(text(rowOf(abilities, 3), "CanvasText/NameText"), "Extra Power");
    EXPECT_EQ(text(rowOf(abilities, 9), "CanvasText/NameText"), "Slow Motion");
    EXPECT_TRUE(rowOf(abilities, 6).child("MultipackPowerupsPrefab(Clone)")) << "the multipack's three pictures";
    EXPECT_EQ(text(rowOf(abilities, 6), "buyMeat/CanvasText/buyText"), "110");

    Object& getFree = getFreeList();
    ASSERT_EQ(getFree.children().size(), 5u);
    // The header takes a step of 3 and the rows after it steps of 2, so row i from 1 on stands at
    // 2 - 2 * i, and row 4 at -6.
    const float getFreeYs[] = {3, 0, -2, -4, -6};
    for (size_t i = 0; i < 5; ++i) EXPECT_FLOAT_EQ(rowOf(getFree, i).transform().position().y, getFreeYs[i]) << i;
    EXPECT_EQ(text(rowOf(getFree, 4), "Canvas/Description"), "Subscribe QUORVEL on YouTube");
    EXPECT_EQ(text(rowOf(getFree, 4), "pack_store_meat/Canvas/count"), "x1");
    EXPECT_TRUE(GameManagerScript::isStoreLoaded);
}

TEST_F(CaveRowsTest, AnAbilityRowShowsItsLevelPriceAndBar) {
    struct Case {
        int level;
        const char* levelText;
        const char* price;
        float bar;
        bool max;
    };
    // The bar shows the level as a share of eight: 7 / 8 gives 87.5 and 8 / 8 gives 100. Level 8
    // has no further price, hence MAX.
    const Case cases[] = {
        {0, "LVL 0", "300", 0.0f, false}, {7, "LVL 7", "70,000", 87.5f, false}, {8, "LVL 8", "MAX", 100.0f, true}};
    startGame();
    // Three different abilities carry the three cases, so one opening of the cave covers them all.
    // They must be set before openCave().
    hero().magnetLevel = cases[0].level;
    hero().scoreBoosterLevel = cases[1].level;
    hero().vsPowerLevel = cases[2].level;
    openCave();
    for (size_t k = 0; k < 3; ++k) {
        const Case& c = cases[k];
        SCOPED_TRACE(c.level);
        // Case k belongs to row k + 1, since row 0 is the header.
        Object& row = rowOf(abilitiesList(), k + 1);
        EXPECT_EQ(text(row, "CanvasText/LevelName"), c.levelText);
        EXPECT_EQ(text(row, "buyMeat/CanvasText/buyText"), c.price);
        EXPECT_FLOAT_EQ(bar(row), c.bar);
        // The buy button and the full icon exclude each other. The button's text could still be
        // read above when it is hidden, as child() finds inactive objects too.
        EXPECT_EQ(row.child("buyMeat")->activeSelf(), !c.max);
        EXPECT_EQ(row.child("fullIcon")->activeSelf(), c.max);
    }
    EXPECT_FLOAT_EQ(rowOf(abilitiesList(), 3).child("abilities_icon")->transform().localScale().x, 0.2f)
        << "the VS power's large medallion";
}

TEST_F(CaveRowsTest, ABoughtLevelStepsTheBarPastItsMark) {
    startGame();
    hero().unbeatableSprinterLevel = 2;
    // Enough for the step from level 2 to level 3, whose successor then costs 6,000.
    hero().setCurrentMeatsCollected(1900);
    openCave();
    Object& row = rowOf(abilitiesList(), 5);
    row.get<RowScrollViewAbilities>()->StartBuyingForMeats();
    // The texts and the bar are read without a frame in between, so the purchase has to update the
    // row within the call itself.
    EXPECT_EQ(text(row, "CanvasText/LevelName"), "LVL 3");
    EXPECT_EQ(text(row, "buyMeat/CanvasText/buyText"), "6,000");
    // Level 3 of 8 is 3 / 8 * 100 = 37.5.
    EXPECT_FLOAT_EQ(bar(row), 37.5f);
    frames(3);
    // Three frames ran but the bar moved by 1 only, from 37.5 to 38.5. It does not return to the
    // exact mark, so a check against 37.5 would fail after the first frames.
    EXPECT_FLOAT_EQ(bar(row), 38.5f) << "one step of the bar, then it stops";
}

TEST_F(CaveRowsTest, TheInfoPopupShowsTheRowsItemAndTheMultipackGoesWithTheNext) {
    startGame();
    openCave();
    auto* window = popup().get<PopupWindow>();
    // The number handed to ShowInfo is the row's own place in the list, here and in the calls
    // below.
    rowOf(abilitiesList(), 4).get<RowScrollViewAbilities>()->ShowInfo(4);
    ASSERT_TRUE(popup().activeSelf());
    EXPECT_EQ(text(popup(), "Texts/TitleText"), "Fearless Killer");
    EXPECT_TRUE(popup().child("buttonEatObject")->children().front()->activeSelf()) << "the eat button in its gap";
    // Kept as a plain number, because the same text object is resized when the next item is shown.
    const float fearlessSize = popup().child("Texts/DescriptionText")->get<TextRenderer>()->size;

    // The popup is still open from the row before, so this also checks that one item replaces
    // another: the single icon and the eat button have to go as the multipack's pictures come.
    rowOf(abilitiesList(), 6).get<RowScrollViewPowerups>()->ShowInfo(6);
    frames(1);
    EXPECT_EQ(window->titleText, "Power Multipack");
    EXPECT_TRUE(popup().child("MultipackPowerupsPrefab(Clone)"));
    EXPECT_FALSE(popup().child("Icon")->activeSelf());
    EXPECT_FALSE(popup().child("buttonEatObject")->children().front()->activeSelf());
    EXPECT_GT(popup().child("Texts/DescriptionText")->get<TextRenderer>()->size, fearlessSize);

    // Going back to a plain ability has to undo what the multipack changed: its pictures are
    // removed and the icon is switched on again.
    rowOf(abilitiesList(), 3).get<RowScrollViewAbilities>()->ShowInfo(3);
    frames(1);
    EXPECT_FALSE(popup().child("MultipackPowerupsPrefab(Clone)"));
    EXPECT_TRUE(popup().child("Icon")->activeSelf());
    EXPECT_EQ(text(popup(), "Texts/DescriptionText"), "Zarn's power increases during a VS fight");
    const glm::vec2 icon = popup().child("Icon")->get<SpriteRenderer>()->bounds().size();
    // The longer of the icon's two sides is the one measured, so a picture that is not square
    // still has to fit.
    EXPECT_NEAR(std::max(icon.x, icon.y), PopupWindow::iconSize, 0.01f) << "the large medallion fits the popup";
}

}  // namespace
}  // namespace zarn::test
