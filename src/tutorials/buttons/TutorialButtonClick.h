#pragma once

#include <glm/vec3.hpp>

#include "platform/scene/Component.h"
#include "platform/scene/Schema.h"
#include "runner/pickups/FillBar.h"

namespace zarn {

class SpriteRenderer;
class TutorialManagerScript;

/// The time-slow button of its tutorial: the run's power-up socket whose charge ("BackgroundLayer") fills from the
/// bottom over `defaultRechargeTime` when it comes on empty, under a symbol ("Symbol") that is dim until full. A
/// press halves the game's speed through the tutorial player; it does not wait for the charge, which is only
/// shown.
class TutorialButtonClick final : public Component {
public:
    static void describe(Schema<TutorialButtonClick>& s);

    float rechargeStep = 0.1f;  ///< Seconds between two growths of the charge.
    float maxValue = 100.0f;
    float currentValue = 100.0f;
    float defaultRechargeTime = 30.0f;  ///< Seconds from empty to full.
    bool emptyOnstart = false;
    bool clickable = true;

    /// Empties the charge and fills it over `timeToFull` seconds (0: `defaultRechargeTime`).
    void startRecharging(float timeToFull);
    void OnClick();

private:
    void onCreate() override;
    void onEnable() override;
    void onFrame() override;
    Routine Recharge(float time);
    void dimSymbol(bool dim);

    float oldValue = -1.0f;  ///< The value last drawn.
    FillBar bar;
    Ref<SpriteRenderer> symbolRenderer;
    Ref<TutorialManagerScript> controller;
    glm::vec3 initialScale{1.0f};
};

}  // namespace zarn
