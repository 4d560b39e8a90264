#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/EnumNames.h"
#include "platform/scene/Schema.h"

namespace zarn {

class Collider;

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
    Component* getPlatformerCharacter2D();
    Component* getBonusIconScript();
    Component* RunnerGameController();

private:
    void onEnable() override;
    void onTriggerEnter(Collider& other) override;
    /// Tells the hero's motor its top speed.
    void setMaxSpeed(float speed);
    /// Tells the bonus icon that a collect pattern begins or ends.
    void patternTrigger(bool started);

    Ref<Component> platformerCharacter2D;
    Ref<Component> bonusIconScript;
    Ref<Component> runnerGameController;
};

template <>
inline const EnumNames<PatternsTrigger::TriggersPatternTypes> enumNames<PatternsTrigger::TriggersPatternTypes>{
    {"startCollect", PatternsTrigger::TriggersPatternTypes::startCollect},
    {"stopCollect", PatternsTrigger::TriggersPatternTypes::stopCollect},
    {"startEndless", PatternsTrigger::TriggersPatternTypes::startEndless}};

}  // namespace zarn
