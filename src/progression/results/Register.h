#pragma once

namespace zarn {

/// Registers the components of the level results, the level rewards and the reward notices by name.
void registerProgressionResultsComponents();

}  // namespace zarn
