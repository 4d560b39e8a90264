#pragma once

#include "menus/shop/StoreRow.h"

namespace zarn {

/// The last row of the store: the plus edition, whose button opens its page in the app store.
class VersionPlusStoreRow final : public StoreRow {
public:
    static void describe(Schema<VersionPlusStoreRow>& s);

    /// The row's button: the plus edition's page.
    void OpenLink();

    Ref<Object> packObject;
    float minimumItemWidth = 1.3f;  ///< unused by the layout

private:
    void onCreate() override;
};

}  // namespace zarn
