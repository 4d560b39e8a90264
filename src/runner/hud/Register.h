#pragma once

namespace zarn {

/// Registers the components of the run's hud folder by name, so that content can use them.
void registerRunnerHudComponents();

}  // namespace zarn
