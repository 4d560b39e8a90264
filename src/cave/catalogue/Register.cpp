/*
 * Binds twelve component classes to the text names they are known by, in one flat run of calls
 * that share no state here.
 */
#include "cave/catalogue/Register.h"

#include "cave/catalogue/CaveManager.h"
#include "cave/catalogue/CollectionObject.h"
#include "cave/lists/AbilitiesListGenerator.h"
#include "cave/lists/GetFreeListGenerator.h"
#include "cave/lists/ItemsLeftList.h"
#include "cave/lists/PopupWindow.h"
#include "cave/lists/RowScrollViewAbilities.h"
#include "cave/lists/RowScrollViewGetFree.h"
#include "cave/lists/RowScrollViewPowerups.h"
#include "cave/lists/ScrollController.h"
#include "platform/scene/ComponentType.h"

namespace zarn {

void registerCaveCatalogueComponents() {
    // Each string spells its class exactly. The compiler does not check the pairing, so renaming a
    // class leaves the text name as it was.
    ComponentType::add<CaveManager>("CaveManager");
    ComponentType::add<CollectionObject>("CollectionObject");
    ComponentType::add<AbilitiesListGenerator>("AbilitiesListGenerator");
    ComponentType::add<RowScrollViewAbilities>("RowScrollViewAbilities");
    ComponentType::add<RowScrollViewPowerups>("RowScrollViewPowerups");
    ComponentType::add<GetFreeListGenerator>("GetFreeListGenerator");
    ComponentType::add<RowScrollViewGetFree>("RowScrollViewGetFree");
    ComponentType::add<ScrollController>("ScrollController");
    ComponentType::add<PopupWindow>("PopupWindow");
    ComponentType::add<ItemsLeftList>("ItemsLeftList");
    // This class and ItemsListGenerator have no header of their own; both are declared in
    // ItemsLeftList.h.
    ComponentType::add<RowLeftViewItems>("RowLeftViewItems");
    ComponentType::add<ItemsListGenerator>("ItemsListGenerator");
}

}  // namespace zarn
