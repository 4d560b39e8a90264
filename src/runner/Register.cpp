/*
 * Hands registration on to the seven groups of the run floor, one call each; no guard is kept
 * here, so repeated calls rely on every group accepting them.
 */
#include "runner/Register.h"

#include "runner/camera/Register.h"
#include "runner/enemies/Register.h"
#include "runner/hero/Register.h"
#include "runner/hud/Register.h"
#include "runner/level/Register.h"
#include "runner/pickups/Register.h"
#include "runner/run/Register.h"

namespace zarn {

void registerRunnerComponents() {
    registerRunnerRunComponents();
    registerRunnerLevelComponents();
    registerRunnerHeroComponents();
    registerRunnerCameraComponents();
    registerRunnerEnemiesComponents();
    registerRunnerPickupsComponents();
    registerRunnerHudComponents();
}

}  // namespace zarn
