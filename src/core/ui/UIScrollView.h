#pragma once

#include "core/ui/UIScrollViewBase.h"

namespace zarn {

/// The base of the game's vertical lists of rows (rewards, store, meat, social), dragged up and down with a
/// finger. `T` is the row component of the subclass; the list behaves the same whatever it is (see
/// UIScrollViewBase). A subclass declares its content fields after the list's:
///
///     static void describe(Schema<StoreList>& s) { describeScrollView(s); s.field("rowPrefab", ...); }
template <class T>
class UIScrollView : public UIScrollViewBase {
public:
    using Row = T;

protected:
    UIScrollView() = default;
};

}  // namespace zarn
