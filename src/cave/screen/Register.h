#pragma once

namespace zarn {

/// Registers the components of the cave screen (its controller, buttons, camera and heroes) by name.
void registerCaveScreenComponents();

}  // namespace zarn
