#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Routine.h"
#include "platform/scene/Schema.h"

namespace zarn {

/// The runner's VS dialog, shown when a battle trigger freezes the run: the claws strike 0.5 s after it opens
/// and the fade to the battle scene begins 0.5 s later, both on unscaled time since the run stands still.
class VSDialogController final : public Component {
public:
    static void describe(Schema<VSDialogController>& s) { s.field("claws", &VSDialogController::claws); }

    Ref<Object> claws;  ///< The claw strike, hidden until it strikes.

private:
    void onEnable() override;
    Routine ShowClaws(float delay);
    Routine LoadVSScene(float delay);
};

}  // namespace zarn
