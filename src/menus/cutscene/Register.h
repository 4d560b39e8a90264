#pragma once

namespace zarn {

/// Registers the components of the menus' cutscene folder by name, so that content can use them.
void registerMenusCutsceneComponents();

}  // namespace zarn
