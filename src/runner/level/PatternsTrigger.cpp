/*
 * Reacts to a collider entering its area by switching the hero record's collect-pattern flag, the
 * bonus icon and the hero's top speed together. Which of them change depends on `type`. The
 * partners are looked up lazily and each is tested for null, so a scene without one of them still
 * gets the other changes.
 */
#include "runner/level/PatternsTrigger.h"

#include "core/state/GameManagerScript.h"
#include "platform/scene/World.h"
#include "runner/hero/PlatformerCharacter2D.h"
#include "runner/pickups/BonusIconScript.h"
#include "runner/run/RunnerGameController.h"

namespace zarn {

void PatternsTrigger::describe(Schema<PatternsTrigger>& s) {
    s.field("type", &PatternsTrigger::type).field("triggerred", &PatternsTrigger::triggerred);
}

PlatformerCharacter2D* PatternsTrigger::getPlatformerCharacter2D() {
    // An empty result is not remembered as an answer: the search runs again on the next call until
    // it finds one.
    if (!platformerCharacter2D)
        platformerCharacter2D = Ref<PlatformerCharacter2D>(world().findOfType<PlatformerCharacter2D>());
    return platformerCharacter2D.tryGet();
}

BonusIconScript* PatternsTrigger::getBonusIconScript() {
    if (!bonusIconScript) bonusIconScript = Ref<BonusIconScript>(world().findOfType<BonusIconScript>());
    return bonusIconScript.tryGet();
}

zarn::RunnerGameController* PatternsTrigger::RunnerGameController() {
    if (!runnerGameController)
        runnerGameController = Ref<zarn::RunnerGameController>(zarn::RunnerGameController::find());
    return runnerGameController.tryGet();
}

// Enabling re-arms the trigger, which lets a reused copy fire again.
void PatternsTrigger::onEnable() { triggerred = false; }

void PatternsTrigger::onTriggerEnter(Collider&) {
    if (triggerred) return;
    // Set before the work below, so further colliders entering the same area change nothing.
    triggerred = true;
    GameManagerScript* manager = GameManagerScript::Instance();
    HeroGameState* hero = manager ? &manager->heroGameState : nullptr;
    switch (type) {
        case TriggersPatternTypes::startCollect: {
            if (hero) hero->collectPattern = true;
            if (BonusIconScript* icon = getBonusIconScript()) icon->PatternTrigger(true);
            zarn::RunnerGameController* controller = RunnerGameController();
            // The speed is raised only if the last activated bonus is the sprinter; otherwise the
            // hero keeps the speed it has.
            if (controller && controller->lastBonusActivated == BonusCollectScript::Bonuses::UnbeatableSprinter)
                if (PlatformerCharacter2D* motor = getPlatformerCharacter2D()) motor->maxSpeed = sprinterSpeed;
            break;
        }
        case TriggersPatternTypes::stopCollect:
            if (hero) hero->collectPattern = false;
            // The speed goes back to normal whichever bonus was active, so this also ends the
            // raise made at the start.
            if (PlatformerCharacter2D* motor = getPlatformerCharacter2D()) motor->maxSpeed = normalSpeed;
            if (BonusIconScript* icon = getBonusIconScript()) icon->PatternTrigger(false);
            break;
        // `startEndless` lands here: it clears the flag but leaves speed and icon as they are.
        default:
            if (hero) hero->collectPattern = false;
            break;
    }
}

}  // namespace zarn
