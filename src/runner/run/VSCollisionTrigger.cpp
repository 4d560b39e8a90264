/*
 * Turns a touch into a battle: once the hero's state allows it, the enemy is recorded in
 * GameManagerScript's static fields, and only then is InitVS called, so the run finds them already
 * set.
 */
#include "runner/run/VSCollisionTrigger.h"

#include "core/state/GameManagerScript.h"
#include "runner/run/RunnerGameController.h"

namespace zarn {

void VSCollisionTrigger::onTriggerEnter(Collider&) {
    GameManagerScript* manager = GameManagerScript::Instance();
    if (!manager) return;
    using State = HeroGameState::HeroStates;
    const State state = manager->heroGameState.currentState;
    if (!(isBoss ? state != State::deadRun : state == State::alive)) return;
    GameManagerScript::IsResumedOrRessurect = true;
    GameManagerScript::CURRENT_VS_ENEMY = enemyType;
    GameManagerScript::BOSS_VS = isBoss ? enemyType : 0;
    if (RunnerGameController* run = RunnerGameController::find()) run->InitVS();
}

}  // namespace zarn
