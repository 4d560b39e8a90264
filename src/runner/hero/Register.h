#pragma once

namespace zarn {

/// Registers the components of the run's hero folder by name, so that content can use them.
void registerRunnerHeroComponents();

}  // namespace zarn
