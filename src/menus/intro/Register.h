#pragma once

namespace zarn {

/// Registers the components of the menus' intro folder by name, so that content can use them.
void registerMenusIntroComponents();

}  // namespace zarn
