/*
 * Ties the hud component types to the text names by which ComponentType can look them up; a name
 * changed here must change in the content that uses it too.
 */
#include "runner/hud/Register.h"

#include "platform/scene/ComponentType.h"
#include "runner/hud/HeartLifePoint.h"
#include "runner/hud/ResurrectionClock.h"
#include "runner/hud/ResurrectionDialogScript.h"
#include "runner/hud/UIScript.h"
#include "runner/hud/WatchAdForLifeButton.h"

namespace zarn {

void registerRunnerHudComponents() {
    ComponentType::add<UIScript>("UIScript");
    ComponentType::add<HeartLifePoint>("HeartLifePoint");
    ComponentType::add<ResurrectionDialogScript>("ResurrectionDialogScript");
    ComponentType::add<ResurrectionClock>("ResurrectionClock");
    ComponentType::add<WatchAdForLifeButton>("WatchAdForLifeButton");
}

}  // namespace zarn
