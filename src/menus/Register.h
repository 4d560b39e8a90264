#pragma once

namespace zarn {

/// Registers the menus floor's components by name, so that content can use them. Safe to call again.
void registerMenusComponents();

}  // namespace zarn
