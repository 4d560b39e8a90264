#include "runner/pickups/Register.h"

#include "platform/scene/ComponentType.h"

namespace zarn {

void registerRunnerPickupsComponents() {}

}  // namespace zarn
