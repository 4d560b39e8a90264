#pragma once

#include "platform/scene/Component.h"

namespace zarn {

class IBar;
class ObjectLevelShaker;

/// Makes a heads-up bar tremble as it nears full: above 95 of a maximum above 95, harder as it fills. Every
/// second of game time while active it sends its object's shaker a two-second tremble of the present strength.
class BarShakeController final : public Component {
public:
    static void describe(Schema<BarShakeController>& s);

    static constexpr float refreshSeconds = 1.0f;
    static constexpr float threshold = 95.0f;

    Ref<ObjectLevelShaker> shaker;
    bool isShakeActive = false;
    float shakeAmount = 0.1f;
    float rotationAmount = 0.5f;
    float barValue = 0.0f;
    float barMax = 0.0f;

    void ShakeActive(bool value);
    /// The tremble of the bar as it stands now: sets barValue, barMax, shakeAmount and rotationAmount.
    void measure();

private:
    void onCreate() override;
    Routine refresh(float period);
    IBar* bar() const;
    void rest();
};

}  // namespace zarn
