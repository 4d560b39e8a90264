#include "runner/hud/Register.h"

#include "platform/scene/ComponentType.h"

namespace zarn {

void registerRunnerHudComponents() {}

}  // namespace zarn
