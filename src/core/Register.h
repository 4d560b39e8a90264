#pragma once

namespace zarn {

/// Registers the core's components by name, so that content can use them. Safe to call again.
void registerCoreComponents();

}  // namespace zarn
