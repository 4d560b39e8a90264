/*
 * Claims the daily gift in the menu and checks the diamond paid, the notice shown and when the
 * gift is offered again. openMenu loads the scene afresh, so the new panel decides from the hero
 * and the clock whether to show the gift. A panel from an earlier load must not be used after
 * that.
 */
#include <gtest/gtest.h>

#include "CurrencyFixture.h"
#include "core/ui/ObjectPoolExtensions.h"
#include "progression/currency/NewRewards.h"

namespace zarn::test {
namespace {

class DailyReward : public CurrencyFixture {
protected:
    void content() override {
        write("RewardCrystalInfo.xml", R"(<object name="RewardCrystalInfo"><RewardCrystalInfo/>
  <object name="crystal_prize" active="false">
    <object name="NoTitleText"><TextRenderer/></object><object name="NoTextShadow"><TextRenderer/></object>
  </object></object>)");
        // The pool holds one copy of the notice, which notice() finds by the name a clone gets.
        write("Scenes/Menu.xml", R"(<scene>
  <object name="ObjectPool"><ObjectPool><startupPools><item size="1" prefab="RewardCrystalInfo"/></startupPools></ObjectPool></object>
  <object name="Gift"><NewRewards/><object name="DailyReward"/></object>
</scene>)");
    }
    NewRewards& openMenu() {
        world().loadSceneNow("Menu");
        frames(1);
        return *world().find("Gift")->get<NewRewards>();
    }
    bool offered() { return world().findPath("Gift/DailyReward")->activeSelf(); }
    Object* notice() { return world().find("RewardCrystalInfo(Clone)"); }
};

TEST_F(DailyReward, ADiamondADayClaimedOnceAndOfferedAgainTheNextDay) {
    NewRewards& gift = openMenu();
    ASSERT_TRUE(offered()) << "a new player is offered it at once";
    gift.ButtonClick("DailyReward");
    gift.ButtonClick("DailyReward");
    EXPECT_EQ(hero().DiamondsCount(), 1) << "one a day, however quick the presses";
    EXPECT_FALSE(offered());
    ASSERT_NE(notice(), nullptr);
    EXPECT_EQ(notice()->child("crystal_prize/NoTitleText")->get<TextRenderer>()->text, "1");

    // hero() reads through manager_, which has to follow the restart or it would point to the old
    // manager.
    manager_ = &restartGame();
    openMenu();
    EXPECT_FALSE(offered()) << "the same day, after a restart";

    // 86400 s is one day, so it is noon again, on 11 March.
    clock_.advance(86400);
    NewRewards& tomorrow = openMenu();
    ASSERT_TRUE(offered());
    tomorrow.ButtonClick("DailyReward");
    EXPECT_EQ(hero().DiamondsCount(), 2);
}

TEST_F(DailyReward, HidingThePanelLeavesTheScenesReceiverAlone) {
    NewRewards& gift = openMenu();
    Object& menu = world().createObject("Menu");
    auto& receiver = menu.add<NewRewards>();  // any controller will do
    GUIController::Instance = &receiver;
    gift.object().setActive(false);
    EXPECT_EQ(GUIController::getInstance(), &receiver);
}

TEST_F(DailyReward, OtherNamesDoNothing) {
    NewRewards& gift = openMenu();
    // Part of the right name is not enough; the whole must match.
    gift.ButtonClick("Daily");
    EXPECT_EQ(hero().DiamondsCount(), 0);
    EXPECT_TRUE(offered());
}

}  // namespace
}  // namespace zarn::test
