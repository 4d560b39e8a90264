/*
 * Carries a rewarded-video attempt from the request to a static event. play records the flow in
 * isDiamondReward and asks the layer for a video; the result comes back through OnRewardShowed or
 * adShownFailed, and the handlers behind them read that flag to choose between the diamond flow
 * and the caller's own reward. Diamond attempts also push nextAdShowTime forward, and
 * CheckIsMenuAdsReady starts a wait for that moment before the icon is shown again.
 */
#include "progression/adverts/RewardAds.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <chrono>
#include <exception>

#include "core/CoreServices.h"
#include "core/state/GameManagerScript.h"
#include "platform/content/Assets.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/World.h"
#include "platform/system/SystemServices.h"
#include "progression/adverts/AdsManager.h"

namespace zarn {

void RewardAds::describe(Schema<RewardAds>& s) {
    s.field("iconObject", &RewardAds::iconObject)
        .method("ShowForDiamond", &RewardAds::ShowForDiamond)
        .method("Show", &RewardAds::Show)
        .method("CheckIsMenuAdsReady", &RewardAds::CheckIsMenuAdsReady);
}

RewardAds& RewardAds::instance() {
    if (RewardAds* live = _instance.tryGet()) return *live;
    Object& made = zarn::instantiate(world().assets().requireTemplate(templatePath));
    RewardAds* ads = made.get<RewardAds>();
    // onCreate has to have registered the new component while instantiate ran; if the component is
    // absent or another one holds the slot, the template cannot serve and this throws.
    if (!ads || _instance.tryGet() != ads) throw std::runtime_error(std::string(templatePath) + " holds no RewardAds");
    return *ads;
}

void RewardAds::onCreate() {
    if (Object* notice = object().child("RewardInfo")) notice->setActive(false);
    // A second copy destroys itself and leaves _instance alone, so callers keep the first.
    if (RewardAds* other = _instance.tryGet(); other && other != this) {
        destroy(object());
        return;
    }
    _instance = Ref<RewardAds>(this);
    world().keepAcrossScenes(object());
}

void RewardAds::onDestroy() {
    // A rejected duplicate must not clear the slot of the one that stays.
    if (_instance.tryGet() == this) _instance = {};
}

void RewardAds::onStart() {
    if (inRunOrBattle()) return;
    AdsManager* layer = ads();
    setIconActive(layer && layer->IsRewardAdLoaded());
}

bool RewardAds::inRunOrBattle() {
    const std::string& scene = world().activeScene().name();
    return scene == "RunnerScene" || scene == "VSScene";
}

LocalDateTime RewardAds::now() { return CoreServices::current().system.clock.now(); }

AdsManager* RewardAds::ads() { return dynamic_cast<AdsManager*>(IAdsManager::Instance()); }

void RewardAds::CheckIsMenuAdsReady() {
    if (inRunOrBattle()) return;
    AdsManager* layer = ads();
    if (!layer || !layer->IsRewardAdLoaded()) return;
    // Stopping the earlier wait first keeps a single one pending, timed by the current
    // nextAdShowTime.
    stop("showButton");
    start("showButton", showButton());
}

Routine RewardAds::showButton() {
    // With nextAdShowTime at 12:05:00 and the clock at 12:02:30 this gives 2.5 minutes, so a wait
    // of 150 seconds; a moment already past gives a negative number, which is raised to 0.
    const double minutes = std::chrono::duration<double, std::ratio<60>>(nextAdShowTime - now()).count();
    co_await seconds(static_cast<float>(std::max(0.0, minutes) * 60.0));
    setIconActive(true);
}

void RewardAds::setIconActive(bool state) {
    // Only the main menu and the shop have the icon; in any other scene, or once the scene that set it has gone,
    // there is nothing to show or hide. The wait for the cool-down may well end there, since it outlives scenes.
    Object* icon = iconObject.tryGet();
    if (!icon) return;
    icon->setActive(state);
    if (!state) return;
    // The main menu shows a one-time hint on its icon; other scenes have no such controller.
    if (const ComponentType* menu = ComponentType::find("MainMenuGUIController"))
        for (Component* c : world().liveComponents())
            if (c && c->type() == menu && c->isActiveAndEnabled()) {
                c->call("ShowTutorialGetFree");
                break;
            }
}

void RewardAds::play(bool diamond) {
    // Set before the request, because the result handlers know the flow only from this flag.
    isDiamondReward = diamond;
    AdsManager* layer = ads();
    // The callbacks hold a Ref instead of a bare this, so a result that arrives after the object
    // has gone is dropped.
    Ref<RewardAds> self(this);
    auto completed = [self](bool watched) {
        if (RewardAds* front = self.tryGet()) front->OnRewardShowed(watched);
    };
    auto failed = [self] {
        if (RewardAds* front = self.tryGet()) front->adShownFailed();
    };
    if (!layer) {
        // No advertising layer in this build: the same answer as when no video is ready, on a later frame too.
        start(failLater());
        return;
    }
    layer->ShowRewardAd(completed, failed);
}

Routine RewardAds::failLater() {
    co_await nextFrame();
    adShownFailed();
}

void RewardAds::ShowForDiamond() { play(true); }

void RewardAds::Show() { play(false); }

void RewardAds::OnRewardShowed(bool completed) {
    if (completed)
        adShownSuccess();
    else
        OnSkippedOrFailed();
}

void RewardAds::adShownFailed() { OnSkippedOrFailed(); }

void RewardAds::adSkipped() { OnSkippedOrFailed(); }

void RewardAds::adShownSuccess() {
    if (isDiamondReward) {
        // The interval is in fractional minutes and is cast to the clock's own duration: 5.0 at
        // 10:00 puts the next offer at 10:05.
        nextAdShowTime = now() + std::chrono::duration_cast<LocalDateTime::Duration>(
                                     std::chrono::duration<double, std::ratio<60>>(adMinuteInterval));
        ReciveRewardCrystal();
        setIconActive(false);
        OnReciveDiamond();
    } else {
        OnOtherAdSuccess();
    }
}

void RewardAds::OnSkippedOrFailed() {
    if (isDiamondReward) {
        // The cool-down holds after a failure too.
        nextAdShowTime = now() + std::chrono::duration_cast<LocalDateTime::Duration>(
                                     std::chrono::duration<double, std::ratio<60>>(adMinuteInterval));
        setIconActive(false);
        OnReciveDiamondFailed();
    } else {
        OnOtherAdFailure();
    }
}

// A missing manager and a standard exception from paying or saving end in the same log line and go
// no further, so adShownSuccess still hides the icon and raises its event.
void RewardAds::ReciveRewardCrystal() {
    try {
        GameManagerScript* manager = GameManagerScript::Instance();
        if (!manager) throw std::runtime_error("no game manager");
        manager->heroGameState.AddDiamonds(1);
        manager->SaveHero();
        if (Object* notice = object().child("RewardInfo")) notice->setActive(true);
    } catch (const std::exception&) {
        spdlog::error("Brak Game Managera");
    }
}

}  // namespace zarn
