#include "runner/run/Register.h"

#include "platform/scene/ComponentType.h"

namespace zarn {

void registerRunnerRunComponents() {}

}  // namespace zarn
