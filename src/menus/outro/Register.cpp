#include "menus/outro/Register.h"

namespace zarn {

void registerMenusOutroComponents() {}

}  // namespace zarn
