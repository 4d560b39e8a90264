#include "runner/level/PatternsTrigger.h"

#include "core/state/GameManagerScript.h"
#include "platform/scene/Codec.h"
#include "runner/level/NamedComponent.h"

namespace zarn {

void PatternsTrigger::describe(Schema<PatternsTrigger>& s) {
    s.field("type", &PatternsTrigger::type).field("triggerred", &PatternsTrigger::triggerred);
}

namespace {
/// The remembered component while it lives, else the scene's one of that name (remembered from then on).
Component* cached(Ref<Component>& slot, std::string_view typeName) {
    if (Component* c = slot.tryGet()) return c;
    slot = Ref<Component>(NamedComponent::find(typeName));
    return slot.tryGet();
}
}  // namespace

Component* PatternsTrigger::getPlatformerCharacter2D() {
    return cached(platformerCharacter2D, "PlatformerCharacter2D");
}
Component* PatternsTrigger::getBonusIconScript() { return cached(bonusIconScript, "BonusIconScript"); }
Component* PatternsTrigger::RunnerGameController() { return cached(runnerGameController, "RunnerGameController"); }

void PatternsTrigger::onEnable() { triggerred = false; }

void PatternsTrigger::onTriggerEnter(Collider&) {
    if (triggerred) return;
    triggerred = true;
    GameManagerScript* manager = GameManagerScript::Instance();
    HeroGameState* hero = manager ? &manager->heroGameState : nullptr;
    switch (type) {
        case TriggersPatternTypes::startCollect: {
            if (hero) hero->collectPattern = true;
            patternTrigger(true);
            Component* controller = RunnerGameController();
            if (controller && NamedComponent::field(*controller, "lastBonusActivated") == "UnbeatableSprinter")
                setMaxSpeed(sprinterSpeed);
            break;
        }
        case TriggersPatternTypes::stopCollect:
            if (hero) hero->collectPattern = false;
            setMaxSpeed(normalSpeed);
            patternTrigger(false);
            break;
        default:
            if (hero) hero->collectPattern = false;
            break;
    }
}

void PatternsTrigger::setMaxSpeed(float speed) {
    if (Component* motor = getPlatformerCharacter2D())
        NamedComponent::setField(*motor, "maxSpeed", codec::formatFloat(speed));
}

void PatternsTrigger::patternTrigger(bool started) {
    if (Component* icon = getBonusIconScript()) icon->call("PatternTrigger", CallArgs(started));
}

}  // namespace zarn
