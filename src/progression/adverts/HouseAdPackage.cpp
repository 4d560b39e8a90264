/*
 * Runs one advert at a time: show raises the card and resets the timer, advance counts real
 * seconds, and finish takes the card down and reports back. A rewarded advert reaches finish
 * through advance or answer, an interstitial through answer alone. destroyAll is the silent way
 * out, with no callback. The ready checks stay false until initialise has run and while a card is
 * up.
 */
#include "progression/adverts/HouseAdPackage.h"

#include <spdlog/spdlog.h>

#include "platform/content/Assets.h"
#include "platform/scene/World.h"
#include "platform/storage/PreferencesStore.h"
#include "progression/adverts/AdvertCard.h"

namespace zarn {

namespace {
HouseAdPackage* live = nullptr;
}

HouseAdPackage::HouseAdPackage(PreferencesStore& store, AdvertsMode mode) : store_(store), mode_(mode) { live = this; }

HouseAdPackage::~HouseAdPackage() {
    // A package made later may already have taken the slot, and destroying the older one must not
    // clear it.
    if (live == this) live = nullptr;
}

HouseAdPackage* HouseAdPackage::current() { return live; }

bool HouseAdPackage::hasConsentAnswer() const {
    // With no adverts at all there is nothing to ask the player about.
    return mode_ == AdvertsMode::None || store_.has(consentKey);
}

void HouseAdPackage::storeConsent(bool accepted) {
    store_.setInt(consentKey, accepted ? 1 : 0);
    store_.save();
}

bool HouseAdPackage::isInterstitialReady() const { return initialised_ && !showing_ && mode_ == AdvertsMode::All; }

bool HouseAdPackage::isRewardedReady() const { return initialised_ && !showing_ && mode_ != AdvertsMode::None; }

void HouseAdPackage::showInterstitial(std::function<void()> closed) {
    if (!isInterstitialReady()) {
        spdlog::warn("an interstitial was asked for while none is ready");
        return;
    }
    closed_ = std::move(closed);
    show(false);
}

void HouseAdPackage::showRewarded(std::function<void(bool)> completed) {
    if (!isRewardedReady()) {
        spdlog::warn("a rewarded advert was asked for while none is ready");
        return;
    }
    completed_ = std::move(completed);
    show(true);
}

void HouseAdPackage::show(bool rewarded) {
    showing_ = true;
    rewarded_ = rewarded;
    watched_ = 0.0f;
    Object& card = instantiate(world().assets().requireTemplate(cardPath));
    world().keepAcrossScenes(card);
    card_ = card.self();
    if (auto* look = card.get<AdvertCard>()) look->present(rewarded, rewardedSeconds);
}

void HouseAdPackage::advance(float realSeconds) {
    if (!showingRewarded()) return;
    watched_ += realSeconds;
    if (AdvertCard* look = card_ ? card_->get<AdvertCard>() : nullptr) look->showSecondsLeft(secondsLeft());
    // With 4.9 seconds watched, a frame of 0.2 makes 5.1, which passes the limit of 5.0 and
    // finishes as watched.
    if (watched_ >= rewardedSeconds) finish(true);
}

void HouseAdPackage::suspendedFrame(float realSeconds) {
    advance(realSeconds);
    // advance may just have finished the advert and released the card, so both are checked before
    // the card is asked for input.
    if (!showing_ || !card_) return;
    if (AdvertCard* look = card_->get<AdvertCard>()) look->suspendedFrame();
}

bool HouseAdPackage::answer(bool watch) {
    if (!showing_) return false;
    finish(rewarded_ && watch);
    return true;
}

void HouseAdPackage::finish(bool watchedToEnd) {
    // showing_ is cleared first, and card_ and the stored callback are emptied before the callback
    // is called, so it may start the next advert from inside finish.
    showing_ = false;
    // The game comes back before it hears how the advert went, as after a real one.
    if (world().applicationPaused()) world().pauseApplication(false);
    if (card_) destroy(card_);
    card_ = {};
    if (rewarded_) {
        if (auto done = std::exchange(completed_, nullptr)) done(watchedToEnd);
    } else if (auto done = std::exchange(closed_, nullptr)) {
        done();
    }
}

void HouseAdPackage::destroyAll() {
    if (!showing_) return;
    showing_ = false;
    closed_ = nullptr;
    completed_ = nullptr;
    // The pause has to be lifted here too, since finish can no longer be reached once showing_ is
    // false.
    if (world().applicationPaused()) world().pauseApplication(false);
    if (card_) destroy(card_);
    card_ = {};
}

}  // namespace zarn
