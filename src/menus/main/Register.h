#pragma once

namespace zarn {

/// Registers the components of the menus' main folder by name, so that content can use them.
void registerMenusMainComponents();

}  // namespace zarn
