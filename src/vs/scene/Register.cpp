#include "vs/scene/Register.h"

namespace zarn {

void registerVsSceneComponents() {}

}  // namespace zarn
