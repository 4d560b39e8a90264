#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "core/scenes/IAdsManager.h"
#include "platform/scene/Schema.h"
#include "platform/system/HttpClient.h"
#include "progression/adverts/AdPackage.h"

namespace zarn {

/// The advertising layer: every part of the game reaches adverts through it. It keeps the ads-off flag, settles
/// the player's consent at start-up, spaces full-screen adverts and hands the package's results back to the game
/// on a later frame. It lives on the object "AdsManager", kept across scenes, made by IAdsManager::Instance() on
/// first use, until the application ends. Times are real seconds since the start, unaffected by the time scale.
class AdsManager final : public IAdsManager {
public:
    static constexpr const char* DISABLE_ADS_KEY = "DISABLE_ADS_ADS_MANAGER";
    static constexpr int ADS_DISABLED = 1;
    static constexpr int ADS_ALLOWED = 2;
    static constexpr const char* GDPR_POPUP_PATH = "Prefabs/GDPRPopUp";
    static constexpr float MIN_WAIT_TIME = 2.0f;
    /// The key in the addresses file of the consent check; the request must finish within this time.
    static constexpr const char* CONSENT_CHECK_ADDRESS = "ConsentCheckUrl";
    static constexpr HttpClient::Timeout CONSENT_CHECK_TIMEOUT{3000};

    static void describe(Schema<AdsManager>& s);

    /// The live layer, or null; unlike Instance() it makes none.
    static AdsManager* live();
    /// True once adverts are off; stays so until the application ends.
    static bool AdsDisabled() { return adsDisabled; }

    void LoadAdsDisabledFlag(bool migrate, bool disableAds) override;
    void SplashScreenInit(std::function<void()> afterInit, float maxWaitTime, bool showIntersitialAfterInit,
                          float minTimeBeetweenFullScreens, bool designedForFamilies) override;
    void DisableAds() override;

    /// Shows an interstitial when adverts are on, one is ready and (`forceShow` or) the interval has passed;
    /// `onClosedOrNotLoaded` runs when it closes, or at once when none is shown.
    void TryShowFullScreenAd(std::function<void()> onClosedOrNotLoaded, bool forceShow);
    /// Plays a rewarded video. `completedRewardAction(watchedToEnd)` runs one frame after the video ends;
    /// `failedAction` one frame after this call when none is ready. Neither runs inside this call.
    void ShowRewardAd(std::function<void(bool)> completedRewardAction, std::function<void()> failedAction);
    bool IsRewardAdLoaded() const;
    bool IsFullScreenLoaded() const;
    /// True when not forced and less than the interval has passed since the last full-screen advert.
    bool IsTimeLimitActive(bool forceShow) const;
    float GetTimeSinceLastInterstitial() const;
    /// Sets the interval, refuses consent in the package and initialises.
    void InitForFamilies(float minTimeBeetweenFullScreens);
    /// Asks the player for consent again, then initialises the package anew.
    void ResetAdsPreferences();

    AdPackage& package() { return *package_; }

    float minTimeBeetweenFullScreens = 0.0f;
    float lastTimeFullScreenShowed = 0.0f;
    bool showIntersitialAfterInit = false;
    float waitTime = 0.0f;

private:
    void onCreate() override;
    void onDestroy() override;
    static float realNow();
    void initialise();
    void runAfterSplashInit();
    void showGdprPopUp(std::function<void()> closeAction);
    void OnInterstitialClosed();
    void CompletedAction(bool completed);
    Routine checkConsentNeeded();
    Routine waitForFirstInterstitial();
    Routine initialiseForFamiliesLater();
    Routine passOnCompleted(bool completed);
    Routine passOnFailed(std::function<void()> failedAction);

    static inline bool adsDisabled = false;
    std::unique_ptr<AdPackage> package_;
    std::function<void()> onInterstitialClosedOrNotLoaded;
    std::function<void(bool)> completedRewardAction;
    std::vector<std::function<void()>> afterSplashInit;
    HttpClient::RequestId consentRequest_ = 0;
};

}  // namespace zarn
