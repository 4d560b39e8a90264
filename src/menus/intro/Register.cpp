#include "menus/intro/Register.h"

namespace zarn {

void registerMenusIntroComponents() {}

}  // namespace zarn
