/*
 * Runs the currency bar: it finds its parts by path when it wakes, follows the hero record's
 * wallets while enabled, and answers its own buttons. Enabling points the wallet callbacks at this
 * bar through a shared listener, starting puts the counters straight on the wallets, and disabling
 * removes the callbacks if they are still its own. ButtonClick() hands a button's name to
 * invoke(), so the names in describe() have to match those of the buttons. Parts that a template
 * lacks leave empty references, which the code using them skips.
 */
#include "progression/currency/PointsManager.h"

#include <cmath>
#include <vector>

#include "core/CoreServices.h"
#include "core/scenes/ButtonClick.h"
#include "core/scenes/ScreenFaderController.h"
#include "core/state/Constants.h"
#include "core/state/GameManagerScript.h"
#include "core/state/LiveGame.h"
#include "core/ui/ScreenRelativePosition.h"
#include "platform/animation/Animation.h"
#include "platform/animation/Animator.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextRenderer.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Shown.h"
#include "platform/scene/World.h"
#include "platform/system/SystemServices.h"

namespace zarn {

namespace {

constexpr float hiddenMargin = -30.0f;  ///< world units: far enough sideways to leave any view
constexpr const char* shopScene = Constants::GAME_SCENE_STORE;
constexpr const char* slotMachineScene = Constants::GAME_SCENE_SLOTMACHINE;

/// The bar that the hero record's wallet callbacks call; one bar listens at a time.
Ref<PointsManager> listener;

}  // namespace

void PointsManager::describe(Schema<PointsManager>& s) {
    s.field("Points", &PointsManager::Points).field("SlotMachine", &PointsManager::SlotMachine);
    s.method("ButtonClick", &PointsManager::ButtonClick)
        .method("pointsClicked", &PointsManager::pointsClicked)
        .method("Plus", &PointsManager::Plus)
        .method("goToShop", &PointsManager::goToShop)
        .method("slotMachineClicked", &PointsManager::slotMachineClicked)
        .method("showPanels", &PointsManager::showPanels)
        .method("hidePanels", &PointsManager::hidePanels)
        .method("TooFewMeat", &PointsManager::TooFewMeat)
        .method("TooFewDiamonds", &PointsManager::TooFewDiamonds)
        .method("refreshLotsCount", &PointsManager::refreshLotsCount)
        .method("StartTimer", &PointsManager::StartTimer)
        .method("startSlotMachineRefresh", &PointsManager::startSlotMachineRefresh)
        .method("SetInstantCountersValues", &PointsManager::SetInstantCountersValues)
        .method("OnRefreshHeroValues", &PointsManager::OnRefreshHeroValues);
}

// Waking, showing and hiding ------------------------------------------------------------------------------------

void PointsManager::onCreate() {
    ensureGameManager();
    // Remembered once, at creation; onDisable() puts this controller back into Instance.
    oldInstance = Instance;
    zeroTimerText = "00:00";
    if (Object* points = Points.tryGet()) {
        if (Object* amount = points->child("GuiText/PointsAmount")) MeatsAmount = amount->get<TextRenderer>();
        if (Object* amount = points->child("GuiText/DiamondsAmount")) DiamondsAmount = amount->get<TextRenderer>();
        CanvasOfPoints = points->child("GuiText");
    }
    if (Object* slot = SlotMachine.tryGet()) {
        TimeLeft = slot->child("GuiText/TimeLeft");
        clockHand = slot->child("ClockIcon/ClockHand");
        eggPic = slot->child("eggPic");
        circlePic = slot->child("kolko");
        lotsCounter = slot->child("GuiText/losCount");
    }
    // The bar's buttons are the bar's, whoever is the scene's receiver.
    std::vector<zarn::ButtonClick*> buttons;
    object().getAllInChildren(buttons, true);
    for (zarn::ButtonClick* button : buttons) button->setGuiController(this);
    // The panels slide when shown or hidden, so their anchors follow their margins.
    for (const Ref<Object>& panel : {Points, SlotMachine})
        if (Object* o = panel.tryGet())
            if (auto* anchor = o->get<ScreenRelativePosition>()) anchor->enabledWhilePlaying = true;
}

void PointsManager::onEnable() {
    const std::string& scene = world().activeScene().name();
    if (scene != Constants::GAME_SCENE_RUN) runClock();
    // In the slot machine's scene the counters do not start running on enable, but the callbacks
    // below are still set, so a later wallet change runs them there too.
    if (scene != slotMachineScene) OnRefreshHeroValues();
    // The bar enabled last takes over the callbacks. They capture nothing and look the bar up
    // through this reference at each call, so they hold no pointer to a bar that has gone.
    listener = Ref<PointsManager>(this);
    HeroGameState& hero = liveManager().heroGameState;
    auto refresh = [] {
        if (PointsManager* bar = listener.tryGet()) bar->OnRefreshHeroValues();
    };
    hero.OnCurrentMeatCollectedChanched = refresh;
    hero.OnDiamondsCountChanged = refresh;
    hero.OnDiamondsBuyFailed = [] {
        if (PointsManager* bar = listener.tryGet()) bar->TooFewDiamonds();
    };
}

void PointsManager::onStart() {
    // The tag is tried first and the object's name second; with neither, the scene-changing
    // buttons do nothing beyond their click and the egg's shrink.
    screenFader = world().findWithTag("fader");
    if (!screenFader) screenFader = world().find("ScreenFader");
    HeroGameState& hero = liveManager().heroGameState;
    // These values are shared by all bars. Once they equal the wallets, a counter run begun in
    // onEnable() has no distance left, so its next step lands on the target and ends it.
    meats = hero.CurrentMeatsCollected();
    diamonds = hero.DiamondsCount();
    SetInstantCountersValues();
    // While this flag is set StartTimer() starts no routine of its own; the clock begun in
    // onEnable(), outside the run, does the counting. Zero seconds minus zero elapsed gives 0,
    // which ends that countdown after one tick and lets the clock routine clear the flag.
    if (hero.firstStartSlotMachine) {
        hero.startedSlotMachine = 0;
        StartTimer(0);
        if (Object* disc = circlePic.tryGet())
            if (auto* renderer = disc->get<SpriteRenderer>()) renderer->setEnabled(false);
        setShown(lotsCounter, false);
    }
    refreshLotsCount();
}

// Not the base's: a bar going away gives the scene back its receiver instead of leaving none.
void PointsManager::onDisable() {
    Instance = oldInstance;
    // Done before the listener test, because a bar that no longer listens may still have its
    // counter group enlarged and must bring it back to rest.
    endCounters();
    // Only the listening bar may clear the callbacks. If bar A is enabled, then bar B, and A is
    // then disabled, the listener is B: A returns here and B goes on hearing of wallet changes.
    if (listener.tryGet() != this) return;
    listener = {};
    if (GameManagerScript* game = GameManagerScript::Instance()) {
        HeroGameState& hero = game->heroGameState;
        hero.OnCurrentMeatCollectedChanched = nullptr;
        hero.OnDiamondsCountChanged = nullptr;
        hero.OnDiamondsBuyFailed = nullptr;
    }
}

void PointsManager::showPanels() { setMargins(0.0f); }

void PointsManager::hidePanels() { setMargins(hiddenMargin); }

// The margin is an absolute value, not an offset, so hiding twice still gives -30 and one
// showPanels() brings the panels back to 0.
void PointsManager::setMargins(float margin) {
    for (const Ref<Object>& panel : {Points, SlotMachine})
        if (Object* o = panel.tryGet())
            if (auto* anchor = o->get<ScreenRelativePosition>()) anchor->verticalMargin = margin;
}

// Buttons -------------------------------------------------------------------------------------------------------

void PointsManager::ButtonClick(std::string name) { invoke(std::move(name), 0.0f); }

void PointsManager::pointsClicked() {
    liveManager().PlaySoundEffect(SoundNames::BtnClickSound);
    if (world().activeScene().name() != shopScene) return;
    if (!store) {
        // The shop's controller is matched by its registered type name, so the bar needs no shop
        // header. A null type matches no component, and the tap is then just a click.
        const ComponentType* type = ComponentType::find("StoreController");
        for (Component* component : world().liveComponents())
            if (type && component && component->type() == type && component->isActiveAndEnabled()) {
                store = Ref<Component>(component);
                break;
            }
    }
    if (Component* shop = store.tryGet()) shop->call("MeatPressed");
}

void PointsManager::goToShop() {
    if (world().activeScene().name() == shopScene) return;
    if (Object* fader = screenFader.tryGet())
        if (auto* controller = fader->get<ScreenFaderController>()) controller->goToNextScene(shopScene);
}

void PointsManager::slotMachineClicked() {
    liveManager().PlaySoundEffect(SoundNames::BtnClickSound);
    // The pressed look. StartTimer(), or refreshLotsCount() with a ticket in hand, sets the scale
    // back to 1.
    if (Object* egg = eggPic.tryGet()) egg->transform().setLocalScale(glm::vec3(0.9f, 0.9f, 0.9f));
    if (Object* fader = screenFader.tryGet())
        if (auto* controller = fader->get<ScreenFaderController>()) controller->goToNextScene(slotMachineScene);
}

// Not enough money ----------------------------------------------------------------------------------------------

void PointsManager::TooFewMeat() { playNoMoney(MeatsAmount); }

void PointsManager::TooFewDiamonds() { playNoMoney(DiamondsAmount); }

void PointsManager::playNoMoney(const Ref<TextRenderer>& counter) {
    TextRenderer* text = counter.tryGet();
    if (!text) return;
    // An Animation on the counter takes precedence; the Animator's state is played only without
    // one, and a counter with neither stays still.
    if (auto* animation = text->object().get<Animation>()) {
        animation->play();
    } else if (auto* animator = text->object().get<Animator>()) {
        animator->play("noMoney");
    }
}

// The ticket badge ----------------------------------------------------------------------------------------------

void PointsManager::refreshLotsCount() {
    // The ticket count alone decides everything below. The clock routine sets isLotteryActive when
    // a countdown runs out, then calls this method, so the flag ends up matching the tickets
    // owned.
    const int tickets = liveManager().heroGameState.lotsCount;
    Object* disc = circlePic.tryGet();
    Object* number = lotsCounter.tryGet();
    if (disc && number) {
        // One digit is the most the badge shows: 9 tickets give "9" and 10 give "9+".
        if (auto* text = number->get<TextRenderer>()) text->text = tickets < 10 ? std::to_string(tickets) : "9+";
        if (auto* renderer = disc->get<SpriteRenderer>()) renderer->setEnabled(tickets > 0);
        number->setActive(tickets > 0);
    }
    // Looked up at each refresh rather than kept, and optional: a bar without this child still
    // updates its egg and badge.
    Object* free = object().child("slotMachineClicked/free");
    Object* egg = eggPic.tryGet();
    Animation* wobble = egg ? egg->get<Animation>() : nullptr;
    if (tickets <= 0) {
        liveManager().isLotteryActive = false;
        if (free) free->setActive(false);
        if (wobble) {
            // The egg goes back to the clip's first pose, at rest, before it stops.
            if (wobble->isPlaying()) {
                wobble->play();
                wobble->animate(0.0f);
            }
            wobble->setEnabled(false);
            wobble->stop();
        }
        return;
    }
    liveManager().isLotteryActive = true;
    if (free) free->setActive(true);
    if (egg) egg->transform().setLocalScale(glm::vec3(1.0f));
    if (wobble) {
        // The branch without tickets disables the component, so it has to be enabled again before
        // it plays.
        wobble->setEnabled(true);
        wobble->play();
    }
}

}  // namespace zarn
