#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Schema.h"

namespace zarn {

/// The look of the game's own advert (template "Ads/AdvertCard"): a full-screen card over everything with the
/// game's art, the word "Advert", a countdown for a rewarded one and a button that skips or closes it. Once it
/// has been drawn it suspends the game (the world's application pause) until the package takes it down.
class AdvertCard final : public Component {
public:
    static void describe(Schema<AdvertCard>& s);

    /// Shows the countdown from `seconds` and a "Skip" button for a rewarded advert, a "Close" button otherwise.
    void present(bool rewarded, float seconds);
    /// The countdown's text: whole seconds left, rounded up.
    void showSecondsLeft(float seconds);
    /// The button: skips a rewarded advert, closes an interstitial.
    void Skip();
    /// One frame of the suspended game, when no hook runs: a tap on the button, or Back, skips or closes.
    void suspendedFrame();

    Ref<Object> countdown;  ///< A text; hidden for an interstitial.
    Ref<Object> caption;    ///< The button's text.
    Ref<Object> button;     ///< The button, with its hit area.

private:
    void onEnable() override;
    Routine suspendGame();
};

}  // namespace zarn
