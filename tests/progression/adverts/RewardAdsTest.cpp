/*
 * Plays rewarded adverts through the RewardAds front and checks what each of its two flows tells
 * its listeners, pays and saves. A test calls front() first, which brings up the adverts layer,
 * the game manager and the menu in that order, then lets the listener subscribe, shows an advert
 * with Show or ShowForDiamond, and ends it with answer(). The results come through static events
 * in later frames, so the steps have to run before anything is counted. The last tests cover the
 * menu icon's cool-down and the front's life across scenes.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "AdsFixture.h"
#include "platform/render/TextRenderer.h"
#include "progression/adverts/RewardAds.h"

namespace zarn::test {
namespace {

/// Counts what a flow's static events report to one owner, who subscribes for its answer as the game's callers do.
class Listener final : public Component {
public:
    static void describe(Schema<Listener>&) {}
    int success = 0, failure = 0, diamond = 0, diamondFailed = 0;
    bool takeOffOnAnswer = false;
    // The owner passed with each handler is the key by which takeOff removes it and by which the
    // event can tell that the listener is gone.
    void listen() {
        RewardAds::OnOtherAdSuccess.subscribe(this, [this] { answered(success); });
        RewardAds::OnOtherAdFailure.subscribe(this, [this] { answered(failure); });
        RewardAds::OnReciveDiamond.subscribe(this, [this] { ++diamond; });
        RewardAds::OnReciveDiamondFailed.subscribe(this, [this] { ++diamondFailed; });
    }
    void takeOff() {
        RewardAds::OnOtherAdSuccess.unsubscribe(this);
        RewardAds::OnOtherAdFailure.unsubscribe(this);
    }

private:
    // Counts before it unsubscribes, and does so from inside the event's own call, so the event
    // has to bear losing a handler while it is being raised.
    void answered(int& count) {
        ++count;
        if (takeOffOnAnswer) takeOff();
    }
};

class RewardedFlows : public AdsFixture {
protected:
    void SetUp() override {
        AdsFixture::SetUp();
        ComponentType::add<Listener>("Listener");
        write("Ads/RewardAds.xml", R"(<object name="RewardAds"><RewardAds/>
  <object name="RewardInfo"><RewardInfoScript/>
    <object name="crystal_prize"><object name="Text"><TextRenderer text="+1"/></object></object>
  </object></object>)");
        write("Scenes/Menu.xml", R"(<scene><object name="Icon" active="false"/>
  <object name="Listener"><Listener/></object></scene>)");
        write("Scenes/RunnerScene.xml", R"(<scene><object name="Icon" active="false"/></scene>)");
    }
    /// The layer with consent given, the game manager, the menu scene and the front.
    RewardAds& front(AdvertsMode mode = AdvertsMode::Rewarded) {
        AdsManager& layer = ads(mode);
        layer.package().storeConsent(true);
        layer.SplashScreenInit(nullptr, 0.5f, false, 45.0f, false);
        manager_ = &startManager();
        world().loadSceneNow("Menu");
        RewardAds& ads = RewardAds::instance();
        // The icon belongs to the scene, so it can be looked up only once the menu is loaded, and
        // a test that moves to another scene must set it again to reach the icon there.
        ads.iconObject = Ref<Object>(world().findPath("Icon"));
        return ads;
    }
    Listener& listener() { return *world().findPath("Listener")->get<Listener>(); }
    Object& icon() { return *world().findPath("Icon"); }
    /// Plays the advert shown to its end or skips it, and lets the result come.
    void answer(bool watch) {
        step();
        ASSERT_TRUE(house().answer(watch)) << "a rewarded advert is showing";
        step(2);
    }
    GameManagerScript* manager_ = nullptr;
};

struct OtherCase {
    AdvertsMode mode;
    bool watch;  ///< the player's answer, when a video shows
    int success, failure;
};

class OtherRewards : public RewardedFlows, public ::testing::WithParamInterface<OtherCase> {};

TEST_P(OtherRewards, RaiseExactlyOneResultOnALaterFrame) {
    const OtherCase& c = GetParam();
    RewardAds& ads = front(c.mode);
    listener().listen();
    const int diamonds = manager_->heroGameState.DiamondsCount();
    ads.Show();
    EXPECT_EQ(listener().success + listener().failure, 0) << "never inside the call";
    // With adverts off no video comes up to be answered, and the failure arrives by itself within
    // two frames.
    if (c.mode == AdvertsMode::None)
        step(2);
    else
        answer(c.watch);
    EXPECT_EQ(listener().success, c.success);
    EXPECT_EQ(listener().failure, c.failure);
    EXPECT_EQ(listener().diamond + listener().diamondFailed, 0) << "the diamond events belong to the other flow";
    EXPECT_EQ(manager_->heroGameState.DiamondsCount(), diamonds) << "the caller grants its own reward";
}

INSTANTIATE_TEST_SUITE_P(Cases, OtherRewards,
                         ::testing::Values(OtherCase{AdvertsMode::Rewarded, true, 1, 0},
                                           OtherCase{AdvertsMode::Rewarded, false, 0, 1},
                                           OtherCase{AdvertsMode::None, false, 0, 1}));

// The first watched video counts 1 and takes the handlers off, so the skip and the second watched
// video that follow leave the counts at 1 and 0, where handlers still subscribed would give 2 and
// 1.
TEST_F(RewardedFlows, AHandlerTakenOffHearsNoLaterResult) {
    RewardAds& ads = front();
    listener().takeOffOnAnswer = true;
    listener().listen();
    ads.Show();
    answer(true);
    ads.Show();
    answer(false);
    ads.Show();
    answer(true);
    EXPECT_EQ(listener().success, 1);
    EXPECT_EQ(listener().failure, 0);
    listener().takeOff();  // taking off what is not subscribed changes nothing
    EXPECT_EQ(RewardAds::OnOtherAdSuccess.size(), 0u);
}

TEST_F(RewardedFlows, AHandlerWhoseOwnerIsGoneIsNotCalled) {
    RewardAds& ads = front();
    listener().listen();
    ads.Show();
    world().loadSceneNow("RunnerScene");  // the listener's scene is left before the answer
    answer(true);
    // The dead owner's entry is dropped, not merely passed over, so the list ends empty.
    EXPECT_EQ(RewardAds::OnOtherAdSuccess.size(), 0u);
}

TEST_F(RewardedFlows, AWatchedDiamondVideoPaysOneSavesShowsTheNoticeAndStartsTheCoolDown) {
    RewardAds& ads = front();
    listener().listen();
    icon().setActive(true);
    const LocalDateTime before = clock_.now();
    ads.ShowForDiamond();
    answer(true);
    EXPECT_EQ(manager_->heroGameState.DiamondsCount(), 1);
    // Reads the stored text, not the live hero, so a diamond paid only in memory would fail here.
    EXPECT_NE(store().getString(GameManagerScript::heroKey).find("<DiamondsCount>1</DiamondsCount>"), std::string::npos)
        << "saved";
    EXPECT_TRUE(ads.object().child("RewardInfo")->activeSelf()) << "the notice plays";
    EXPECT_FALSE(icon().activeSelf());
    EXPECT_EQ(listener().diamond, 1);
    EXPECT_EQ(listener().success, 0);
    // The difference is exactly five minutes because the steps run frames without moving clock_.
    EXPECT_EQ(RewardAds::nextAdShowTime - before, std::chrono::minutes(5));
}

TEST_F(RewardedFlows, ASkippedDiamondVideoPaysNothingButStartsTheCoolDown) {
    RewardAds& ads = front();
    listener().listen();
    icon().setActive(true);
    ads.ShowForDiamond();
    answer(false);
    EXPECT_EQ(manager_->heroGameState.DiamondsCount(), 0);
    EXPECT_FALSE(ads.object().child("RewardInfo")->activeSelf());
    EXPECT_FALSE(icon().activeSelf());
    EXPECT_EQ(listener().diamondFailed, 1);
    EXPECT_EQ(RewardAds::nextAdShowTime - clock_.now(), std::chrono::minutes(5));
}

TEST_F(RewardedFlows, TheIconComesBackOnceTheRestOfTheCoolDownHasPassed) {
    RewardAds& ads = front();
    ads.ShowForDiamond();
    answer(true);
    clock_.advance(120);  // two of the five minutes pass elsewhere
    // Of the 300 s wait 120 have passed, so 180 are left from this call. 1790 frames of 0.1 s make
    // 179 s and the icon stays hidden; 20 more make 181 s and it shows.
    ads.CheckIsMenuAdsReady();
    step(1790, 0.1f);
    EXPECT_FALSE(icon().activeSelf());
    step(20, 0.1f);
    EXPECT_TRUE(icon().activeSelf()) << "three minutes later";
}

TEST_F(RewardedFlows, InARunTheIconIsNeverOffered) {
    RewardAds& ads = front();
    world().loadSceneNow("RunnerScene");
    // The menu's icon went with its scene, so the front is given the run's own; otherwise a hidden
    // icon would prove nothing.
    ads.iconObject = Ref<Object>(world().findPath("Icon"));
    ads.CheckIsMenuAdsReady();
    step(20);
    EXPECT_FALSE(icon().activeSelf());
}

TEST_F(RewardedFlows, AScenePastItsIconNeitherShowsNorWarns) {
    RewardAds& ads = front();
    clearLog();
    ads.setIconActive(true);
    world().loadSceneNow("RunnerScene");  // the menu's icon goes with the menu
    // The reference now points to an object that is gone, and further down it is empty; both have
    // to be taken without effect.
    ads.setIconActive(true);
    ads.setIconActive(false);
    ads.iconObject = {};
    ads.setIconActive(true);
    EXPECT_FALSE(icon().activeSelf()) << "the run's own object of that name is left alone";
    EXPECT_EQ(warnings(), std::vector<std::string>{});
}

TEST_F(RewardedFlows, OneFrontForTheWholeGame) {
    RewardAds& ads = front();
    EXPECT_FALSE(ads.object().child("RewardInfo")->activeSelf()) << "the notice waits hidden";
    world().loadSceneNow("RunnerScene");
    EXPECT_EQ(&RewardAds::instance(), &ads) << "kept across scene loads";
    Object& second = instantiate(world().assets().requireTemplate(RewardAds::templatePath));
    // A Ref can be asked whether its object still lives, where the plain reference would dangle
    // once the copy has removed itself.
    Ref<Object> handle(&second);
    step();
    EXPECT_EQ(handle.tryGet(), nullptr) << "a second copy removes itself";
    EXPECT_EQ(&RewardAds::instance(), &ads);
}

}  // namespace
}  // namespace zarn::test
