/*
 * Times and shows the offer button. Two static events drive it: a game restart leads to Reset,
 * which hides the button and starts the delay, and a change of life points leads to Check, which
 * shows or hides it. isReady links the two, since Check keeps the button hidden until becomeReady
 * has set it.
 */
#include "runner/hud/WatchAdForLifeButton.h"

#include "core/state/Constants.h"
#include "core/state/GameManagerScript.h"

namespace zarn {

void WatchAdForLifeButton::describe(Schema<WatchAdForLifeButton>& s) {
    s.method("Reset", &WatchAdForLifeButton::Reset).method("Check", &WatchAdForLifeButton::Check);
}

int WatchAdForLifeButton::lifePoints() {
    GameManagerScript* manager = GameManagerScript::Instance();
    return manager ? manager->heroGameState.currentLifePoints : 0;
}

void WatchAdForLifeButton::onCreate() {
    button = Ref<Object>(object().child("ButtonWatchAdForLife"));
    // The callbacks hold a reference rather than a bare this, so a call after the component has
    // gone does nothing.
    Ref<WatchAdForLifeButton> self(this);
    restartSubscription_ = GameManagerScript::OnRestartGame.subscribe(this, [self] {
        if (WatchAdForLifeButton* b = self.tryGet()) b->Reset();
    });
    Reset();
    lifeSubscription_ = HeroGameState::OnLifePointsChange.subscribe(this, [self] {
        if (WatchAdForLifeButton* b = self.tryGet()) b->Check();
    });
}

void WatchAdForLifeButton::onDisable() {
    GameManagerScript::OnRestartGame.unsubscribe(restartSubscription_);
    HeroGameState::OnLifePointsChange.unsubscribe(lifeSubscription_);
    restartSubscription_ = lifeSubscription_ = 0;
}

void WatchAdForLifeButton::Reset() {
    // Ends a delay still running from the run before, which would otherwise show the button too
    // early.
    stopAll();
    isReady = false;
    if (Object* b = button.tryGet()) b->setActive(false);
    if (object().activeInHierarchy()) start(becomeReady());
}

Routine WatchAdForLifeButton::becomeReady() {
    co_await seconds(readyDelay);
    const int points = lifePoints();
    // If the limit were 5, a hero at 3 points would get the offer and one at 4 would not.
    if (points > 0 && points + 2 <= Constants::maxLifePoints) {
        isReady = true;
        if (Object* b = button.tryGet()) b->setActive(true);
    }
}

void WatchAdForLifeButton::Check() {
    if (Object* b = button.tryGet()) b->setActive(isReady && lifePoints() + 2 <= Constants::maxLifePoints);
}

}  // namespace zarn
