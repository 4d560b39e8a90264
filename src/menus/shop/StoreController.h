#pragma once

#include <string>

#include "core/scenes/GUIController.h"
#include "platform/scene/Schema.h"

namespace zarn {

class Animator;
class GUIManager;
class Header;
class InsideBillerItem;
class LoadingIndicator;
class MeatList;
class RewardAds;
class StoreList;

/// The shop scene's controller. Three tabs slide in and out (the store, meat for diamonds, the social rewards),
/// one at a time; an advert button pays a free diamond; Back leaves for the main menu. The rows take the
/// player's diamonds and hand the item to the biller, whose purchase this controller grants and marks bought.
///
/// The scene's buttons call its operations by name (GUIManager); ButtonClick does nothing here.
class StoreController final : public GUIController {
public:
    using LastButtonDelegate = void (StoreController::*)();

    /// Scaled seconds after an advert's outcome before the last tab comes back.
    static constexpr float tabReturnDelay = 1.2f;

    static void describe(Schema<StoreController>& s);

    void ButtonClick(std::string name) override;

    void StorePressed();
    void MeatPressed();
    void SocialPressed();
    /// An advert for one free diamond; no tab shows while it runs.
    void ViewAdPressed();
    void BackPressed();
    void OpenProLink();
    /// Builds the store and meat lists (once per scene), with the spinner up meanwhile.
    void RefreshShop();

    /// Grants a paid item and marks bought every row it has made owned.
    void InsideBillerPurchased(const InsideBillerItem& item);
    /// Marks bought every row of the scene, single or pack, whose id is `itemId`.
    void SetStoreRowBougt(const std::string& itemId);

    /// Opens the plus edition's page in the app store.
    static void openPlusEditionPage();

    Ref<Header> header;
    Ref<LoadingIndicator> indicator;
    LastButtonDelegate handler = nullptr;
    Ref<StoreList> store;
    Ref<MeatList> meat;
    Ref<Animator> storeAnimator;
    Ref<Animator> meatAnimator;
    Ref<Animator> socialAnimator;
    Ref<GUIManager> storeButton;
    Ref<GUIManager> meatButton;
    Ref<GUIManager> socialButton;
    bool isGUIActive = true;
    Ref<RewardAds> ads;
    Ref<Object> adsButton;

private:
    void onCreate() override;
    void onStart() override;
    void onFrame() override;
    void onDisable() override;

    void showTab(LastButtonDelegate tab);
    void RewardAdsSuccess();
    void RewardAdsFailed();
    void stopListening();
    Routine returnToLastTab();
    /// Opens the tab last chosen.
    void openLastTab();
};

}  // namespace zarn
