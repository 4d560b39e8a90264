#include "runner/enemies/Register.h"

#include "platform/scene/ComponentType.h"

namespace zarn {

void registerRunnerEnemiesComponents() {}

}  // namespace zarn
