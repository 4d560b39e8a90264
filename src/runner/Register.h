#pragma once

namespace zarn {

/// Registers the run floor's components by name, so that content can use them. Safe to call again.
void registerRunnerComponents();

}  // namespace zarn
