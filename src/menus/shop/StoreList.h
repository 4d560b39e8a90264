#pragma once

#include "core/ui/UIScrollView.h"
#include "menus/shop/StoreRow.h"

namespace zarn {

/// The store tab's list: the packs, the items the store offers, and the plus edition last, built once.
class StoreList final : public UIScrollView<StoreRow> {
public:
    static constexpr const char* packRowPath = "Shop/StorePackRow";
    static constexpr const char* itemRowPath = "Shop/StoreRow";
    static constexpr const char* plusRowPath = "Shop/StoreVersionPlusRow";

    static void describe(Schema<StoreList>& s);

    /// Builds the rows when the list has none yet, then (every time) sizes its touch area.
    void triggerShop();
    /// Appends the plus edition's row.
    void AddPlusVerisonRow();
};

}  // namespace zarn
