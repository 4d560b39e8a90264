#include "vs/games/Register.h"

namespace zarn {

void registerVsGamesComponents() {}

}  // namespace zarn
