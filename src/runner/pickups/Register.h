#pragma once

namespace zarn {

/// Registers the components of the run's pickups folder by name, so that content can use them.
void registerRunnerPickupsComponents();

}  // namespace zarn
