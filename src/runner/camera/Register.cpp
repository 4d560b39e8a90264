#include "runner/camera/Register.h"

#include "platform/scene/ComponentType.h"

namespace zarn {

void registerRunnerCameraComponents() {}

}  // namespace zarn
