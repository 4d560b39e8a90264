#include "cave/Register.h"

#include "cave/screen/Register.h"

namespace zarn {

void registerCaveComponents() { registerCaveScreenComponents(); }

}  // namespace zarn
