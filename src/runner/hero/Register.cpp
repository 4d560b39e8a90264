#include "runner/hero/Register.h"

#include "platform/scene/ComponentType.h"

namespace zarn {

void registerRunnerHeroComponents() {}

}  // namespace zarn
