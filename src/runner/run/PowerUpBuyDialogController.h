#pragma once

#include "core/state/HeroGameState.h"
#include "platform/scene/Component.h"
#include "platform/scene/Event.h"
#include "platform/scene/Schema.h"

namespace zarn {

class GameManagerScript;

/// The offer before a fresh story run: the run's three power-ups side by side, each to be had for good with
/// diamonds, or for one more run with 2 diamonds or a rewarded video. The run controller opens it with the game
/// standing still and closes it on "backFromPowerUps"; what it sells is written into the hero record and saved at
/// once, and the run shows its power-up buttons by that record once the dialog closes.
///
/// A panel is offered while its level is open and its power-up not yet had for good. Each panel has the
/// buttons "BuySingleForAds" and "BuySingleForDiamonds" (one of them shows while no use is stored) and the plate
/// "FreeYet", whose "GuiText/UsesLeft" counts the stored uses; its buy-for-good button always shows.
class PowerUpBuyDialogController final : public Component {
public:
    static constexpr int doubleJumpPrice = 75;  ///< diamonds for double jump for good
    static constexpr int toughSkinPrice = 70;
    static constexpr int timeSlowPrice = 50;
    static constexpr int singleUsePrice = 2;  ///< diamonds for one use of any of them
    /// The 1-based levels whose opening brings each offer.
    static constexpr int doubleJumpLevel = 4;
    static constexpr int toughSkinLevel = 7;
    static constexpr int timeSlowLevel = 10;
    static constexpr float panelSpacing = 5.0f;
    static constexpr float panelY = 1.3f;

    static void describe(Schema<PowerUpBuyDialogController>& s);

    void BuyForDiamondsDoubleJumpClick();
    void BuyForDiamondsToughSkinClick();
    void BuyForDiamondsTimeSlowClick();
    void BuyForDiamondsSingleDoubleJumpClick();
    void BuyForDiamondsSingleToughSkinClick();
    void BuyForDiamondsSingleTimeSlowClick();
    void WatchAdForDoubleJumpClick();
    void WatchAdForToughSkinClick();
    void WatchAdForTimeSlowClick();
    /// Grant one stored use (after paying 2 diamonds, or for a video watched to its end).
    void AddSingleDoubleJump();
    void AddSingleToughSkin();
    void AddSingleTimeSlow();
    /// A video skipped or failed: nothing is granted, and no handler is left behind.
    void AddFailed();
    /// Shows the offered panels side by side, each with the one-use button or plate it needs now; with nothing
    /// left to offer the dialog closes itself.
    void generateProposition();

    Ref<Object> jumpPanel;
    Ref<Object> skinPanel;
    Ref<Object> timePanel;
    Ref<Object> pointsPanels;  ///< the dialog's currency bar
    bool jumpPanelEnable = false;
    bool skinPanelEnable = false;
    bool timePanelEnable = false;
    int amountOfActive = 0;

private:
    using State = HeroGameState::PowerUpState;
    /// One power-up as the dialog sees it: its panel, its state and stored uses in the hero record.
    struct Offer {
        Ref<Object>& panel;
        bool& enabled;
        State& state;
        int& uses;
    };

    void onCreate() override;
    void onEnable() override;
    void onDisable() override;

    HeroGameState& hero();
    Offer jump();
    Offer skin();
    Offer time();
    void buyForGood(Offer offer, int price);
    void buySingle(void (PowerUpBuyDialogController::*grantUse)());
    void watchAdvert(void (PowerUpBuyDialogController::*grantUse)());
    void grant(Offer offer);
    void showOneUse(Offer offer, bool advertReady);
    void removeAdvertHandlers();

    Ref<GameManagerScript> gameManager;
    Event<>::Id advertSuccess_ = 0;
    Event<>::Id advertFailure_ = 0;
};

}  // namespace zarn
