#pragma once

#include <functional>

namespace zarn {

/// The advertising package as the advertising layer uses it: consent, start-up, and the two full-screen kinds.
/// Callbacks run on the frame thread, once each, after the call that started the advert has returned.
class AdPackage {
public:
    virtual ~AdPackage() = default;

    virtual void initialise() = 0;
    /// Whether the player's consent answer (either way) is already kept.
    virtual bool hasConsentAnswer() const = 0;
    /// Keeps the player's answer: true for acceptance, false for refusal.
    virtual void storeConsent(bool accepted) = 0;

    virtual bool isInterstitialReady() const = 0;
    /// Whether an interstitial could not be had while initialising (so waiting for one is pointless).
    virtual bool interstitialFailedAtInit() const = 0;
    /// Shows an interstitial; `closed` runs when the player has closed it.
    virtual void showInterstitial(std::function<void()> closed) = 0;

    virtual bool isRewardedReady() const = 0;
    /// Plays a rewarded video; `completed(true)` when it was watched to the end, `completed(false)` when skipped.
    virtual void showRewarded(std::function<void(bool)> completed) = 0;

    /// Takes down every advert it has made, without calling back.
    virtual void destroyAll() = 0;
};

}  // namespace zarn
