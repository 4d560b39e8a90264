/*
 * Ties the type names that content uses to the component classes of the mini-games. Renaming a
 * string here breaks content that refers to the component by the old name.
 */
#include "vs/games/Register.h"

#include "platform/scene/ComponentType.h"
#include "vs/games/GamePowerBarController.h"
#include "vs/games/GameQuickTap.h"
#include "vs/games/ProgressCircleAnimator.h"
#include "vs/games/ProgressCircleController.h"

namespace zarn {

void registerVsGamesComponents() {
    ComponentType::add<GamePowerBarController>("GamePowerBarController");
    ComponentType::add<GameQuickTap>("GameQuickTap");
    ComponentType::add<ProgressCircleAnimator>("ProgressCircleAnimator");
    ComponentType::add<ProgressCircleController>("ProgressCircleController");
}

}  // namespace zarn
