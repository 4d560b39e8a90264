/*
 * Gathers the registration of the battle's five component groups behind one call, so callers need
 * not know the separate groups.
 */
#include "vs/Register.h"

#include "vs/combat/Register.h"
#include "vs/fighters/Register.h"
#include "vs/games/Register.h"
#include "vs/scene/Register.h"
#include "vs/sweeps/Register.h"

namespace zarn {

void registerVsComponents() {
    registerVsSceneComponents();
    registerVsCombatComponents();
    registerVsFightersComponents();
    registerVsGamesComponents();
    registerVsSweepsComponents();
}

}  // namespace zarn
