#pragma once

#include "cave/lists/IRowScrollView.h"
#include "menus/shop/SocialRow.h"

namespace zarn {

/// A row of the cave's get-free list: the shop's social row, whose button is the list's buy button "buyMeat".
/// Tapped, it marks itself received before its action runs, so each reward is paid once.
class RowScrollViewGetFree final : public SocialRow, public IRowScrollView {
public:
    static constexpr const char* templatePath = "CaveScene/GetFree/CaveGetFreeRow";

    static void describe(Schema<RowScrollViewGetFree>& s);

    void ShowInfo(int) override {}
    void StartBuyingForMeats() override { buttonTriger(); }

private:
    void onCreate() override;
};

}  // namespace zarn
