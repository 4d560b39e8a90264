// The shop scene: its tabs, the free diamond's advert, the social rewards, and the way back.

#include "ShopFixture.h"
#include "core/scenes/ScreenFaderController.h"
#include "menus/shop/Header.h"
#include "menus/shop/SocialList.h"
#include "menus/shop/SocialRow.h"
#include "platform/animation/Animator.h"
#include "platform/render/TextRenderer.h"
#include "progression/adverts/RewardAds.h"

namespace zarn::test {
namespace {

class ShopSceneTest : public ShopFixture {
protected:
    /// Which panels are told to show: store, meat, social.
    std::array<bool, 3> panels() {
        // Reads the animators' "show" flag, which changes as soon as a tab is chosen. Where a
        // panel really stands is known only after its slide has run, so the tests wait before they
        // check positions.
        std::array<bool, 3> shown{};
        const char* names[] = {"StoreList", "MeatList", "SocialList"};
        for (int i = 0; i < 3; ++i) shown[i] = world().find(names[i])->get<Animator>()->getBool("show");
        return shown;
    }
    // The tabs' button states, in the same order as `panels()`. The chosen tab is in `HOVER` and
    // the others in `NORMAL`.
    std::array<GUIManager::BUTTON_STATE, 3> tabs() {
        std::array<GUIManager::BUTTON_STATE, 3> states{};
        const char* names[] = {"GUI/storeButton", "GUI/meatButton", "GUI/socialButton"};
        for (int i = 0; i < 3; ++i) states[i] = world().findPath(names[i])->get<GUIManager>()->state();
        return states;
    }
    // The rows in list order. The pointers belong to the open scene, so they must be fetched again
    // after a restart.
    std::vector<SocialRow*> socialRows() {
        std::vector<SocialRow*> rows;
        for (const Ref<Object>& item : world().findOfType<SocialList>()->items())
            rows.push_back(item->get<SocialRow>());
        return rows;
    }
    // Adding a half rounds to the nearest frame. Without it, a product just under a whole number
    // would lose a frame; 1.1 s gives 66.
    void wait(float seconds) { frames(static_cast<int>(seconds * 60.0f + 0.5f)); }

    using B = GUIManager::BUTTON_STATE;
};

TEST_F(ShopSceneTest, OpensOnTheStoreTabAndSlidesTheOthersIn) {
    StoreController& shop = openShop();
    EXPECT_EQ(GUIController::getInstance(), &shop);
    EXPECT_EQ(world().findOfType<Header>()->title(), "Shop");
    // The extra parentheses keep the commas of the array type from splitting the macro's
    // arguments.
    EXPECT_EQ((panels()), (std::array<bool, 3>{true, false, false}));
    EXPECT_EQ((tabs()), (std::array<B, 3>{B::HOVER, B::NORMAL, B::NORMAL}));
    wait(0.6f);
    EXPECT_NEAR(world().find("StoreList")->transform().localPosition().y, 0.0f, 1e-4f) << "slid into the view";

    world().findPath("GUI/socialButton")->get<GUIManager>()->callFunc();
    EXPECT_EQ((panels()), (std::array<bool, 3>{false, false, true}));
    EXPECT_EQ((tabs()), (std::array<B, 3>{B::NORMAL, B::NORMAL, B::HOVER}));
    // 36 frames, enough for the new panel to arrive and the old one to leave.
    wait(0.6f);
    EXPECT_NEAR(world().find("SocialList")->transform().localPosition().y, 0.0f, 1e-4f);
    EXPECT_LT(world().find("StoreList")->transform().localPosition().y, -10.0f) << "out of sight below";
    EXPECT_TRUE(plainErrors().empty()) << plainErrors().front();
}

TEST_F(ShopSceneTest, TheLastTabComesBackAfterTheAdvertWhateverItsOutcome) {
    // The advert's two outcomes must end alike: the failed one brings the tab back just as the
    // rewarded one does.
    for (bool watched : {true, false}) {
        SCOPED_TRACE(watched ? "watched" : "skipped");
        StoreController& shop = openShop();
        shop.MeatPressed();
        shop.ViewAdPressed();
        EXPECT_EQ((panels()), (std::array<bool, 3>{false, false, false})) << "no tab while the advert runs";
        if (watched)
            RewardAds::OnReciveDiamond();
        else
            RewardAds::OnReciveDiamondFailed();
        // The tab returns after a delay. It is still away 1.1 s after the outcome and back by 1.3
        // s.
        wait(1.1f);
        EXPECT_EQ((panels()), (std::array<bool, 3>{false, false, false}));
        wait(0.2f);
        EXPECT_EQ((panels()), (std::array<bool, 3>{false, true, false})) << "the meat tab again";
        // It has stopped listening: a later outcome changes nothing.
        shop.StorePressed();
        // The wait of 1.5 s is longer than the delay before a tab returns, so a shop that still
        // listened would have had time to switch away from the store tab.
        RewardAds::OnReciveDiamondFailed();
        wait(1.5f);
        EXPECT_EQ((panels()), (std::array<bool, 3>{true, false, false}));
    }
}

TEST_F(ShopSceneTest, ASocialRewardPaysOnceAndStaysTaken) {
    // The addresses are replaced before the shop opens. Only the first has a value, so the one
    // link opened below can be told by its address.
    addresses_ = Addresses::parse(R"(<Addresses><Address key="FacebookPage" url="https://social.example/quorvel"/>
  <Address key="WebSite" url=""/><Address key="TwitterPage" url=""/><Address key="YouTubeChannel" url=""/>
  <Address key="PlusEditionPage" url=""/></Addresses>)",
                                  "test addresses");
    openShop();
    std::vector<SocialRow*> rows = socialRows();
    ASSERT_EQ(rows.size(), 4u);
    for (SocialRow* r : rows) {
        EXPECT_EQ(r->object().child("pack_store_meat/Canvas/count")->get<TextRenderer>()->text, "x1");
        EXPECT_FALSE(r->Received());
        EXPECT_TRUE(r->button->activeSelf());
    }
    EXPECT_EQ(rows[0]->object().child("Canvas/Description")->get<TextRenderer>()->text, "Like QUORVEL on Facebook");

    // One click does it all at once: it pays the diamond, marks the reward in the hero record,
    // opens the page and swaps the button for the received mark.
    rows[0]->button->get<GUIManager>()->callFunc();
    EXPECT_EQ(hero().DiamondsCount(), 1);
    EXPECT_TRUE(hero().likeQuorvelFBPage);
    EXPECT_EQ(links_.opened(), std::vector<std::string>{"https://social.example/quorvel"});
    EXPECT_TRUE(rows[0]->Received());
    EXPECT_TRUE(rows[0]->receivedItem->activeSelf());
    EXPECT_FALSE(rows[0]->button->activeSelf());
    // Calls the row directly, as its button is hidden now. The row itself must refuse to pay
    // twice.
    rows[0]->buttonTriger();
    EXPECT_EQ(hero().DiamondsCount(), 1) << "once";

    restart();
    openShop();
    // The restart destroyed the old scene and its rows, so the earlier pointers are no longer
    // valid.
    rows = socialRows();
    EXPECT_TRUE(rows[0]->Received()) << "taken in an earlier visit";
    EXPECT_FALSE(rows[1]->Received());
    // Still one diamond: the payment was saved, and opening the shop with a taken reward does not
    // pay again.
    EXPECT_EQ(hero().DiamondsCount(), 1);
}

TEST_F(ShopSceneTest, TheOtherSocialListOffersOnlyWhatIsLeftAndTakesOutWhatIsPaid) {
    openShop();
    // Marked before the list is built, because the list must leave out rewards already taken when
    // it is made.
    hero().likeQuorvelFBPage = true;
    Object& holder = build(R"(<object name="Others"><SocialScrollView row="Shop/SocialRow"/></object>)");
    auto& list = *holder.get<SocialScrollView>();
    ASSERT_EQ(list.items().size(), 3u) << "the reward taken already is left out";
    // `list` is indexed by reward and keeps an empty place for the one taken, while `items()`
    // holds only the rows that exist. Index 3 is therefore still its own reward although only
    // three rows are left.
    EXPECT_FALSE(list.list[2]);
    ASSERT_TRUE(list.list[3]);
    std::vector<bool> heard;
    // Subscribed after the list is built, so only the removal below is heard: false when it starts
    // and true when the list rests again.
    list.listLoading.subscribe([&heard](bool resting) { heard.push_back(resting); });

    list.list[3]->get<SocialRow>()->buttonTriger();
    EXPECT_TRUE(hero().visitQuorvelPage);
    EXPECT_EQ(hero().DiamondsCount(), 1);
    // 150 frames, time for the paid row to go and for the list to come to rest.
    wait(2.5f);
    EXPECT_EQ(list.items().size(), 2u);
    EXPECT_EQ(heard, (std::vector<bool>{false, true}));
}

TEST_F(ShopSceneTest, BackAndTheEscapeKeyLeaveForTheMenu) {
    StoreController& shop = openShop();
    // The key is pressed in one frame and released in the next, so the shop sees both as separate
    // events.
    source_.keyDown(KeyCode::Escape);
    frames(1);
    source_.keyUp(KeyCode::Escape);
    frames(1);
    EXPECT_FALSE(shop.isGUIActive);
    // The target is read from the fader, so the test need not wait for the menu scene to load.
    EXPECT_EQ(world().find("ScreenFader")->get<ScreenFaderController>()->nextScene, "MainMenuScene");
}

}  // namespace
}  // namespace zarn::test
