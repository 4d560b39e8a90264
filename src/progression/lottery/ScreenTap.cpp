#include "progression/lottery/ScreenTap.h"

#include "platform/input/Input.h"
#include "platform/scene/Schema.h"
#include "progression/lottery/SlotMachineController.h"

namespace zarn {
namespace {

bool tapped() {
    if (!Input::exists()) return false;
    const Input& input = Input::current();
    return input.touchSupported() ? input.touchCount() == 1 : input.mouseHeld();
}

}  // namespace

void ScreenTap::describe(Schema<ScreenTap>& s) {
    s.field("slotMachineController", &ScreenTap::slotMachineController).method("endLottery", &ScreenTap::endLottery);
}

void ScreenTap::onCreate() {
    if (!slotMachineController) slotMachineController = object().get<SlotMachineController>();
}

void ScreenTap::onFrame() {
    // Held counts: a finger kept down from the first tap leaves as soon as leaving is allowed.
    if (!tapped() || !slotMachineController) return;
    if (!isTouch) {
        isTouch = true;
        slotMachineController->stopLottery();
    } else if (end) {
        end = false;
        slotMachineController->backToPrevScene();
    }
}

}  // namespace zarn
