#include "menus/main/Register.h"

namespace zarn {

void registerMenusMainComponents() {}

}  // namespace zarn
