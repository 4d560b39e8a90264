#pragma once

#include "runner/pickups/BonusCollectScript.h"

namespace zarn {

/// What the pickups ask of the run controller of the scene, found once per scene and shared by every pickup.
/// Outside a run (no controller) no special pattern runs and an eaten bonus grants nothing.
namespace RunnerLink {

/// Whether a bonus's special pattern is being laid or run.
bool specialPatternRunning();
/// The hero ate a bonus of that kind.
void eatBonus(BonusCollectScript::Bonuses bonus);

}  // namespace RunnerLink

}  // namespace zarn
