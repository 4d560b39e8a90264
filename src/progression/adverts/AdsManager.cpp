/*
 * Decides when adverts may start and when they may show. SplashScreenInit queues the caller's
 * action and reaches initialise by one of three ways: the families' delay, an answer already kept
 * or adverts off, or a consent check that may open the popup. initialise then runs the queued
 * actions at once or after a first interstitial. Later calls go to the package through
 * TryShowFullScreenAd and ShowRewardAd, which share the time of the last full-screen advert.
 * Callbacks given to the package or the popup hold a Ref, so they do nothing once this component
 * is gone.
 */
#include "progression/adverts/AdsManager.h"

#include <spdlog/spdlog.h>

#include <cmath>
#include <memory>
#include <optional>

#include "core/CoreServices.h"
#include "platform/content/Assets.h"
#include "platform/scene/World.h"
#include "platform/storage/PreferencesStore.h"
#include "platform/system/SystemServices.h"
#include "progression/adverts/GDPRPopUp.h"
#include "progression/adverts/HouseAdPackage.h"

namespace zarn {

namespace {
AdsManager* current = nullptr;

// Empties the slot before running the action, so an action that asks for another advert can store
// a new callback there without it being wiped or the old one run twice.
void runOnce(std::function<void()>& action) {
    if (auto run = std::exchange(action, nullptr)) run();
}
}  // namespace

void AdsManager::describe(Schema<AdsManager>& s) {
    s.method("ResetAdsPreferences", &AdsManager::ResetAdsPreferences).method("DisableAds", &AdsManager::DisableAds);
}

AdsManager* AdsManager::live() { return current; }

void AdsManager::onCreate() {
    current = this;
    world().keepAcrossScenes(object());
    CoreServices& core = CoreServices::current();
    package_ = std::make_unique<HouseAdPackage>(core.store, core.adverts);
}

void AdsManager::onDestroy() {
    if (consentRequest_) CoreServices::current().system.http.cancel(consentRequest_);
    // If a newer instance has taken over, its pointer is left standing.
    if (current == this) current = nullptr;
}

float AdsManager::realNow() { return static_cast<float>(world().time().realTime); }

// The ads-off flag -----------------------------------------------------------------------------------------

void AdsManager::LoadAdsDisabledFlag(bool migrate, bool disableAds) {
    PreferencesStore& store = CoreServices::current().store;
    // Migration can only turn adverts off: with `migrate` true and `disableAds` false the stored
    // flag is read as usual.
    if (migrate && disableAds) {
        store.setInt(DISABLE_ADS_KEY, ADS_DISABLED);
        adsDisabled = true;
    } else {
        // Once off, adverts stay off until the application ends, whatever the store says.
        adsDisabled = adsDisabled || store.getInt(DISABLE_ADS_KEY, 0) == ADS_DISABLED;
    }
}

void AdsManager::DisableAds() {
    // Set before the popup is closed, so a start-up resumed by that closing already sees adverts
    // as off and skips its first interstitial.
    adsDisabled = true;
    PreferencesStore& store = CoreServices::current().store;
    store.setInt(DISABLE_ADS_KEY, ADS_DISABLED);
    store.save();
    // An open consent question is moot now; closing it lets the start-up go on through its close action.
    if (GDPRPopUp* popup = world().findOfType<GDPRPopUp>()) popup->ClosePopUp();
}

// Start-up --------------------------------------------------------------------------------------------------

void AdsManager::SplashScreenInit(std::function<void()> afterInit, float maxWaitTime, bool showIntersitialAfterInit_,
                                  float minTimeBeetweenFullScreens_, bool designedForFamilies) {
    minTimeBeetweenFullScreens = minTimeBeetweenFullScreens_;
    // Dated back by a whole interval so the first advert is not held up: at 12 s with an interval
    // of 60 this gives -48, and 60 s have then passed.
    lastTimeFullScreenShowed = realNow() - minTimeBeetweenFullScreens;
    showIntersitialAfterInit = showIntersitialAfterInit_ && !designedForFamilies;
    if (afterInit) afterSplashInit.push_back(std::move(afterInit));
    // MIN_WAIT_TIME serves as "not given": a value within 0.01 of it leaves the present `waitTime`
    // alone.
    if (std::abs(maxWaitTime - MIN_WAIT_TIME) > 0.01f) waitTime = maxWaitTime;
    // The families' case comes first and wins over any kept answer. With adverts off there is
    // nothing to ask, so the question is skipped.
    if (designedForFamilies)
        start(initialiseForFamiliesLater());
    else if (package_->hasConsentAnswer() || adsDisabled)
        initialise();
    else
        start("CheckConsentNeeded", checkConsentNeeded());
}

Routine AdsManager::initialiseForFamiliesLater() {
    co_await seconds(2.0f);
    // The refusal is stored before the package starts, so it is in place when initialise runs.
    package_->storeConsent(false);
    initialise();
}

Routine AdsManager::checkConsentNeeded() {
    // Shared by this routine and the request's callback, so the callback has somewhere valid to
    // write even if the routine has ended.
    auto reply = std::make_shared<std::optional<HttpResponse>>();
    const SystemServices& system = CoreServices::current().system;
    const std::string& address = system.addresses.get(CONSENT_CHECK_ADDRESS);
    const bool noAddress = address.empty();
    if (noAddress) {
        // No address is no answer: the player is asked, as after a failed request.
        HttpResponse none;
        none.error = "no consent check address is set";
        *reply = none;
        // As a reply from the network would, the question comes after the first frame: the splash is on the screen
        // before the dialog's pictures are loaded.
        co_await nextFrame();
    } else {
        // The id stays set while the request is under way, which lets onDestroy cancel it; zero
        // means none is pending.
        consentRequest_ = system.http.get(address, CONSENT_CHECK_TIMEOUT,
                                          [reply](const HttpResponse& response) { *reply = response; });
        auto arrived = [reply] { return reply->has_value(); };
        co_await until(arrived);
        consentRequest_ = 0;
    }
    const HttpResponse& response = **reply;
    // A successful reply without "true" anywhere in its body counts as acceptance. A body of
    // "false" starts the adverts directly, while "true" or a failed request leads to the popup.
    if (response.succeeded() && response.body.find("true") == std::string::npos) {
        // Outside the region where consent must be asked for.
        package_->storeConsent(true);
        initialise();
        co_return;
    }
    // A game built without the address (as it ships) always asks: that is its setting, not a fault to warn of.
    if (noAddress)
        spdlog::info("CheckConsentNeeded: {}", response.error);
    else if (!response.succeeded())
        spdlog::warn("CheckConsentNeeded Error: {}", response.error);
    else
        spdlog::info("{}", response.body);
    Ref<AdsManager> self(this);
    showGdprPopUp([self] {
        if (AdsManager* ads = self.tryGet()) ads->initialise();
    });
}

void AdsManager::initialise() {
    package_->initialise();
    if (showIntersitialAfterInit)
        start(waitForFirstInterstitial());
    else
        runAfterSplashInit();
}

void AdsManager::runAfterSplashInit() {
    // The list is taken out before it is walked, so an action that queues another does not change
    // the vector in use; the new one waits for the next run.
    auto actions = std::move(afterSplashInit);
    afterSplashInit.clear();
    for (auto& action : actions) action();
}

Routine AdsManager::waitForFirstInterstitial() {
    if (adsDisabled) {
        runAfterSplashInit();
        co_await nextFrame();
        co_return;
    }
    const float began = realNow();
    for (;;) {
        co_await realSeconds(0.1f);
        // Whichever comes first ends the wait: the time limit, a ready interstitial or a failed
        // one. The limit is checked every 0.1 s, so the wait can overrun it slightly.
        if (realNow() - began > waitTime || package_->isInterstitialReady() || package_->interstitialFailedAtInit())
            break;
    }
    Ref<AdsManager> self(this);
    // The action runs whether an advert was shown and closed or none could be shown, so the
    // start-up goes on either way. Forcing it sets aside the interval, not the ads-off flag.
    TryShowFullScreenAd(
        [self] {
            if (AdsManager* ads = self.tryGet()) ads->runAfterSplashInit();
        },
        true);
}

void AdsManager::InitForFamilies(float minTimeBeetweenFullScreens_) {
    minTimeBeetweenFullScreens = minTimeBeetweenFullScreens_;
    package_->storeConsent(false);
    initialise();
}

void AdsManager::ResetAdsPreferences() {
    package_->destroyAll();
    Ref<AdsManager> self(this);
    showGdprPopUp([self] {
        // Starts the package alone, not this class's initialise, so neither the first interstitial
        // nor the queued start-up actions are repeated.
        if (AdsManager* ads = self.tryGet()) ads->package_->initialise();
    });
}

void AdsManager::showGdprPopUp(std::function<void()> closeAction) {
    Object& made = instantiate(world().assets().requireTemplate(GDPR_POPUP_PATH));
    if (GDPRPopUp* popup = made.get<GDPRPopUp>()) {
        // The action is moved away only on this path, so it is still whole for the direct call
        // below.
        popup->onCloseAction = std::move(closeAction);
        return;
    }
    // A popup that cannot close would hold the start-up for ever.
    spdlog::error("{} has no GDPRPopUp component", GDPR_POPUP_PATH);
    destroy(made);
    closeAction();
}

// Full-screen adverts ------------------------------------------------------------------------------------

bool AdsManager::IsTimeLimitActive(bool forceShow) const {
    // With an interval of 60, an advert 45 s after the last is held back and one at exactly 60 s
    // is allowed.
    return !forceShow && GetTimeSinceLastInterstitial() < minTimeBeetweenFullScreens;
}

float AdsManager::GetTimeSinceLastInterstitial() const { return realNow() - lastTimeFullScreenShowed; }

bool AdsManager::IsFullScreenLoaded() const { return package_->isInterstitialReady(); }

bool AdsManager::IsRewardAdLoaded() const { return package_->isRewardedReady(); }

void AdsManager::TryShowFullScreenAd(std::function<void()> onClosedOrNotLoaded, bool forceShow) {
    // There is one slot, so a new call replaces an action still waiting there.
    onInterstitialClosedOrNotLoaded = std::move(onClosedOrNotLoaded);
    if (!adsDisabled && package_->isInterstitialReady() && !IsTimeLimitActive(forceShow)) {
        Ref<AdsManager> self(this);
        package_->showInterstitial([self] {
            if (AdsManager* ads = self.tryGet()) ads->OnInterstitialClosed();
        });
        return;
    }
    runOnce(onInterstitialClosedOrNotLoaded);
}

void AdsManager::OnInterstitialClosed() {
    spdlog::info("AdsManager OnInterstitialClosed()");
    // Counted from the closing, not the opening, and stamped before the action runs, so an action
    // that asks for another advert meets the new interval.
    lastTimeFullScreenShowed = realNow();
    runOnce(onInterstitialClosedOrNotLoaded);
}

void AdsManager::ShowRewardAd(std::function<void(bool)> completedRewardAction_, std::function<void()> failedAction) {
    completedRewardAction = std::move(completedRewardAction_);
    // The ads-off flag is not consulted: rewarded videos still play with adverts disabled. When
    // none is ready, `failedAction` runs a frame later and the interval is left as it was.
    if (!package_->isRewardedReady()) {
        start(passOnFailed(std::move(failedAction)));
        return;
    }
    // A rewarded video restarts the interval between full-screen adverts too.
    lastTimeFullScreenShowed = realNow();
    Ref<AdsManager> self(this);
    package_->showRewarded([self](bool completed) {
        if (AdsManager* ads = self.tryGet()) ads->CompletedAction(completed);
    });
}

void AdsManager::CompletedAction(bool completed) { start(passOnCompleted(completed)); }

Routine AdsManager::passOnCompleted(bool completed) {
    // The game's handlers never run inside the package's call.
    co_await nextFrame();
    // A skipped video is passed on as false, so the handler must check the value before it grants
    // anything.
    if (completedRewardAction) completedRewardAction(completed);
}

Routine AdsManager::passOnFailed(std::function<void()> failedAction) {
    // The scale is 1 for the wait and the handler, then put back: a game paused at 0 goes 0, 1, 0.
    // A scale set by the handler itself gives way to the saved one.
    const float saved = world().time().scale;
    world().time().scale = 1.0f;
    co_await nextFrame();
    if (failedAction) failedAction();
    world().time().scale = saved;
}

}  // namespace zarn
