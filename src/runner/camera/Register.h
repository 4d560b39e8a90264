#pragma once

namespace zarn {

/// Registers the components of the run's camera folder by name, so that content can use them.
void registerRunnerCameraComponents();

}  // namespace zarn
