/*
 * Gives the run's physics layers their names through RunLayers::define(), which belongs to
 * start-up and is meant to happen once, then binds the run's component classes to the strings
 * content refers to them by.
 */
#include "runner/run/Register.h"

#include "platform/scene/ComponentType.h"
#include "runner/run/PowerUpBuyDialogController.h"
#include "runner/run/RunLayers.h"
#include "runner/run/RunnerGameController.h"
#include "runner/run/VSCollisionTrigger.h"
#include "runner/run/VSDialogController.h"

namespace zarn {

void registerRunnerRunComponents() {
    RunLayers::define();
    ComponentType::add<PowerUpBuyDialogController>("PowerUpBuyDialogController");
    ComponentType::add<RunnerGameController>("RunnerGameController");
    ComponentType::add<VSCollisionTrigger>("VSCollisionTrigger");
    ComponentType::add<VSDialogController>("VSDialogController");
}

}  // namespace zarn
