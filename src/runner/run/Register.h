#pragma once

namespace zarn {

/// Registers the components of the run's run folder by name, so that content can use them.
void registerRunnerRunComponents();

}  // namespace zarn
