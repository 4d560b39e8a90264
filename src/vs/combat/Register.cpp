#include "vs/combat/Register.h"

namespace zarn {

void registerVsCombatComponents() {}

}  // namespace zarn
