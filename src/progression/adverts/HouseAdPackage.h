#pragma once

#include <functional>

#include "core/CoreServices.h"
#include "platform/scene/Handle.h"
#include "progression/adverts/AdPackage.h"

namespace zarn {

class AdvertCard;
class Object;
class PreferencesStore;

/// The game's own advertising package, since no ad network can be had: an advert is a full-screen card of the
/// game's art (template "Ads/AdvertCard"), labelled as an advert, that suspends the game as a real advert does.
/// A rewarded one runs `rewardedSeconds` and may be skipped; an interstitial stays until closed.
///
/// Which kinds are ready follows the adverts setting: `Rewarded` (no interstitial is ever ready), `All`, or
/// `None` (nothing is ever ready, and there is nothing to consent to). The consent answer is kept in the
/// preferences store under `consentKey` (1 accepted, 0 refused) and saved at once.
///
/// Suspending: the card is drawn in one last frame of the game, then the world's application pause begins, so
/// every component hears onApplicationPause(true) and no frame of the game runs. While it lasts only the package
/// runs: whoever drives the frames calls `suspendedFrame` with the real time that passed, in which the card
/// takes the player's answer; `answer` gives it directly. The pause ends before the callback runs.
///
/// One at a time, reached through current(); lives as long as the advertising layer that made it.
class HouseAdPackage final : public AdPackage {
public:
    static constexpr const char* consentKey = "ADS_CONSENT";
    static constexpr const char* cardPath = "Ads/AdvertCard";
    static constexpr float rewardedSeconds = 5.0f;

    HouseAdPackage(PreferencesStore& store, AdvertsMode mode);
    ~HouseAdPackage() override;
    HouseAdPackage(const HouseAdPackage&) = delete;
    HouseAdPackage& operator=(const HouseAdPackage&) = delete;

    /// The live package; null when there is none.
    static HouseAdPackage* current();

    void initialise() override { initialised_ = true; }
    bool hasConsentAnswer() const override;
    void storeConsent(bool accepted) override;
    bool isInterstitialReady() const override;
    bool interstitialFailedAtInit() const override { return mode_ != AdvertsMode::All; }
    void showInterstitial(std::function<void()> closed) override;
    bool isRewardedReady() const override;
    void showRewarded(std::function<void(bool)> completed) override;
    void destroyAll() override;

    /// Whether an advert's card is up (drawn or already suspending the game).
    bool showing() const { return showing_; }
    /// Whether the card shown is a rewarded one.
    bool showingRewarded() const { return showing_ && rewarded_; }
    /// Seconds left of the rewarded advert shown (0 for an interstitial or none).
    float secondsLeft() const { return showingRewarded() ? rewardedSeconds - watched_ : 0.0f; }
    /// Moves the advert on by `realSeconds`: a rewarded one ends as watched once its time is up.
    void advance(float realSeconds);
    /// One frame of the game suspended under the card, `realSeconds` long: the countdown moves on (advance) and
    /// the card takes the player's tap or Back.
    void suspendedFrame(float realSeconds);
    /// The player's answer to the advert shown: `watch` lets a rewarded one run to its end, otherwise it is
    /// skipped; an interstitial closes either way. False when no advert is showing.
    bool answer(bool watch);

private:
    void show(bool rewarded);
    void finish(bool watchedToEnd);

    PreferencesStore& store_;
    AdvertsMode mode_;
    bool initialised_ = false;
    bool showing_ = false;
    bool rewarded_ = false;
    float watched_ = 0.0f;
    Ref<Object> card_;
    std::function<void()> closed_;
    std::function<void(bool)> completed_;
};

}  // namespace zarn
