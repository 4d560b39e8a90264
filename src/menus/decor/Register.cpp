#include "menus/decor/Register.h"

namespace zarn {

void registerMenusDecorComponents() {}

}  // namespace zarn
