#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Event.h"
#include "platform/scene/Schema.h"
#include "platform/system/LocalDateTime.h"

namespace zarn {

class AdsManager;

/// The game's front for rewarded videos, on the object made from the template "Ads/RewardAds", one for the whole
/// application, kept across scene loads. Two flows: the free diamond (ShowForDiamond: one diamond per watched
/// video, its icon offered again `adMinuteInterval` minutes after each attempt) and "other" rewards (Show), which the
/// caller grants itself. Results arrive on a later frame, never inside the call, through the static events below.
///
/// The events are shared by every scene and never cleared here: whoever subscribes takes its handlers off again
/// once it has its answer, and when it leaves.
class RewardAds final : public Component {
public:
    using RewardAdsEvent = Event<>;

    static constexpr const char* templatePath = "Ads/RewardAds";

    static void describe(Schema<RewardAds>& s);

    /// The one front; made from its template when there is none.
    static RewardAds& instance();
    /// The live one, or null; unlike instance() it makes none.
    static RewardAds* live() { return _instance.tryGet(); }

    /// Plays a rewarded video for the free diamond: success pays it, saves and shows the notice, then raises
    /// OnReciveDiamond; failure raises OnReciveDiamondFailed. Either way the icon waits for the cool-down.
    void ShowForDiamond();
    /// Plays a rewarded video for a reward the caller grants: OnOtherAdSuccess when watched to the end, else
    /// (skipped, failed, none ready) OnOtherAdFailure.
    void Show();
    /// Outside the run and the battle, when a video is ready, (re)starts the wait that shows the icon once the
    /// cool-down has passed.
    void CheckIsMenuAdsReady();
    /// Shows or hides the scene's free-diamond icon, when the scene has one; showing also asks the main menu for its
    /// icon tutorial.
    void setIconActive(bool state);

    void OnRewardShowed(bool completed);
    void adShownFailed();
    void adSkipped();
    void adShownSuccess();
    void OnSkippedOrFailed();
    void ReciveRewardCrystal();

    double adMinuteInterval = 5.0;  ///< minutes between free-diamond offers
    /// The scene's free-diamond icon, set by the main menu and the shop when they wake.
    Ref<Object> iconObject;
    bool isDiamondReward = false;  ///< the video running is the free-diamond flow

    /// Earliest moment the free-diamond icon may show again; not saved, so each application start may offer it.
    static inline LocalDateTime nextAdShowTime = LocalDateTime::earliest();

    static inline RewardAdsEvent OnReciveDiamond;
    static inline RewardAdsEvent OnReciveDiamondFailed;
    static inline RewardAdsEvent OnOtherAdSuccess;
    static inline RewardAdsEvent OnOtherAdFailure;

private:
    void onCreate() override;
    void onStart() override;
    void onDestroy() override;
    Routine showButton();
    Routine failLater();
    void play(bool diamond);
    static bool inRunOrBattle();
    static LocalDateTime now();
    static AdsManager* ads();

    static inline Ref<RewardAds> _instance;
};

}  // namespace zarn
