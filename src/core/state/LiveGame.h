#pragma once

#include "core/state/GameManagerScript.h"

namespace zarn {

/// The live game manager, for the scenes that run only once the splash has made it. Without one it throws
/// DeadHandle, which the frame loop reports at the hook with the object's path.
inline GameManagerScript& liveManager() { return *Ref<GameManagerScript>(GameManagerScript::Instance()); }

/// The live game manager's hero record: the wallet, the power-ups and the run's state.
inline HeroGameState& liveHero() { return liveManager().heroGameState; }

}  // namespace zarn
