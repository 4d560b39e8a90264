#pragma once

#include "platform/scene/Codec.h"
#include "platform/scene/Component.h"

namespace zarn {

class SlotMachineController;

/// The slot machine's tap anywhere on the screen: one finger on a touch screen, the left mouse button held
/// with the mouse. The first tap stops the eggs and draws the prize; once the result has been shown long enough
/// (`end`), the next tap leaves the scene. Disabled until a lottery starts.
class ScreenTap final : public Component {
public:
    static void describe(Schema<ScreenTap>& s);

    /// The next tap leaves (for the scene's animations).
    void endLottery() { end = true; }

    Ref<SlotMachineController> slotMachineController;
    bool isTouch = false;  ///< the first tap was taken
    bool end = false;      ///< the next tap leaves

private:
    void onCreate() override;
    void onFrame() override;
};

}  // namespace zarn
