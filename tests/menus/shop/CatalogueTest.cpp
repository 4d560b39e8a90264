// What the shop's lists hold and how each row shows its item.

#include "ShopFixture.h"
#include "menus/shop/MeatList.h"
#include "menus/shop/NewRewardsList.h"
#include "menus/shop/PackStoreRow.h"
#include "menus/shop/SingleStoreRow.h"
#include "menus/shop/StoreList.h"
#include "menus/shop/VersionPlusStoreRow.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextRenderer.h"

namespace zarn::test {
namespace {

class CatalogueTest : public ShopFixture {
protected:
    // A missing label reads as "(none)", so it fails the comparison instead of crashing and is not
    // mistaken for a label that is empty on purpose, such as the count of a once-only item.
    static std::string text(const Ref<TextRenderer>& t) { return t ? t->text : "(none)"; }
    // A missing button counts as not shown, and so does one whose parent is inactive.
    static bool shown(const Ref<GUIManager>& button) { return button && button->object().activeInHierarchy(); }
};

TEST_F(CatalogueTest, TheListsHoldTheBillersRowsInOrderOnce) {
    openShop();
    // The expected order is built from the biller's own lists, so an item added there is expected
    // in the shop too. The "1" at the end is the pay id of the plus edition's row.
    std::vector<std::string> store(InsideBiller::PacksIds.begin(), InsideBiller::PacksIds.end());
    for (std::string_view id : InsideBiller::ItemsIds)
        if (id != "inside_biller.skiplevel") store.emplace_back(id);
    store.emplace_back("1");
    EXPECT_EQ(ids<StoreList>(), store) << "the packs, the items but the level skip, the plus edition";
    EXPECT_EQ(ids<MeatList>(), std::vector<std::string>(InsideBiller::MeatsForDiamondsIDs.begin(),
                                                        InsideBiller::MeatsForDiamondsIDs.end()));

    // Refreshing a shop that is already filled must not append the rows a second time.
    world().findOfType<StoreController>()->RefreshShop();
    EXPECT_EQ(ids<StoreList>().size(), store.size()) << "built once";
    EXPECT_EQ(ids<MeatList>().size(), 6u);
    EXPECT_TRUE(plainErrors().empty()) << plainErrors().front();
}

TEST_F(CatalogueTest, SingleRowsShowTheirItem) {
    struct Case {
        const char* id;
        const char* title;
        const char* count;
        const char* sprite;
        float scale;
        const char* price;
    };
    // An empty count belongs to the power-ups that are bought once; the others show how much one
    // purchase holds. Prices are compared as the text on the button.
    const Case cases[] = {
        {"inside_biller.double_jump", "Double Jump", "", "doubleJump", 0.6f, "75"},
        {"inside_biller.slow_motion", "Slow Motion", "", "slowMotion", 0.6f, "50"},
        {"inside_biller.vspower", "Super Power", "x4", "power", 1.0f, "10"},
        {"inside_biller.surprisepack", "Surprise Pack", "x4", "machine", 1.0f, "7"},
        {"inside_biller.additional_lives", "Additional Lives", "x1", "additionalLife", 1.0f, "80"},
        {"inside_biller.meat55000", "55000 pieces of meat", "x55000", "meat", 0.75f, "40"},
    };
    openShop();
    // Read from the row template, so the expected height follows the template when its layout
    // changes. Each row then raises its button by `diamondButtonRise`.
    const float templateY = world()
                                .assets()
                                .requireTemplate(StoreList::itemRowPath)
                                .child("Canvas/buy_meats")
                                ->transform()
                                .localPosition()
                                .y;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        auto& r = row<SingleStoreRow>(c.id);
        EXPECT_EQ(text(r.title), c.title);
        EXPECT_EQ(text(r.count), c.count);
        EXPECT_EQ(text(r.priceDiamond), c.price);
        const SpriteRenderer* icon = r.packType->get<SpriteRenderer>();
        EXPECT_EQ(icon->sprite->name(), std::string("Shop/Shop/") + c.sprite);
        EXPECT_FLOAT_EQ(r.packType->transform().localScale().x, c.scale);
        // Stops the test here if the button is missing, as the next line dereferences it.
        ASSERT_TRUE(shown(r.buyButtonDiamond));
        EXPECT_FLOAT_EQ(r.buyButtonDiamond->transform().localPosition().y, templateY + StoreRow::diamondButtonRise);
        EXPECT_FALSE(r.boughtItem->activeSelf());
    }
    // This row is not sold for diamonds: it has no diamond button at all, and its price label is a
    // prompt instead of a number.
    auto& plus = row<VersionPlusStoreRow>("1");
    EXPECT_EQ(text(plus.title), "Zarn+");
    EXPECT_EQ(text(plus.price), "Check it");
    EXPECT_FALSE(plus.buyButtonDiamond);
    EXPECT_TRUE(shown(plus.buyButton));
    plus.buyButton->callFunc();
    EXPECT_EQ(links_.opened().size(), 0u) << "no address is set in the test";
}

TEST_F(CatalogueTest, PackContentsStandInALineCentredOnTheRow) {
    struct Case {
        const char* id;
        std::vector<const char*> icons;
        // The icons stand 1.3 apart from the pack's origin, so centring n of them moves the pack
        // by -1.3 * (n - 1) / 2: four give -1.95, three give -1.3.
        float packX;
    };
    const Case cases[] = {
        {"inside_biller.pack.mediumpack", {"meat", "immortality", "power", "life"}, -1.95f},
        {"inside_biller.item.powerspack", {"immortality", "power", "life"}, -1.3f},
        {"inside_biller.powerups.power_multipack", {"tough_skin", "slow_motion", "double_jump"}, -1.3f},
    };
    openShop();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        auto& r = row<PackStoreRow>(c.id);
        EXPECT_NEAR(r.packObject->transform().localPosition().x, c.packX, 1e-5f);
        // Counting the active children catches an icon that is shown but not listed, which the
        // loop over the listed ones would miss.
        int shownIcons = 0;
        for (const auto& icon : r.packObject->children()) shownIcons += icon->activeSelf();
        EXPECT_EQ(shownIcons, static_cast<int>(c.icons.size()));
        for (size_t i = 0; i < c.icons.size(); ++i) {
            Object* icon = r.packObject->child(c.icons[i]);
            ASSERT_TRUE(icon && icon->activeSelf()) << c.icons[i];
            // Relative to the pack: 0, 1.3, 2.6 and 3.9 for the medium pack. With the pack at
            // -1.95 they run from -1.95 to 1.95 on the row.
            EXPECT_NEAR(icon->transform().localPosition().x, 1.3f * static_cast<float>(i), 1e-5f) << c.icons[i];
        }
    }
    EXPECT_EQ(row<PackStoreRow>("inside_biller.pack.mediumpack")
                  .packObject->child("meat/Canvas/Text")
                  ->get<TextRenderer>()
                  ->text,
              "x8000");
}

TEST_F(CatalogueTest, OwnedPowerUpsOpenBoughtWithoutButtons) {
    // The hero record belongs to the game manager, so the game starts first. The shop opens only
    // after the record is set, and its rows must find the items owned when they are made.
    startGame();
    hero().enableDoubleJump();
    hero().enableToughSkin();
    hero().enableTimeSlow();
    // Nine points count as bought because one purchase adds two and would pass the most, 10.
    hero().setInitialLifePoints(9);
    openShop();
    for (const char* id : {"inside_biller.double_jump", "inside_biller.tough_skin", "inside_biller.slow_motion",
                           "inside_biller.additional_lives"}) {
        auto& r = row<SingleStoreRow>(id);
        EXPECT_TRUE(r.itemBought()) << id;
        EXPECT_TRUE(r.boughtItem->activeSelf()) << id;
        EXPECT_FALSE(shown(r.buyButtonDiamond)) << id;
    }
    // The multipack counts as bought when all three of its power-ups are owned, though it was
    // never bought itself.
    auto& multipack = row<PackStoreRow>("inside_biller.powerups.power_multipack");
    EXPECT_TRUE(multipack.boughtItem->activeSelf());
    EXPECT_FALSE(shown(multipack.buyButtonDiamond));
    // An item that can be used up stays on sale, so the rows are not simply all closed.
    EXPECT_TRUE(shown(row<SingleStoreRow>("inside_biller.vspower").buyButtonDiamond));
}

TEST_F(CatalogueTest, TheRewardsListKeepsItsRowTemplateWithItsParts) {
    openShop();
    // The list is built on an object of its own, apart from the lists that the shop scene holds.
    Object& holder = build(R"(<object name="Rewards"><NewRewardsList/></object>)");
    auto* list = holder.get<NewRewardsList>();
    AppInfoRow* row = list->GetRow();
    ASSERT_NE(row, nullptr);
    // The second call must give the same row, not load another.
    EXPECT_EQ(list->GetRow(), row) << "loaded once";
    EXPECT_NE(row->TitleText(), nullptr);
    EXPECT_NE(row->RewardCountText(), nullptr);
    EXPECT_NE(row->Icon(), nullptr);
    // A copy goes into the list, so the template itself stays out of it. The height is read after
    // `CreateList`, with this one row inside.
    Object& made = instantiate(row->object());
    list->addItemToList(made);
    list->CreateList();
    EXPECT_GT(list->boxColliderHeight(), 0.0f);
}

}  // namespace
}  // namespace zarn::test
