/*
 * Watches the bar's two counters follow the hero's meat and diamonds, and checks how the bar ties
 * itself to the wallets and its buttons. A change made through the hero's setters reaches the bar
 * by callback, and the shown numbers then run towards the new values over the following frames.
 * Tests therefore open the bar first, change a wallet, and call pass() before they read the final
 * text.
 */
#include <gtest/gtest.h>

#include <climits>

#include "CurrencyFixture.h"
#include "core/scenes/ButtonClick.h"
#include "platform/animation/Animation.h"
#include "progression/currency/NewRewards.h"

namespace zarn::test {
namespace {

class CurrencyBar : public CurrencyFixture {
protected:
    void content() override {
        write("NoMoney.xml",
              R"(<clip length="0.5"><curve path="" property="scale">0 1; 0.25 1.3; 0.5 1</curve></clip>)");
        write("Scenes/WithMenu.xml", R"(<scene><object name="Menu"><NewRewards/></object>
  <object name="PointsFieldsManager" from="Bar"/></scene>)");
        // The clip goes by its file's name, and playOnAwake is off so that a playing animation can
        // come only from the failed purchase.
        write("Scenes/Shaking.xml", R"(<scene><object name="PointsFieldsManager" from="Bar">
  <object name="Points/GuiText/DiamondsAmount"><Animation clips="NoMoney" playOnAwake="false"/></object>
</object></scene>)");
    }
    std::string meatShown() { return text("Points/GuiText/PointsAmount"); }
    std::string diamondsShown() { return text("Points/GuiText/DiamondsAmount"); }
};

TEST_F(CurrencyBar, TheCountersRunToTheWalletsAcceleratingAndThenRest) {
    openBar();
    Transform& group = world().find("PointsFieldsManager")->child("Points/GuiText")->transform();
    hero().setCurrentMeatsCollected(5000);
    hero().setDiamondsCount(40);
    EXPECT_FLOAT_EQ(group.localScale().x, 1.25f) << "the counters pop while they run";
    pass(0.5);
    const int halfway = std::stoi(meatShown());
    EXPECT_GT(halfway, 0);
    EXPECT_LT(halfway, 2500) << "slow at first";
    pass(1.5);
    EXPECT_EQ(meatShown(), "5000");
    EXPECT_EQ(diamondsShown(), "40");
    EXPECT_FLOAT_EQ(group.localScale().x, 1.0f);
    EXPECT_FLOAT_EQ(group.localPosition().x, 0.0f);
    hero().setCurrentMeatsCollected(4990);
    pass(1.0);
    EXPECT_EQ(meatShown(), "4990") << "down as well as up";
}

TEST_F(CurrencyBar, TheCountersLandOnWalletsBeyondWhatAFloatHolds) {
    PointsManager& bar = openBar();
    // 16777217 is 2^24 + 1, the first whole number a float cannot hold, and INT_MAX would become
    // 2147483648 in one, so a counter kept as a float could miss its target and go on running.
    for (int wallet : {16777217, INT_MAX}) {
        hero().setCurrentMeatsCollected(wallet);
        hero().setDiamondsCount(wallet - 2);
        pass(3.0);
        EXPECT_FALSE(bar.refreshCountersRunning) << wallet;
        EXPECT_EQ(meatShown(), std::to_string(wallet));
        EXPECT_EQ(diamondsShown(), std::to_string(wallet - 2));
    }
}

TEST(CounterStep, EveryStepMovesAtLeastOneAndLandsOnTheTarget) {
    // A step below one is raised to one, so 5 with 0.2 goes to 4, and a step too long is cut at
    // the target, so 95 with 10 ends on 100, not 105.
    const struct {
        double value, target, step, after;
    } cases[] = {{0, 100, 10, 10}, {100, 0, 10, 90}, {95, 100, 10, 100},
                 {0, 5, 0, 1},     {5, 0, 0.2, 4},   {16777216, 16777217, 0, 16777217}};
    for (const auto& c : cases)
        EXPECT_EQ(PointsManager::stepTowards(c.value, c.target, c.step), c.after) << c.value << " to " << c.target;
}

TEST_F(CurrencyBar, AFailedPurchaseShakesTheDiamondCounter) {
    openBar("Shaking");
    EXPECT_FALSE(hero().BuyForDiamonds(5));
    auto* shake = world().find("PointsFieldsManager")->child("Points/GuiText/DiamondsAmount")->get<Animation>();
    EXPECT_TRUE(shake->isPlaying());
}

TEST_F(CurrencyBar, TheBarsButtonsReportToTheBarWhoeverIsTheScenesReceiver) {
    PointsManager& bar = openBar("WithMenu");
    // With another controller as the global receiver, a button that looked there would fail the
    // check.
    GUIController::Instance = world().find("Menu")->get<NewRewards>();  // any controller will do
    auto* shop = bar.object().child("Points/goToShop")->get<ButtonClick>();
    EXPECT_EQ(shop->GuiController(), &bar);
}

TEST_F(CurrencyBar, ABarThatGoesAwayStopsListeningToTheWallets) {
    openBar();
    // The hero outlives the scene, so a handler left behind would be called on a bar that is gone.
    EXPECT_TRUE(static_cast<bool>(hero().OnDiamondsCountChanged));
    world().loadSceneNow("Empty");
    frames(1);
    EXPECT_FALSE(static_cast<bool>(hero().OnDiamondsCountChanged));
    EXPECT_FALSE(static_cast<bool>(hero().OnCurrentMeatCollectedChanched));
    EXPECT_FALSE(static_cast<bool>(hero().OnDiamondsBuyFailed));
    hero().setDiamondsCount(3);  // nobody to call, nothing to fail
}

}  // namespace
}  // namespace zarn::test
