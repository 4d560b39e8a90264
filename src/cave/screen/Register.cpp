#include "cave/screen/Register.h"

#include "platform/scene/ComponentType.h"

namespace zarn {

void registerCaveScreenComponents() {}

}  // namespace zarn
