/*
 * Builds the store tab's rows from templates, lets StoreData fill the packs and items, and appends
 * them to the scroll view: packs first, then the offered items, then the plus edition. Having
 * items at all is what marks the list as built, so a later triggerShop only resizes the touch
 * area.
 */
#include "menus/shop/StoreList.h"

#include <string>

#include "menus/shop/InsideBiller.h"
#include "menus/shop/PackStoreRow.h"
#include "menus/shop/SingleStoreRow.h"
#include "menus/shop/StoreData.h"
#include "menus/shop/VersionPlusStoreRow.h"
#include "platform/content/Assets.h"
#include "platform/scene/World.h"

namespace zarn {

namespace {

/// A row from its template, named after its catalogue id so that the scene's tree reads as the catalogue.
template <class Row>
Row& makeRow(const char* path, std::string_view id) {
    Object& made = instantiate(World::current().assets().requireTemplate(path));
    made.setName(std::string(id));
    Row* row = made.get<Row>();
    // A template without the expected component stops the build here with an error naming its
    // path.
    if (!row) throw std::runtime_error(std::string(path) + " holds no row of its kind");
    return *row;
}

}  // namespace

void StoreList::describe(Schema<StoreList>& s) {
    describeScrollView(s);
    s.method("triggerShop", &StoreList::triggerShop);
}

void StoreList::triggerShop() {
    if (items().empty()) {
        for (std::string_view id : InsideBiller::PacksIds) {
            auto& row = makeRow<PackStoreRow>(packRowPath, id);
            StoreData::GetPackDetalis(row, std::string(id));
            addItemToList(row.object());
        }
        for (std::string_view id : InsideBiller::ItemsIds) {
            if (!StoreData::IsOffered(id)) continue;
            auto& row = makeRow<SingleStoreRow>(itemRowPath, id);
            StoreData::GetItemDetails(row, std::string(id));
            addItemToList(row.object());
        }
        AddPlusVerisonRow();
    }
    // Comes after the rows are added, so the touch area is sized for the complete list.
    createScrollCollider();
}

void StoreList::AddPlusVerisonRow() {
    auto& row = makeRow<VersionPlusStoreRow>(plusRowPath, "plus_edition");
    row.setItemTitle("Zarn+");
    row.setItemPrice("Check it");
    row.payID = "1";
    // StoreRow treats a price of 0 as no diamond price and hides the diamond button.
    row.setItemPriceDiamonds("0");
    addItemToList(row.object());
}

}  // namespace zarn
