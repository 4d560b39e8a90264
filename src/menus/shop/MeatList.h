#pragma once

#include "core/ui/UIScrollView.h"
#include "menus/shop/SingleStoreRow.h"

namespace zarn {

/// The meat tab's list: meat for diamonds, built once.
class MeatList final : public UIScrollView<SingleStoreRow> {
public:
    static void describe(Schema<MeatList>& s);

    /// Builds the rows when the list has none yet, then (every time) sizes its touch area.
    void triggerShop();
};

/// A list of store rows with nothing of its own to build.
class IAPStoreScrollView final : public UIScrollView<StoreRow> {
public:
    static void describe(Schema<IAPStoreScrollView>& s) { describeScrollView(s); }
};

}  // namespace zarn
