#pragma once

namespace zarn {

/// Registers the components of the menus' outro folder by name, so that content can use them.
void registerMenusOutroComponents();

}  // namespace zarn
