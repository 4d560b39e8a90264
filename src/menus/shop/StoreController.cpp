/*
 * Runs the shop scene: it finds the tabs, lists and advert button in onCreate, then fills the
 * lists and opens the first tab in onStart. The handler member ties the tabs together: showTab
 * records the chosen tab in it, and after an advert openLastTab calls it to bring that tab back.
 * Purchases arrive through the biller's OnPurchased callback, are granted by StoreData::Done, and
 * then mark the rows concerned as bought. Advert outcomes are heard only from ViewAdPressed until
 * the first outcome or onDisable.
 */
#include "menus/shop/StoreController.h"

#include <spdlog/spdlog.h>

#include "core/CoreServices.h"
#include "core/scenes/GUIManager.h"
#include "core/scenes/LoadingIndicator.h"
#include "core/scenes/ScreenFaderController.h"
#include "core/sound/SoundEffect.h"
#include "core/state/Constants.h"
#include "core/state/GameManagerScript.h"
#include "menus/shop/Header.h"
#include "menus/shop/InsideBiller.h"
#include "menus/shop/MeatList.h"
#include "menus/shop/PackStoreRow.h"
#include "menus/shop/SingleStoreRow.h"
#include "menus/shop/StoreData.h"
#include "menus/shop/StoreList.h"
#include "platform/animation/Animator.h"
#include "platform/input/Input.h"
#include "platform/scene/World.h"
#include "platform/system/SystemServices.h"
#include "progression/adverts/RewardAds.h"

namespace zarn {

namespace {

Ref<Animator> animatorOf(const char* panel) {
    Object* o = world().find(panel);
    return o ? Ref<Animator>(o->get<Animator>()) : Ref<Animator>();
}

Ref<GUIManager> buttonAt(const char* path) {
    Object* o = world().findPath(path);
    return o ? Ref<GUIManager>(o->get<GUIManager>()) : Ref<GUIManager>();
}

void setPanelShown(const Ref<Animator>& panel, bool shown) {
    if (Animator* a = panel.tryGet()) a->setBool("show", shown);
}

void setTabState(const Ref<GUIManager>& tab, bool selected) {
    if (GUIManager* b = tab.tryGet())
        b->setState(selected ? GUIManager::BUTTON_STATE::HOVER : GUIManager::BUTTON_STATE::NORMAL);
}

}  // namespace

void StoreController::describe(Schema<StoreController>& s) {
    s.field("indicator", &StoreController::indicator);
    s.method("ButtonClick", &StoreController::ButtonClick)
        .method("StorePressed", &StoreController::StorePressed)
        .method("MeatPressed", &StoreController::MeatPressed)
        .method("SocialPressed", &StoreController::SocialPressed)
        .method("ViewAdPressed", &StoreController::ViewAdPressed)
        .method("BackPressed", &StoreController::BackPressed)
        .method("OpenProLink", &StoreController::OpenProLink)
        .method("RefreshShop", &StoreController::RefreshShop);
}

void StoreController::onCreate() {
    Instance = this;
    ensureGameManager();
    header = world().findOfType<Header>();
    if (Header* h = header.tryGet()) h->setTitle("Shop");

    storeButton = buttonAt("GUI/storeButton");
    meatButton = buttonAt("GUI/meatButton");
    socialButton = buttonAt("GUI/socialButton");
    if (Object* gui = world().find("GUI")) adsButton = Ref<Object>(gui->descendant("adButton"));
    storeAnimator = animatorOf("StoreList");
    meatAnimator = animatorOf("MeatList");
    socialAnimator = animatorOf("SocialList");
    store = world().findOfType<StoreList>();
    meat = world().findOfType<MeatList>();
    // Set before onStart, whose openLastTab calls through this pointer; the store is therefore the
    // first tab shown.
    handler = &StoreController::StorePressed;

    RewardAds& rewards = RewardAds::instance();
    ads = &rewards;
    rewards.iconObject = adsButton;
    // Hidden before the readiness check, so that this line cannot undo what the check does to the
    // button.
    if (Object* button = adsButton.tryGet()) button->setActive(false);
    rewards.CheckIsMenuAdsReady();

    if (GameManagerScript* manager = GameManagerScript::Instance()) manager->InitMissionsManager();
}

void StoreController::onStart() {
    RefreshShop();
    openLastTab();
    // OnPurchased is not reset in onDisable, so the callback holds a Ref rather than a bare this:
    // once the controller is gone, tryGet gives null and the purchase is ignored here.
    Ref<StoreController> self(this);
    InsideBiller::OnPurchased = [self](const InsideBillerItem& item) {
        if (StoreController* shop = self.tryGet()) shop->InsideBillerPurchased(item);
    };
}

void StoreController::onFrame() {
    // BackPressed clears isGUIActive, so Escape does not ask for the scene change a second time.
    if (isGUIActive && Input::exists() && Input::current().keyUp(KeyCode::Escape)) BackPressed();
}

void StoreController::onDisable() {
    // The advert events are shared and their handlers capture this, so they must be dropped before
    // the controller goes away.
    stopListening();
    GUIController::onDisable();
}

void StoreController::ButtonClick(std::string) {}

void StoreController::RefreshShop() {
    if (LoadingIndicator* spinner = indicator.tryGet()) spinner->object().setActive(true);
    if (StoreList* list = store.tryGet()) list->triggerShop();
    if (MeatList* list = meat.tryGet()) list->triggerShop();
    if (LoadingIndicator* spinner = indicator.tryGet()) spinner->object().setActive(false);
}

// Tabs ------------------------------------------------------------------------------------------------------

void StoreController::showTab(LastButtonDelegate tab) {
    // Each comparison is true for one tab at most. With MeatPressed, the meat panel gets show =
    // true and its button HOVER, while the store and social panels get false and their buttons
    // NORMAL.
    setPanelShown(storeAnimator, tab == &StoreController::StorePressed);
    setPanelShown(meatAnimator, tab == &StoreController::MeatPressed);
    setPanelShown(socialAnimator, tab == &StoreController::SocialPressed);
    setTabState(storeButton, tab == &StoreController::StorePressed);
    setTabState(meatButton, tab == &StoreController::MeatPressed);
    setTabState(socialButton, tab == &StoreController::SocialPressed);
    playSoundEffect(SoundNames::BtnClickSound);
    handler = tab;
}

// The method passes its own pointer, which both names the tab in showTab and is what openLastTab
// calls later.
void StoreController::StorePressed() { showTab(&StoreController::StorePressed); }

void StoreController::MeatPressed() { showTab(&StoreController::MeatPressed); }

void StoreController::SocialPressed() { showTab(&StoreController::SocialPressed); }

// The free diamond ------------------------------------------------------------------------------------------

void StoreController::ViewAdPressed() {
    // The panels are hidden directly instead of through showTab, so handler still holds the tab to
    // return to.
    setPanelShown(storeAnimator, false);
    setPanelShown(meatAnimator, false);
    setPanelShown(socialAnimator, false);
    RewardAds& rewards = ads ? *ads : RewardAds::instance();
    // Clears the pair left by an earlier press whose advert has not reported yet, so one outcome
    // does not start two returns.
    stopListening();
    RewardAds::OnReciveDiamond.subscribe(this, [this] { RewardAdsSuccess(); });
    RewardAds::OnReciveDiamondFailed.subscribe(this, [this] { RewardAdsFailed(); });
    // Called after subscribing, so that an outcome reported during the call is still heard.
    rewards.ShowForDiamond();
}

void StoreController::stopListening() {
    RewardAds::OnReciveDiamond.unsubscribe(this);
    RewardAds::OnReciveDiamondFailed.unsubscribe(this);
}

// Success and failure are handled alike: neither touches the diamonds here, both just stop
// listening and bring the tab back after the delay.
void StoreController::RewardAdsSuccess() {
    stopListening();
    start("returnToLastTab", returnToLastTab());
}

void StoreController::RewardAdsFailed() {
    stopListening();
    start("returnToLastTab", returnToLastTab());
}

Routine StoreController::returnToLastTab() {
    co_await seconds(tabReturnDelay);
    // Through a plain member: GCC 12 loses `this` for a pointer-to-member call inside a coroutine's body.
    openLastTab();
}

// Goes through the tab's own method, so the panels, the button states, the click sound and handler
// are all set as by a press.
void StoreController::openLastTab() { (this->*handler)(); }

// Leaving ---------------------------------------------------------------------------------------------------

void StoreController::BackPressed() {
    isGUIActive = false;
    if (Object* fader = world().findWithTag("fader"))
        if (auto* screenFader = fader->get<ScreenFaderController>())
            screenFader->goToNextScene(Constants::GAME_SCENE_MAINMENU);
    playSoundEffect(SoundNames::BtnClickSound);
}

void StoreController::OpenProLink() { openPlusEditionPage(); }

void StoreController::openPlusEditionPage() {
    if (!CoreServices::exists()) return;
    SystemServices& system = CoreServices::current().system;
    system.links.open(system.addresses.get(Constants::LINK_VERSION_PLUS));
}

// Purchases -------------------------------------------------------------------------------------------------

void StoreController::InsideBillerPurchased(const InsideBillerItem& item) {
    // The grant comes first because the ownership checks below read the hero record it has just
    // changed.
    StoreData::Done(item.Id());
    spdlog::info("InsideBillerPurchased:{}", item.Id());
    if (InsideBiller::IsConsumable(item.Id())) {
        SetStoreRowBougt(item.Id());
        // The multipack grants all three power-ups, so their single rows have nothing left to
        // sell.
        if (item.Id() == StoreData::multipackId)
            for (const char* single :
                 {"inside_biller.double_jump", "inside_biller.tough_skin", "inside_biller.slow_motion"})
                SetStoreRowBougt(single);
    }
    // A purchase may leave other rows with nothing to grant: the multipack once its three power-ups are owned one
    // by one, the additional lives at the most life points.
    GameManagerScript* manager = GameManagerScript::Instance();
    if (!manager) return;
    for (std::string_view id : {StoreData::multipackId, StoreData::additionalLivesId})
        if (StoreData::IsOwned(manager->heroGameState, id)) SetStoreRowBougt(std::string(id));
}

void StoreController::SetStoreRowBougt(const std::string& itemId) {
    // Rows are matched by payID across the whole scene, whichever list they belong to; an id
    // without a row changes nothing.
    for (SingleStoreRow* row : world().findAllOfType<SingleStoreRow>())
        if (row->payID == itemId) row->setItemBought(true);
    for (PackStoreRow* row : world().findAllOfType<PackStoreRow>())
        if (row->payID == itemId) row->setItemBought(true);
}

}  // namespace zarn
