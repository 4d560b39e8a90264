/*
 * Fills the meat tab from the biller's meat ids: each id becomes one row, made from the store
 * list's template and given its details by StoreData.
 */
#include "menus/shop/MeatList.h"

#include <string>

#include "menus/shop/InsideBiller.h"
#include "menus/shop/StoreData.h"
#include "menus/shop/StoreList.h"
#include "platform/content/Assets.h"
#include "platform/scene/World.h"

namespace zarn {

void MeatList::describe(Schema<MeatList>& s) {
    describeScrollView(s);
    s.method("triggerShop", &MeatList::triggerShop);
}

void MeatList::triggerShop() {
    // Rows from an earlier call are kept, so opening the tab again adds no duplicates.
    if (items().empty()) {
        const Object& rowTemplate = world().assets().requireTemplate(StoreList::itemRowPath);
        for (std::string_view id : InsideBiller::MeatsForDiamondsIDs) {
            Object& made = instantiate(rowTemplate);
            made.setName(std::string(id));  // the tree reads as the catalogue
            if (auto* row = made.get<SingleStoreRow>()) StoreData::GetItemDetails(*row, std::string(id));
            addItemToList(made);
        }
    }
    // Comes last because the touch area has to cover the rows just added.
    createScrollCollider();
}

}  // namespace zarn
