#pragma once

namespace zarn {

/// Registers the cave catalogue's and lists' components by name.
void registerCaveCatalogueComponents();

}  // namespace zarn
