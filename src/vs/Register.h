#pragma once

namespace zarn {

/// Registers the battle floor's components by name, so that content can use them. Safe to call again.
void registerVsComponents();

}  // namespace zarn
