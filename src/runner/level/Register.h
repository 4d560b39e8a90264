#pragma once

namespace zarn {

/// Registers the components of the run's level folder by name, so that content can use them.
void registerRunnerLevelComponents();

}  // namespace zarn
