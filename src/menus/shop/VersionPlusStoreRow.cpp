/*
 * Binds the plus edition's row to content: OpenLink becomes callable by name, and waking looks up
 * the pack.
 */
#include "menus/shop/VersionPlusStoreRow.h"

#include "menus/shop/StoreController.h"

namespace zarn {

void VersionPlusStoreRow::describe(Schema<VersionPlusStoreRow>& s) {
    describeRow(s);
    s.method("OpenLink", &VersionPlusStoreRow::OpenLink);
}

void VersionPlusStoreRow::onCreate() {
    StoreRow::onCreate();
    // Without a "pack" child, packObject stays unset.
    if (Object* pack = object().child("pack")) packObject = pack->self();
}

void VersionPlusStoreRow::OpenLink() { StoreController::openPlusEditionPage(); }

}  // namespace zarn
