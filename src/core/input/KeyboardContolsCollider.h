#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Schema.h"

namespace zarn {

class ControlsSwitchDialog;
class SpriteRenderer;

/// One clickable key slot of the controls dialog's key map. A press on its collider arms it: its highlight comes
/// on and the dialog waits for the key to bind to the control at `controlArrayPosition`.
class KeyboardContolsCollider final : public Component {
public:
    static void describe(Schema<KeyboardContolsCollider>& s);

    /// The Settings::ControlsNames index this slot rebinds, 0 to 6.
    int controlArrayPosition = 0;
    /// Shown while the slot waits for a key; off otherwise. The renderer on the slot's object when none is set.
    Ref<SpriteRenderer> highlight;

    SpriteRenderer* Highlight();

private:
    void onEnable() override;
    void onPointerDown() override;

    Ref<ControlsSwitchDialog> controlsSwitchDialog;
};

}  // namespace zarn
