#pragma once

namespace zarn {

/// Registers the components of the run's enemies folder by name, so that content can use them.
void registerRunnerEnemiesComponents();

}  // namespace zarn
