/*
 * Tests the adverts layer from its saved off switch to the callbacks that report how an advert
 * ended. A test gets the layer from ads(), which loads the scene, and then starts it with
 * SplashScreenInit; adverts are offered once consent is settled. House adverts stand in for real
 * ones: answer() ends the one showing, and step() runs frames with an HTTP poll after each.
 * Interstitial callbacks run inside the call that ends or skips the advert, while rewarded results
 * wait for the next frame.
 */
#include <gtest/gtest.h>

#include <optional>

#include "AdsFixture.h"
#include "progression/adverts/ResedAdPrefButton.h"

namespace zarn::test {
namespace {

class Adverts : public AdsFixture {};

// The ads-off flag ----------------------------------------------------------------------------------------

struct FlagCase {
    std::optional<int> stored;  ///< under the key before the start; none: absent
    bool migrate;
    bool disableAds;
    bool disabled;             ///< adverts off afterwards
    std::optional<int> after;  ///< under the key afterwards, once the store is read again from its file
};

class AdsDisabledFlag : public AdsFixture, public ::testing::WithParamInterface<FlagCase> {};

TEST_P(AdsDisabledFlag, IsReadOrMigrated) {
    const FlagCase& c = GetParam();
    // The value is stored before the layer is made, as if an earlier run had left it.
    if (c.stored) store().commit({{AdsManager::DISABLE_ADS_KEY, *c.stored}});
    AdsManager& layer = ads();
    layer.LoadAdsDisabledFlag(c.migrate, c.disableAds);
    EXPECT_EQ(AdsManager::AdsDisabled(), c.disabled);
    // Saving and opening the store again makes the checks below read what reached the file, not
    // what was in memory.
    store().save();
    openStore();
    if (c.after)
        EXPECT_EQ(store().getInt(AdsManager::DISABLE_ADS_KEY, -1), *c.after);
    else
        EXPECT_FALSE(store().has(AdsManager::DISABLE_ADS_KEY));
}

// Adverts end up off if 1 was stored, or if both `migrate` and `disableAds` are set, which also
// writes 1. `disableAds` without `migrate` changes nothing, and a stored 0 or 2 stays as it is
// unless the migration overwrites it.
INSTANTIATE_TEST_SUITE_P(Cases, AdsDisabledFlag,
                         ::testing::Values(FlagCase{std::nullopt, true, false, false, std::nullopt},
                                           FlagCase{std::nullopt, false, true, false, std::nullopt},
                                           FlagCase{std::nullopt, true, true, true, 1},
                                           FlagCase{1, true, false, true, 1}, FlagCase{2, true, false, false, 2},
                                           FlagCase{0, false, false, false, 0}, FlagCase{2, true, true, true, 1}));

TEST_F(Adverts, DisablingIsSavedAtOnceAndHoldsAtTheNextStart) {
    ads().DisableAds();
    EXPECT_TRUE(AdsManager::AdsDisabled());
    // Nothing calls save() first, so the value can be found here only if DisableAds() wrote it
    // itself.
    openStore();
    EXPECT_EQ(store().getInt(AdsManager::DISABLE_ADS_KEY), AdsManager::ADS_DISABLED);
}

TEST_F(Adverts, DisablingWhileTheConsentPopupIsOpenClosesItAndTheStartUpGoesOn) {
    AdsManager& layer = ads();
    int menus = 0;
    // `menus` counts runs of the action that follows start-up. The 45.0f is the interval in
    // seconds that the interstitial tests further down measure against.
    layer.SplashScreenInit([&] { ++menus; }, 0.5f, false, 45.0f, false);
    step();
    ASSERT_NE(popup(), nullptr) << "no consent address: the player is asked";
    EXPECT_EQ(menus, 0);
    // The waiting action runs inside this call, but the popup is looked for only after another
    // frame.
    layer.DisableAds();
    EXPECT_EQ(menus, 1);
    step();
    EXPECT_EQ(popup(), nullptr);
}

// What each setting offers ------------------------------------------------------------------------------

struct ModeCase {
    AdvertsMode mode;
    bool interstitial;
    bool rewarded;
    bool consentAsked;
};

class AdvertsModes : public AdsFixture, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(AdvertsModes, OfferTheirKindsOnceInitialised) {
    const ModeCase& c = GetParam();
    AdsManager& layer = ads(c.mode);
    EXPECT_FALSE(layer.IsRewardAdLoaded()) << "nothing before the package is initialised";
    bool done = false;
    layer.SplashScreenInit([&] { done = true; }, 0.5f, false, 45.0f, false);
    step();
    EXPECT_EQ(popup() != nullptr, c.consentAsked);
    // A refusal finishes the start-up too. With adverts set to None no popup comes up, and `done`
    // must be true without any answer.
    if (GDPRPopUp* question = popup()) question->OnNoClick();
    EXPECT_TRUE(done);
    EXPECT_EQ(layer.IsFullScreenLoaded(), c.interstitial);
    EXPECT_EQ(layer.IsRewardAdLoaded(), c.rewarded);
}

INSTANTIATE_TEST_SUITE_P(Cases, AdvertsModes,
                         ::testing::Values(ModeCase{AdvertsMode::Rewarded, false, true, true},
                                           ModeCase{AdvertsMode::All, true, true, true},
                                           ModeCase{AdvertsMode::None, false, false, false}));

// Interstitials ----------------------------------------------------------------------------------------

/// The layer with every kind of advert, past its start-up with consent already answered.
AdsManager& initialised(Adverts& test, AdsManager& layer) {
    // The answer has to be stored before the start-up; otherwise the popup would open and the
    // package would wait for it. With it in place, callers can show adverts without running a
    // frame first.
    layer.package().storeConsent(true);
    layer.SplashScreenInit(nullptr, 0.5f, false, 45.0f, false);
    (void)test;
    return layer;
}

TEST_F(Adverts, InterstitialsAreSpacedByTheIntervalFromTheLastClosing) {
    AdsManager& layer = initialised(*this, ads(AdvertsMode::All));
    int closed = 0;
    layer.TryShowFullScreenAd([&] { ++closed; }, false);
    EXPECT_TRUE(house().showing()) << "the first is allowed at once";
    EXPECT_EQ(closed, 0);
    step();
    house().answer(true);
    EXPECT_EQ(closed, 1) << "the closing is passed on at once";

    // 440 frames of 0.1 s make 44 s, one second short of the interval.
    step(440, 0.1f);
    layer.TryShowFullScreenAd([&] { ++closed; }, false);
    EXPECT_FALSE(house().showing()) << "44 s after the last";
    EXPECT_EQ(closed, 2) << "skipped: the callback runs before the call returns";
    // The last argument forces the advert through even though the interval hasn't passed.
    layer.TryShowFullScreenAd([&] { ++closed; }, true);
    EXPECT_TRUE(house().showing()) << "forced";
    house().answer(false);
    EXPECT_EQ(closed, 3);

    // 451 frames make 45.1 s; the extra frame keeps rounding in the summed time from leaving it
    // just under 45.
    step(451, 0.1f);
    layer.TryShowFullScreenAd(nullptr, false);
    EXPECT_TRUE(house().showing()) << "45 s after the last";
}

TEST_F(Adverts, ARewardedVideoRestartsTheInterval) {
    AdsManager& layer = initialised(*this, ads(AdvertsMode::All));
    layer.ShowRewardAd(nullptr, nullptr);
    house().answer(true);
    // 100 frames of 0.1 s put the first attempt 10 s into the interval that the video restarted.
    step(100, 0.1f);
    int closed = 0;
    layer.TryShowFullScreenAd([&] { ++closed; }, false);
    EXPECT_FALSE(house().showing()) << "10 s after the video began";
    EXPECT_EQ(closed, 1);
    EXPECT_NEAR(layer.GetTimeSinceLastInterstitial(), 10.0f, 0.01f);
    // 10 s + 35.1 s = 45.1 s since the video. The skipped attempt in between must not restart the
    // interval, or only 35.1 s would have passed.
    step(351, 0.1f);
    layer.TryShowFullScreenAd(nullptr, false);
    EXPECT_TRUE(house().showing()) << "45 s after";
}

TEST_F(Adverts, WithAdvertsOffTheInterstitialCallbackRunsBeforeTheCallReturns) {
    AdsManager& layer = initialised(*this, ads(AdvertsMode::All));
    layer.DisableAds();
    int closed = 0;
    // Forcing gets past the interval but not past the off switch. The callback still has to run,
    // so that a caller waiting for it can go on.
    layer.TryShowFullScreenAd([&] { ++closed; }, true);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(house().showing());
}

// Rewarded videos hand their result back a frame later ---------------------------------------------------

TEST_F(Adverts, WithNoVideoTheFailureComesNextFrameAtTimeScaleOne) {
    AdsManager& layer = initialised(*this, ads(AdvertsMode::None));
    // An unusual scale makes the change visible: the callback must see 1, not 0.3.
    world().time().scale = 0.3f;
    std::optional<float> scaleSeen;
    bool completed = false;
    layer.ShowRewardAd([&](bool) { completed = true; },
                       [&] {
                           scaleSeen = world().time().scale;
                           // The callback sets a scale of its own to show that the earlier 0.3 is
                           // put back after it returns, overwriting the 0.7.
                           world().time().scale = 0.7f;
                       });
    EXPECT_FALSE(scaleSeen) << "never inside the call";
    step();
    ASSERT_TRUE(scaleSeen);
    EXPECT_FLOAT_EQ(*scaleSeen, 1.0f);
    EXPECT_FLOAT_EQ(world().time().scale, 0.3f) << "the earlier time scale is put back";
    EXPECT_FALSE(completed);
}

TEST_F(Adverts, TheVideosResultComesOneFrameAfterThePackageReportsIt) {
    AdsManager& layer = initialised(*this, ads());
    std::vector<bool> results;
    bool failed = false;
    layer.ShowRewardAd([&](bool watched) { results.push_back(watched); }, [&] { failed = true; });
    step();
    house().answer(true);
    // answer() has ended the advert, but the result is held back until a frame has run.
    EXPECT_TRUE(results.empty()) << "not inside the package's call";
    step();
    EXPECT_EQ(results, std::vector<bool>{true});

    layer.ShowRewardAd([&](bool watched) { results.push_back(watched); }, [&] { failed = true; });
    step();
    // An advert closed early still reports through the first callback, with false. The failure
    // callback is kept for having no video at all, so `failed` stays false.
    house().answer(false);
    step();
    EXPECT_EQ(results, (std::vector<bool>{true, false}));
    EXPECT_FALSE(failed);
}

// Asking again ----------------------------------------------------------------------------------------------

TEST_F(Adverts, TheResetButtonAsksAgainAndHidesItselfOnceAdvertsAreOff) {
    write("Scenes/Settings.xml", R"(<scene><object name="Reset"><ResedAdPrefButton/></object></scene>)");
    AdsManager& layer = initialised(*this, ads());
    // The layer outlives the scene it was made in: `layer` is still used after this load.
    world().loadSceneNow("Settings");
    Object& reset = *world().find("Reset");
    // The method is called by name, and the popup must be there without running a frame.
    ASSERT_TRUE(reset.get<ResedAdPrefButton>()->call("ButtonClick"));
    ASSERT_NE(popup(), nullptr);
    popup()->OnNoClick();
    EXPECT_TRUE(layer.IsRewardAdLoaded()) << "initialised again";

    layer.DisableAds();
    // The scene is loaded again so that a new button starts up with adverts already off; find()
    // must then no longer return it.
    world().loadSceneNow("Settings");
    EXPECT_EQ(world().find("Reset"), nullptr);
}

}  // namespace
}  // namespace zarn::test
