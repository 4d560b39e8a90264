#pragma once

namespace zarn {

/// Registers the components of the battles' combat folder by name, so that content can use them.
void registerVsCombatComponents();

}  // namespace zarn
