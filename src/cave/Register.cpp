/*
 * Registers the cave's components in two steps, the catalogue's and then the screen's.
 */
#include "cave/Register.h"

#include "cave/catalogue/Register.h"
#include "cave/screen/Register.h"

namespace zarn {

void registerCaveComponents() {
    registerCaveCatalogueComponents();
    registerCaveScreenComponents();
}

}  // namespace zarn
