/*
 * Registers the slot machine's four component classes with the scene system, each under its class
 * name as text, which must stay the same wherever scene data refers to it.
 */
#include "progression/lottery/Register.h"

#include "platform/scene/ComponentType.h"
#include "progression/lottery/AudioController.h"
#include "progression/lottery/ScreenTap.h"
#include "progression/lottery/SlotMachineController.h"
#include "progression/lottery/lotteryController.h"

namespace zarn {

void registerProgressionLotteryComponents() {
    ComponentType::add<SlotMachineController>("SlotMachineController");
    ComponentType::add<ScreenTap>("ScreenTap");
    ComponentType::add<lotteryController>("lotteryController");
    ComponentType::add<AudioController>("AudioController");
}

}  // namespace zarn
