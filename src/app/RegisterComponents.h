#pragma once

namespace zarn {

/// Registers the components of every floor by name, so that content can use them. Safe to call again.
void registerAllComponents();

}  // namespace zarn
