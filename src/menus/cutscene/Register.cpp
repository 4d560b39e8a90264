#include "menus/cutscene/Register.h"

namespace zarn {

void registerMenusCutsceneComponents() {}

}  // namespace zarn
