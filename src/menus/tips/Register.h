#pragma once

namespace zarn {

/// Registers the components of the menus' tips folder by name, so that content can use them.
void registerMenusTipsComponents();

}  // namespace zarn
