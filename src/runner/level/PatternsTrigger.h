#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/EnumNames.h"
#include "platform/scene/Schema.h"

namespace zarn {

class BonusIconScript;
class Collider;
class PlatformerCharacter2D;
class RunnerGameController;

/// A trigger area of a collect-meat pattern: at the pattern's start it switches the hero record's collect-pattern mode
/// on (meat then fills no bar) and at its end off again. It fires once each time its pooled copy is taken out.
class PatternsTrigger final : public Component {
public:
    enum class TriggersPatternTypes { startCollect = 0, stopCollect = 1, startEndless = 2 };

    TriggersPatternTypes type = TriggersPatternTypes::startCollect;
    bool triggerred = false;  ///< Fired since it was last enabled.

    /// The hero's top speed inside the pattern under the unbeatable sprinter, and after it.
    static constexpr float sprinterSpeed = 15.0f;
    static constexpr float normalSpeed = 10.0f;

    static void describe(Schema<PatternsTrigger>& s);

    /// The scene's components this trigger talks to, found on first use and remembered while they live.
    PlatformerCharacter2D* getPlatformerCharacter2D();
    BonusIconScript* getBonusIconScript();
    zarn::RunnerGameController* RunnerGameController();

private:
    void onEnable() override;
    void onTriggerEnter(Collider& other) override;

    Ref<PlatformerCharacter2D> platformerCharacter2D;
    Ref<BonusIconScript> bonusIconScript;
    Ref<zarn::RunnerGameController> runnerGameController;
};

template <>
inline const EnumNames<PatternsTrigger::TriggersPatternTypes> enumNames<PatternsTrigger::TriggersPatternTypes>{
    {"startCollect", PatternsTrigger::TriggersPatternTypes::startCollect},
    {"stopCollect", PatternsTrigger::TriggersPatternTypes::stopCollect},
    {"startEndless", PatternsTrigger::TriggersPatternTypes::startEndless}};

}  // namespace zarn
