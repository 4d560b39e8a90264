#pragma once

namespace zarn {

/// Registers the shop's components: its controller, lists, rows and title bar.
void registerMenusShopComponents();

}  // namespace zarn
