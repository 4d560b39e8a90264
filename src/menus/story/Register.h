#pragma once

namespace zarn {

/// Registers the components of the menus' story folder by name, so that content can use them.
void registerMenusStoryComponents();

}  // namespace zarn
