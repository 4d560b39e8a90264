/*
 * Runs the hero carousel, decides when the shown hero may be tapped and holds the lock that
 * GUICave checks before it opens or closes a panel. onStart picks the hero from CaveManager's
 * state and switches the controllers on; afterwards the arrows send one hero off and bring the
 * next in by setting states on their PlatformerController2dCave. An idle hero calls CheckVekkTap
 * every frame, which arms the tap collider and releases the lock.
 */
#include "cave/screen/CaveCameraScript.h"

#include "cave/catalogue/CaveManager.h"
#include "cave/screen/GUICave.h"
#include "cave/screen/PlatformerController2dCave.h"
#include "platform/animation/Animator.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/World.h"

namespace zarn {

namespace {
constexpr float tapSwitchDelay = 0.5f;  // seconds after each check
constexpr float heroRowY = 1.0f;        // where a carousel hero comes in
constexpr float heroRowZ = 2.0f;
constexpr float jumpImpulse = 20.0f;

Object* firstChildOf(const char* name) {
    Object* holder = world().find(name);
    return holder && !holder->children().empty() ? holder->children().front().get() : nullptr;
}
}  // namespace

void CaveCameraScript::describe(Schema<CaveCameraScript>& s) {
    s.field("vekks", &CaveCameraScript::vekks)
        .field("guiCave", &CaveCameraScript::guiCave)
        .field("actualVekkCounter", &CaveCameraScript::actualVekkCounter)
        .field("lockUI", &CaveCameraScript::lockUI);
    s.method("CheckVekkTap", &CaveCameraScript::CheckVekkTap)
        .method("LeftArrow", &CaveCameraScript::LeftArrow)
        .method("RightArrow", &CaveCameraScript::RightArrow)
        .method("actualVekkOutOfScreen", &CaveCameraScript::actualVekkOutOfScreen)
        .method("actualVekkComeBackToScreen", &CaveCameraScript::actualVekkComeBackToScreen)
        .method("HeroJump", &CaveCameraScript::HeroJump)
        .method("HeroAttack", &CaveCameraScript::HeroAttack)
        .method("lockUIInfo", &CaveCameraScript::lockUIInfo)
        .method("unlockUIInfo", &CaveCameraScript::unlockUIInfo);
}

void CaveCameraScript::onStart() {
    if (Object* tap = world().find("VekkTapCollider")) {
        vekkTapCollider = tap->get<BoxCollider>();
        if (BoxCollider* collider = vekkTapCollider.tryGet()) collider->setEnabled(false);
    }
    purchaseLock = firstChildOf("PuchaseLockObject");
    if (Object* lock = purchaseLock.tryGet()) lock->setActive(false);
    if (Object* background = world().find("Background")) backgroundAnimation = background->get<Animator>();
    // The status is static and outlives this component, so each start has to reset it.
    currentStatus = BackgroundStatus::NORMAL;
    caveManager = object().get<CaveManager>();

    actualVekkCounter = CaveManager::currentHeroState;
    newVekkUnlocked = CaveManager::newVekkUnlocked;
    // Has to come before the controllers are switched on, because their onEnable hides a hero
    // whose name differs from actualHero's. An index outside the list leaves actualHero as it was.
    if (actualVekkCounter >= 0 && actualVekkCounter < static_cast<int>(vekks.size()))
        actualHero = vekks[static_cast<size_t>(actualVekkCounter)];

    // The heroes wait in the scene with their controllers off; switching them on runs each one's entrance.
    for (const Ref<Object>& vekk : vekks)
        if (Object* hero = vekk.tryGet())
            if (auto* controller = hero->get<PlatformerController2dCave>()) controller->setEnabled(true);

    if (newVekkUnlocked) {
        lockUI = true;
        // The hero keeps its own flag until its first idle frame, so CheckVekkTap may clear lockUI
        // and CaveManager's flag on arrival without cancelling the show.
        if (PlatformerController2dCave* hero = actualController()) hero->unlockVekk = true;
    }
}

PlatformerController2dCave* CaveCameraScript::actualController() const {
    Object* hero = actualHero.tryGet();
    return hero ? hero->get<PlatformerController2dCave>() : nullptr;
}

void CaveCameraScript::setBackgroundStatus(BackgroundStatus status) {
    currentStatus = status;
    if (Animator* animator = backgroundAnimation.tryGet())
        animator->setTrigger(status == BackgroundStatus::CLOSE ? "show" : "hide");
}

void CaveCameraScript::CheckVekkTap() {
    const GUICave* screen = guiCave.tryGet();
    // An open panel turns the collider off at once, not after the delay. Returning here also
    // leaves lockUI alone, so the lock of an info popup opened over a list holds although the idle
    // hero calls this every frame.
    if (screen && (screen->buttonAbilities || screen->buttonGetFree || screen->buttonCollection)) {
        stop("tapLiveLater");
        if (BoxCollider* collider = vekkTapCollider.tryGet()) collider->setEnabled(false);
        return;
    }
    const PlatformerController2dCave* hero = actualController();
    if (hero && hero->state() != PlatformerController2dCave::RunStatus::IDLE) {
        setTapLiveLater(false);
        return;
    }
    setTapLiveLater(true);
    lockUI = false;
    CaveManager::setVekkUnlockedBoolToFalse();
}

void CaveCameraScript::setTapLiveLater(bool live) {
    // The idle hero asks every frame: a request already on its way is left to finish.
    if (isRunning(live ? "tapOnLater" : "tapOffLater")) return;
    // Dropping the opposite request lets the latest one win: a hero that starts running within the
    // half second isn't made tappable by the earlier request.
    stop(live ? "tapOffLater" : "tapOnLater");
    start(live ? "tapOnLater" : "tapOffLater", tapLiveLater(live));
}

Routine CaveCameraScript::tapLiveLater(bool live) {
    co_await seconds(tapSwitchDelay);
    if (BoxCollider* collider = vekkTapCollider.tryGet()) collider->setEnabled(live);
}

void CaveCameraScript::LeftArrow() {
    // Both heroes move the same way: on the left arrow the old one leaves to the left while the
    // new one enters at x = 15 and also runs left. The right arrow mirrors this from x = -15.
    turnCarousel(-1, carouselEntryX);
    CheckVekkTap();
}

void CaveCameraScript::RightArrow() {
    turnCarousel(1, -carouselEntryX);
    CheckVekkTap();
}

void CaveCameraScript::turnCarousel(int step, float entryX) {
    using RunStatus = PlatformerController2dCave::RunStatus;
    PlatformerController2dCave* old = actualController();
    // Presses are ignored while the shown hero is still running; its next idle frame clears
    // isActive.
    if (old && old->isActive) return;
    if (vekks.empty()) return;
    if (old) old->setState(step < 0 ? RunStatus::RUN_MID_LEFT : RunStatus::RUN_MID_RIGHT);
    const int count = static_cast<int>(vekks.size());
    // Adding count keeps the left side of % from going negative. With three heroes, stepping left
    // from 0 gives (0 - 1 + 3) % 3 = 2, and stepping right from 2 gives (2 + 1 + 3) % 3 = 0.
    actualVekkCounter = (actualVekkCounter + step + count) % count;
    actualHero = vekks[static_cast<size_t>(actualVekkCounter)];
    Object* hero = actualHero.tryGet();
    if (!hero) return;
    // The order matters: onEnable hides a hero that isn't actualHero and starts the shown one with
    // RUN_LEFT_MID. So actualHero is set before this line, and the real direction is set after it.
    hero->setActive(true);
    hero->transform().setPosition({entryX, heroRowY, heroRowZ});
    if (auto* controller = hero->get<PlatformerController2dCave>())
        controller->setState(step < 0 ? RunStatus::RUN_RIGHT_MID : RunStatus::RUN_LEFT_MID);
}

void CaveCameraScript::actualVekkOutOfScreen() {
    if (PlatformerController2dCave* hero = actualController())
        hero->setState(PlatformerController2dCave::RunStatus::GO_OUT);
}

void CaveCameraScript::actualVekkComeBackToScreen() {
    PlatformerController2dCave* hero = actualController();
    if (!hero) return;
    // At or right of the middle, the hero may already have been hidden at the end of GO_OUT, so it
    // is switched on and runs back to the left. Left of the middle it hadn't got that far and
    // simply goes on running right until it reaches its place.
    if (hero->transform().position().x >= 0.0f) {
        hero->object().setActive(true);
        hero->setState(PlatformerController2dCave::RunStatus::GO_IN);
    } else {
        hero->setState(PlatformerController2dCave::RunStatus::RUN_LEFT_MID);
    }
}

void CaveCameraScript::HeroJump() {
    PlatformerController2dCave* hero = actualController();
    // Without ground contact the tap does nothing, so impulses can't add up in mid-air.
    if (!hero || !hero->grounded) return;
    if (Rigidbody* body = hero->rigBody.tryGet()) body->addImpulse({0.0f, jumpImpulse});
}

void CaveCameraScript::HeroAttack() {
    if (PlatformerController2dCave* hero = actualController())
        if (Animator* animator = hero->anim.tryGet()) animator->setTrigger("Attack");
}

void CaveCameraScript::lockUIInfo(int sortingLayerOrder) {
    // Set before the blocker is looked up, so the buttons are locked even when the scene has no
    // blocker object.
    lockUI = true;
    Object* lock = purchaseLock.tryGet();
    if (!lock) return;
    lock->setActive(true);
    if (auto* sprite = lock->get<SpriteRenderer>()) {
        sprite->sortingLayer = SortingLayer("UI");
        sprite->order = sortingLayerOrder;
    }
}

void CaveCameraScript::unlockUIInfo() {
    lockUI = false;
    if (Object* lock = purchaseLock.tryGet()) lock->setActive(false);
}

void CaveCameraScript::disableLoadingIcon() {
    if (Object* icon = firstChildOf("LoadingObject")) icon->setActive(false);
}

}  // namespace zarn
