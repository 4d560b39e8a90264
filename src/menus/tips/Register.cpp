#include "menus/tips/Register.h"

namespace zarn {

void registerMenusTipsComponents() {}

}  // namespace zarn
