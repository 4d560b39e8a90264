#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Schema.h"

namespace zarn {

class ResurrectionDialogScript;

/// The resurrection dialog's count-down: on an object under the dialog with an animation player whose clip lasts
/// 1 s and ends with the event "AnimatorEndTime". The player runs at 1 / `timeClock`, so the clip lasts `timeClock`
/// seconds, and starts from its beginning each time the clock is shown; when it runs out the resurrection is
/// declined as with the button "BtnResDialogContinue". Let the player follow real time: the game is paused under
/// the dialog.
class ResurrectionClock final : public Component {
public:
    static void describe(Schema<ResurrectionClock>& s);

    /// The clip's end: declines the resurrection.
    void AnimatorEndTime();

    Ref<ResurrectionDialogScript> controller;  ///< the dialog among the clock's parents
    float timeClock = 5.0f;                    ///< seconds the count-down lasts

private:
    void onStart() override;
    void onEnable() override;
    void setSpeed();
};

}  // namespace zarn
