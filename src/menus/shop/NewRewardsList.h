#pragma once

#include <vector>

#include "core/ui/UIScrollView.h"
#include "menus/shop/AppInfoRow.h"

namespace zarn {

/// A touch-scrolled list of reward rows, each made from the row template "MainMenuScene/AppInfoListRow"; whoever
/// fills it adds the rows and then calls CreateList.
class NewRewardsList final : public UIScrollView<AppInfoRow> {
public:
    static constexpr const char* rowPath = "MainMenuScene/AppInfoListRow";

    static void describe(Schema<NewRewardsList>& s);

    /// Sizes the list's touch area to its rows.
    void CreateList() { createScrollCollider(); }
    /// The row template, loaded on first use and then kept.
    AppInfoRow* GetRow();

    std::vector<Ref<AppInfoRow>> appInfoRowList;

private:
    Ref<AppInfoRow> appInfoRow;
};

}  // namespace zarn
