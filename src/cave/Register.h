#pragma once

namespace zarn {

/// Registers the cave floor's components by name, so that content can use them. Safe to call again.
void registerCaveComponents();

}  // namespace zarn
