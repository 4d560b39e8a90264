#pragma once

namespace zarn {

/// Registers the progression floor's components by name, so that content can use them. Safe to call again.
void registerProgressionComponents();

}  // namespace zarn
