#include "vs/fighters/Register.h"

namespace zarn {

void registerVsFightersComponents() {}

}  // namespace zarn
