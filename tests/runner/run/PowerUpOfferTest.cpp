// The power-up offer before a fresh story run: which panels it offers and where, what each purchase costs and
// grants, and that an advert's answer grants only what it was watched for, while the dialog is open.

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "RunFixture.h"
#include "core/state/GameManagerScript.h"
#include "core/state/SerializationExtensions.h"
#include "platform/render/TextRenderer.h"
#include "progression/adverts/RewardAds.h"
#include "runner/run/PowerUpBuyDialogController.h"

namespace zarn::test {
namespace {

using State = HeroGameState::PowerUpState;
using Dialog = PowerUpBuyDialogController;

/// The run controller's scene with the offer dialog in it: three panels with their one-use rows and counters.
class PowerUpOffer : public RunFixture {
protected:
    // Puts a full dialog where the base fixture's scene has an empty one, before a run loads that
    // scene.
    void SetUp() override {
        RunFixture::SetUp();
        // One text serves the three panels, so that the rows have the same names under each and a
        // test can address them by panel and row.
        const std::string panel = R"(<object name="FreeYet"><object name="GuiText"><object name="UsesLeft">
            <TextRenderer/></object></object></object>
          <object name="BuySingleForAds"/><object name="BuySingleForDiamonds"/>)";
        // The dialog starts inactive, as the run decides whether there is anything to offer. The
        // controller's attributes give the names of its panels, which must match the objects below
        // it.
        const std::string dialog = R"(<object name="PowerUpBuyDialoginGame" active="false">
        <PowerUpBuyDialogController jumpPanel="jumpPanel" skinPanel="skinPanel" timePanel="timePanel"/>
        <object name="jumpPanel">)" +
                                   panel + R"(</object>
        <object name="skinPanel">)" +
                                   panel + R"(</object>
        <object name="timePanel">)" +
                                   panel + R"(</object>
      </object>)";
        // The world has indexed the scene already; its text is read when it loads.
        const std::filesystem::path scene = root_ / "Scenes/RunnerScene.xml";
        std::stringstream text;
        text << std::ifstream(scene).rdbuf();
        std::string xml = text.str();
        const std::string stub = R"(<object name="PowerUpBuyDialoginGame" active="false"/>)";
        // The stub must match the scene's text character for character. If it is not found, the
        // replace throws and the set-up fails, rather than the tests running on without a dialog.
        xml.replace(xml.find(stub), stub.size(), dialog);
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before the scene is loaded.
        std::ofstream(scene) << xml;
    }

    /// Opens levels 1 to `open` and starts a run there.
    RunnerGameController& runWithLevelsOpen(int open) {
        // Level 1 is at index 0. Levels beyond the given number keep their status, so a later call
        // with a smaller number does not close any.
        auto& levels = GameManagerScript::Instance()->gameLevels.gameLevelsArray;
        for (int i = 0; i < open; ++i) levels[static_cast<size_t>(i)].LevelStatus = GameLevel::LevelStatuses::Unlocked;
        return openRun();
    }
    Dialog& dialog() { return *world().findPath("GUI/PowerUpBuyDialoginGame")->get<Dialog>(); }
    bool offerOpen() { return shown("PowerUpBuyDialoginGame"); }
    /// The panels shown, by name, with their x.
    std::map<std::string, float> panels() {
        // Goes by the panel's own active flag, and checks on the way that each shown panel stands
        // at the common height. Hidden panels are left out of the map, so comparing maps checks
        // both which are offered and where.
        std::map<std::string, float> shownAt;
        for (const char* name : {"jumpPanel", "skinPanel", "timePanel"})
            if (Object* p = world().findPath(std::string("GUI/PowerUpBuyDialoginGame/") + name); p->activeSelf()) {
                EXPECT_FLOAT_EQ(p->transform().localPosition().y, Dialog::panelY);
                shownAt[name] = p->transform().localPosition().x;
            }
        return shownAt;
    }
    bool panelShows(const std::string& panel, const std::string& row) {
        return shown("PowerUpBuyDialoginGame/" + panel + "/" + row);
    }
    std::string usesLeft(const std::string& panel) {
        return world()
            .findPath("GUI/PowerUpBuyDialoginGame/" + panel + "/FreeYet/GuiText/UsesLeft")
            ->get<TextRenderer>()
            ->text;
    }
    /// The hero record as the save file holds it.
    HeroGameState saved() {
        // Read back from the store rather than from the live hero, so a grant that was never saved
        // shows up as a difference.
        return SerializationExtensions::XmlDeserializeFromString<HeroGameState>(
            store().getString(GameManagerScript::heroKey));
    }
};

TEST_F(PowerUpOffer, OfferedPanelsStandSideBySideToughSkinFirst) {
    // Panels stand 5 units apart around the middle: the first of n is at -2.5 * (n - 1), so two
    // are at -2.5 and 2.5 and three at -5, 0 and 5. The order from the left is tough skin, double
    // jump, time slow, and one owned for good leaves no gap.
    const struct Case {
        int open;
        bool jumpForGood;
        std::map<std::string, float> panels;
    } cases[] = {
        {4, false, {{"jumpPanel", 0.0f}}},
        {7, false, {{"skinPanel", -2.5f}, {"jumpPanel", 2.5f}}},
        {10, false, {{"skinPanel", -5.0f}, {"jumpPanel", 0.0f}, {"timePanel", 5.0f}}},
        {10, true, {{"skinPanel", -2.5f}, {"timePanel", 2.5f}}},
    };
    // Unlocked levels stay unlocked from case to case, so the cases must not go down in their
    // number of levels.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.open << " levels open, double jump for good " << c.jumpForGood);
        hero().doubleJumpState = c.jumpForGood ? State::unlimited : State::off;
        runWithLevelsOpen(c.open);
        ASSERT_TRUE(offerOpen());
        EXPECT_EQ(timeScale(), 0.0f);
        EXPECT_EQ(panels(), c.panels);
        EXPECT_EQ(dialog().amountOfActive, static_cast<int>(c.panels.size()));
    }
}

TEST_F(PowerUpOffer, NothingToOfferOpensNothing) {
    // One level short of the four that bring the first panel.
    runWithLevelsOpen(3);
    EXPECT_FALSE(offerOpen());
    EXPECT_EQ(timeScale(), 1.0f);
    // Even with 63 levels open, power-ups owned for good leave nothing to sell, so the run must
    // start without a dialog.
    hero().doubleJumpState = hero().toughSkinState = hero().timeSlowState = State::unlimited;
    runWithLevelsOpen(63);
    EXPECT_FALSE(offerOpen());
}

TEST_F(PowerUpOffer, StoredUsesShowTheirCountElseTheDiamondButtonWithNoVideoReady) {
    // A fresh run takes one use of each before the dialog opens.
    hero().doubleJumpCount = 2;
    // The counts are chosen for what is left after the run takes its use: 2 becomes 1 for the
    // singular text, 4 becomes 3 for the plural, and 1 becomes 0, which brings back the buying
    // row.
    hero().toughSkinCount = 4;
    hero().timeSlowCount = 1;
    hero().doubleJumpState = hero().toughSkinState = hero().timeSlowState = State::limited;
    runWithLevelsOpen(10);
    EXPECT_EQ(usesLeft("jumpPanel"), "1 USE LEFT");
    EXPECT_EQ(usesLeft("skinPanel"), "3 USES LEFT");
    for (const char* panel : {"jumpPanel", "skinPanel"}) {
        EXPECT_TRUE(panelShows(panel, "FreeYet")) << panel;
        EXPECT_FALSE(panelShows(panel, "BuySingleForAds")) << panel;
        EXPECT_FALSE(panelShows(panel, "BuySingleForDiamonds")) << panel;
    }
    EXPECT_FALSE(panelShows("timePanel", "FreeYet"));
    EXPECT_FALSE(panelShows("timePanel", "BuySingleForAds"));
    EXPECT_TRUE(panelShows("timePanel", "BuySingleForDiamonds"));
    EXPECT_EQ(hero().timeSlowState, State::off) << "a limited power-up with no use left is off";
}

TEST_F(PowerUpOffer, EachPurchaseTakesItsPriceWhenItCanAndNothingWhenOneDiamondIsMissing) {
    using Buy = void (Dialog::*)();
    // Pointers to members let one loop check six purchases: which method to call, and which state
    // and count of the hero it must change.
    const struct Case {
        const char* what;
        Buy buy;
        int price;
        State HeroGameState::*state;
        int HeroGameState::*uses;
        State bought;
    } cases[] = {
        {"double jump for good", &Dialog::BuyForDiamondsDoubleJumpClick, 75, &HeroGameState::doubleJumpState,
         &HeroGameState::doubleJumpCount, State::unlimited},
        {"tough skin for good", &Dialog::BuyForDiamondsToughSkinClick, 70, &HeroGameState::toughSkinState,
         &HeroGameState::toughSkinCount, State::unlimited},
        {"time slow for good", &Dialog::BuyForDiamondsTimeSlowClick, 50, &HeroGameState::timeSlowState,
         &HeroGameState::timeSlowCount, State::unlimited},
        {"a double jump", &Dialog::BuyForDiamondsSingleDoubleJumpClick, 2, &HeroGameState::doubleJumpState,
         &HeroGameState::doubleJumpCount, State::limited},
        {"a tough skin", &Dialog::BuyForDiamondsSingleToughSkinClick, 2, &HeroGameState::toughSkinState,
         &HeroGameState::toughSkinCount, State::limited},
        {"a time slow", &Dialog::BuyForDiamondsSingleTimeSlowClick, 2, &HeroGameState::timeSlowState,
         &HeroGameState::timeSlowCount, State::limited},
    };
    // A single run serves the six purchases, and its dialog stays open throughout.
    runWithLevelsOpen(10);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Undoes the purchase before, which would otherwise leave its power-up owned. The dialog
        // does not learn of such direct changes, so the proposition is generated again.
        hero().doubleJumpState = hero().toughSkinState = hero().timeSlowState = State::off;
        hero().doubleJumpCount = hero().toughSkinCount = hero().timeSlowCount = 0;
        dialog().generateProposition();

        // One diamond short: the price, the state and the count must all stay untouched, not just
        // the grant be refused.
        hero().setDiamondsCount(c.price - 1);
        (dialog().*c.buy)();
        EXPECT_EQ(hero().DiamondsCount(), c.price - 1);
        EXPECT_EQ(hero().*c.state, State::off);
        EXPECT_EQ(hero().*c.uses, 0);

        // Exactly the price is enough and leaves zero.
        hero().setDiamondsCount(c.price);
        (dialog().*c.buy)();
        EXPECT_EQ(hero().DiamondsCount(), 0);
        EXPECT_EQ(hero().*c.state, c.bought);
        EXPECT_EQ(saved().*c.state, c.bought) << "saved at once";
        EXPECT_EQ(saved().DiamondsCount(), 0);
        // A single purchase is stored as one use, while one for good leaves the count at zero. The
        // run has already taken its uses, so the bought one is still there.
        EXPECT_EQ(saved().*c.uses, c.bought == State::limited ? 1 : 0);
    }
    EXPECT_TRUE(offerOpen());
}

TEST_F(PowerUpOffer, BuyingTheLastOfferForGoodStartsTheRun) {
    // Seven open levels offer tough skin and double jump, so two purchases empty the offer.
    runWithLevelsOpen(7);
    hero().setDiamondsCount(200);
    dialog().BuyForDiamondsToughSkinClick();
    // The panel that is left moves from 2.5 to the middle.
    EXPECT_EQ(panels(), (std::map<std::string, float>{{"jumpPanel", 0.0f}}));
    dialog().BuyForDiamondsDoubleJumpClick();
    EXPECT_FALSE(offerOpen());
    // With no panel left, the dialog closes itself and sets the clock going, without the button
    // that leads back.
    EXPECT_EQ(timeScale(), 1.0f);
    EXPECT_EQ(hero().DiamondsCount(), 200 - 70 - 75);
}

TEST_F(PowerUpOffer, AVideoGrantsOnlyWhatItWasWatchedForWhileTheDialogIsOpen) {
    RunnerGameController& run = runWithLevelsOpen(10);
    // Watched: one use of time slow, saved, and its panel counts it.
    dialog().WatchAdForTimeSlowClick();
    // The test raises the advert's success itself, in place of a video that was watched to its
    // end.
    RewardAds::OnOtherAdSuccess();
    EXPECT_EQ(hero().timeSlowCount, 1);
    EXPECT_EQ(hero().timeSlowState, State::limited);
    EXPECT_EQ(saved().timeSlowCount, 1);
    EXPECT_EQ(usesLeft("timePanel"), "1 USE LEFT");
    // A second success with nothing asked for must not pay again.
    RewardAds::OnOtherAdSuccess();
    EXPECT_EQ(hero().timeSlowCount, 1) << "the handler took itself off";

    // Skipped (with no video to show, the answer is a failure on the next frame): nothing, and nothing left behind.
    dialog().WatchAdForDoubleJumpClick();
    // Gives the failure time to arrive. It has to take off the success handler too, or the success
    // raised next would still grant a double jump.
    frames(2);
    RewardAds::OnOtherAdSuccess();
    EXPECT_EQ(hero().doubleJumpCount, 0);
    EXPECT_TRUE(panelShows("jumpPanel", "BuySingleForDiamonds"));

    // An answer after the dialog closed grants nothing.
    dialog().WatchAdForToughSkinClick();
    // Closing the dialog is what must drop the pending request; the success below comes too late.
    run.ButtonClick("backFromPowerUps");
    EXPECT_FALSE(offerOpen());
    RewardAds::OnOtherAdSuccess();
    EXPECT_EQ(hero().toughSkinCount, 0);
    // Handlers left on either event would outlive the dialog and answer an advert watched for
    // something else.
    EXPECT_EQ(RewardAds::OnOtherAdSuccess.size(), 0u);
    EXPECT_EQ(RewardAds::OnOtherAdFailure.size(), 0u);
}

}  // namespace
}  // namespace zarn::test
