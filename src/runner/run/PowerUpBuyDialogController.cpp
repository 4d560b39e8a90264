/*
 * Sells the run's power-ups for diamonds or adverts, writing straight into the hero record held by
 * the game manager. onEnable fetches the manager, then generateProposition works out which panels
 * to show and lays them out; a completed purchase or grant saves the hero and calls it again, so
 * the panels follow the record. A click for one use reaches grant() at once when diamonds are
 * paid, or later through the RewardAds events. Offer bundles references, which lets the three
 * power-ups share one code path.
 */
#include "runner/run/PowerUpBuyDialogController.h"

#include <spdlog/spdlog.h>

#include <array>
#include <string>
#include <utility>

#include "core/scenes/GUIController.h"
#include "core/state/GameManagerScript.h"
#include "core/ui/ScreenRelativePosition.h"
#include "platform/render/TextRenderer.h"
#include "platform/scene/Shown.h"
#include "platform/scene/World.h"
#include "progression/adverts/AdsManager.h"
#include "progression/adverts/RewardAds.h"

namespace zarn {

namespace {

/// Writes `text` into the text renderer at `path` below `root`, when there is one.
void setText(Object* root, std::string_view path, const std::string& text) {
    if (!root) return;
    if (Object* o = root->child(path))
        if (TextRenderer* t = o->get<TextRenderer>()) t->text = text;
}

}  // namespace

void PowerUpBuyDialogController::describe(Schema<PowerUpBuyDialogController>& s) {
    using D = PowerUpBuyDialogController;
    s.field("jumpPanel", &D::jumpPanel)
        .field("skinPanel", &D::skinPanel)
        .field("timePanel", &D::timePanel)
        .field("pointsPanels", &D::pointsPanels)
        .method("BuyForDiamondsDoubleJumpClick", &D::BuyForDiamondsDoubleJumpClick)
        .method("BuyForDiamondsToughSkinClick", &D::BuyForDiamondsToughSkinClick)
        .method("BuyForDiamondsTimeSlowClick", &D::BuyForDiamondsTimeSlowClick)
        .method("BuyForDiamondsSingleDoubleJumpClick", &D::BuyForDiamondsSingleDoubleJumpClick)
        .method("BuyForDiamondsSingleToughSkinClick", &D::BuyForDiamondsSingleToughSkinClick)
        .method("BuyForDiamondsSingleTimeSlowClick", &D::BuyForDiamondsSingleTimeSlowClick)
        .method("WatchAdForDoubleJumpClick", &D::WatchAdForDoubleJumpClick)
        .method("WatchAdForToughSkinClick", &D::WatchAdForToughSkinClick)
        .method("WatchAdForTimeSlowClick", &D::WatchAdForTimeSlowClick);
}

void PowerUpBuyDialogController::onCreate() {
    // The prices are the rules' own: the panels' labels are written from them rather than kept beside them.
    const std::array<std::pair<Object*, int>, 3> prices{{{jumpPanel.tryGet(), doubleJumpPrice},
                                                         {skinPanel.tryGet(), toughSkinPrice},
                                                         {timePanel.tryGet(), timeSlowPrice}}};
    for (const auto& [panel, price] : prices) {
        setText(panel, "BuyForGood/Price", std::to_string(price));
        setText(panel, "BuySingleForDiamonds/Price", std::to_string(singleUsePrice));
    }
}

HeroGameState& PowerUpBuyDialogController::hero() { return gameManager->heroGameState; }

// Builds a fresh Offer whose members are references, so passing it by value still changes the
// record: ++offer.uses in grant() raises hero().doubleJumpCount itself.
PowerUpBuyDialogController::Offer PowerUpBuyDialogController::jump() {
    return {jumpPanel, jumpPanelEnable, hero().doubleJumpState, hero().doubleJumpCount};
}
PowerUpBuyDialogController::Offer PowerUpBuyDialogController::skin() {
    return {skinPanel, skinPanelEnable, hero().toughSkinState, hero().toughSkinCount};
}
PowerUpBuyDialogController::Offer PowerUpBuyDialogController::time() {
    return {timePanel, timePanelEnable, hero().timeSlowState, hero().timeSlowCount};
}

void PowerUpBuyDialogController::onEnable() {
    setShown(pointsPanels, true);
    // Looked up on each opening and before anything touches hero(), which dereferences this
    // handle; without a manager the method stops here with no offer laid out.
    gameManager = Ref<GameManagerScript>(GameManagerScript::Instance());
    if (!gameManager) {
        spdlog::error("The power-up offer opened without a game manager");
        return;
    }
    generateProposition();
    // The bar's way to the slot machine has no place in a run: it stands off the screen.
    if (Object* bar = pointsPanels.tryGet())
        if (Object* slot = bar->child("slotMachineClicked"))
            if (auto* place = slot->get<ScreenRelativePosition>()) place->verticalMargin = -20.0f;
    // A limited power-up with no use left is off until a use is bought again.
    for (const Offer& offer : {jump(), skin(), time()})
        if (offer.uses <= 0 && offer.state == State::limited) offer.state = State::off;
}

void PowerUpBuyDialogController::onDisable() {
    // An answer that comes once the dialog is closed grants nothing.
    removeAdvertHandlers();
}

// Recomputes the offer from the hero record and the level list, so it can be run again after a
// purchase: first the enabled flags, then visibility, then position and one-use controls.
void PowerUpBuyDialogController::generateProposition() {
    const auto& levels = gameManager->gameLevels.gameLevelsArray;
    const auto open = [&](int number) {
        // A level number is 1-based while the array starts at 0: number 4 reads index 3 and needs
        // at least 4 entries. A shorter list counts as locked, and the size test must come first
        // to keep the index in range.
        return static_cast<int>(levels.size()) >= number &&
               levels[static_cast<size_t>(number - 1)].LevelStatus != GameLevel::LevelStatuses::Locked;
    };
    jumpPanelEnable = open(doubleJumpLevel) && hero().doubleJumpState != State::unlimited;
    skinPanelEnable = open(toughSkinLevel) && hero().toughSkinState != State::unlimited;
    timePanelEnable = open(timeSlowLevel) && hero().timeSlowState != State::unlimited;
    amountOfActive = jumpPanelEnable + skinPanelEnable + timePanelEnable;
    for (const Offer& offer : {jump(), skin(), time()}) setShown(offer.panel, offer.enabled);
    if (amountOfActive == 0) {
        // Reached also from a purchase, when the last offered power-up has just been bought for
        // good; returning skips a layout that has no panels to place.
        if (GUIController* receiver = GUIController::sceneReceiver()) receiver->ButtonClick("backFromPowerUps");
        return;
    }

    // Side by side, centred, tough skin first.
    float x = -panelSpacing * static_cast<float>(amountOfActive - 1) / 2.0f;
    const AdsManager* ads = AdsManager::live();
    // With no live AdsManager no advert counts as ready, and the diamonds button is shown in place
    // of the advert one.
    const bool advertReady = ads && ads->IsRewardAdLoaded();
    // Three panels land at x -5, 0 and 5, two at -2.5 and 2.5, one at 0. A disabled offer is
    // skipped before x advances, so it leaves no gap.
    for (const Offer& offer : {skin(), jump(), time()}) {
        if (!offer.enabled) continue;
        if (Object* panel = offer.panel.tryGet()) panel->transform().setLocalPosition(glm::vec3(x, panelY, 0.0f));
        x += panelSpacing;
        showOneUse(offer, advertReady);
    }
}

void PowerUpBuyDialogController::showOneUse(Offer offer, bool advertReady) {
    Object* panel = offer.panel.tryGet();
    if (!panel) return;
    const bool stored = offer.uses != 0;
    setShown(panel->child("FreeYet"), stored);
    setShown(panel->child("BuySingleForAds"), !stored && advertReady);
    setShown(panel->child("BuySingleForDiamonds"), !stored && !advertReady);
    if (stored)
        setText(panel, "FreeYet/GuiText/UsesLeft",
                std::to_string(offer.uses) + (offer.uses == 1 ? " USE LEFT" : " USES LEFT"));
}

// Buying ----------------------------------------------------------------------------------------------------

void PowerUpBuyDialogController::buyForGood(Offer offer, int price) {
    // A refusal makes the hero record tell the currency bar, which shakes its diamonds.
    if (!hero().BuyForDiamonds(price)) {
        spdlog::debug("Not Enough Diamonds");
        return;
    }
    // The payment has succeeded by now. The state is set before the save so that it is stored with
    // it, and before generateProposition so that this panel drops out of the layout.
    offer.state = State::unlimited;
    gameManager->SaveHero();
    generateProposition();
}

// The pointer names one of the AddSingle methods, the same that an advert's success calls, so paid
// and watched uses are granted by one path; a refused payment never reaches it.
void PowerUpBuyDialogController::buySingle(void (PowerUpBuyDialogController::*grantUse)()) {
    if (!hero().BuyForDiamonds(singleUsePrice)) {
        spdlog::debug("Not Enough Diamonds");
        return;
    }
    (this->*grantUse)();
}

void PowerUpBuyDialogController::BuyForDiamondsDoubleJumpClick() { buyForGood(jump(), doubleJumpPrice); }
void PowerUpBuyDialogController::BuyForDiamondsToughSkinClick() { buyForGood(skin(), toughSkinPrice); }
void PowerUpBuyDialogController::BuyForDiamondsTimeSlowClick() { buyForGood(time(), timeSlowPrice); }

void PowerUpBuyDialogController::BuyForDiamondsSingleDoubleJumpClick() {
    buySingle(&PowerUpBuyDialogController::AddSingleDoubleJump);
}
void PowerUpBuyDialogController::BuyForDiamondsSingleToughSkinClick() {
    buySingle(&PowerUpBuyDialogController::AddSingleToughSkin);
}
void PowerUpBuyDialogController::BuyForDiamondsSingleTimeSlowClick() {
    buySingle(&PowerUpBuyDialogController::AddSingleTimeSlow);
}

// Adverts ---------------------------------------------------------------------------------------------------

void PowerUpBuyDialogController::watchAdvert(void (PowerUpBuyDialogController::*grantUse)()) {
    // One video at a time: a later one's answer is the only one that counts.
    removeAdvertHandlers();
    // Both handlers are in place before Show(), so an answer that comes during that call is not
    // lost. The ids are kept in the members for removeAdvertHandlers.
    advertSuccess_ = RewardAds::OnOtherAdSuccess.subscribe(this, [this, grantUse] { (this->*grantUse)(); });
    advertFailure_ = RewardAds::OnOtherAdFailure.subscribe(this, [this] { AddFailed(); });
    RewardAds::instance().Show();
}

void PowerUpBuyDialogController::WatchAdForDoubleJumpClick() {
    watchAdvert(&PowerUpBuyDialogController::AddSingleDoubleJump);
}
void PowerUpBuyDialogController::WatchAdForToughSkinClick() {
    watchAdvert(&PowerUpBuyDialogController::AddSingleToughSkin);
}
void PowerUpBuyDialogController::WatchAdForTimeSlowClick() {
    watchAdvert(&PowerUpBuyDialogController::AddSingleTimeSlow);
}

void PowerUpBuyDialogController::removeAdvertHandlers() {
    // An id of 0 means no subscription. The exchange clears the member as it hands over the old
    // id, so repeated calls do nothing more.
    if (advertSuccess_) RewardAds::OnOtherAdSuccess.unsubscribe(std::exchange(advertSuccess_, 0));
    if (advertFailure_) RewardAds::OnOtherAdFailure.unsubscribe(std::exchange(advertFailure_, 0));
}

void PowerUpBuyDialogController::AddFailed() { removeAdvertHandlers(); }

// Granting --------------------------------------------------------------------------------------------------

void PowerUpBuyDialogController::grant(Offer offer) {
    // Also run for a use bought with diamonds, so a video still pending from an earlier click can
    // no longer grant a second one.
    removeAdvertHandlers();
    // With uses at 0 and the state off, this leaves 1 and limited; the layout then shows "1 USE
    // LEFT" in place of the one-use buttons.
    ++offer.uses;
    offer.state = State::limited;
    gameManager->SaveHero();
    generateProposition();
}

void PowerUpBuyDialogController::AddSingleDoubleJump() { grant(jump()); }
void PowerUpBuyDialogController::AddSingleToughSkin() { grant(skin()); }
void PowerUpBuyDialogController::AddSingleTimeSlow() { grant(time()); }

}  // namespace zarn
