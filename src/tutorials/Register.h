#pragma once

namespace zarn {

/// Registers the tutorials floor's components by name, so that content can use them. Safe to call again.
void registerTutorialsComponents();

}  // namespace zarn
