#pragma once

namespace zarn {

/// Registers the components of the menus' decor folder by name, so that content can use them.
void registerMenusDecorComponents();

}  // namespace zarn
