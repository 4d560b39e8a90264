#include "runner/level/Register.h"

#include "platform/scene/ComponentType.h"

namespace zarn {

void registerRunnerLevelComponents() {}

}  // namespace zarn
