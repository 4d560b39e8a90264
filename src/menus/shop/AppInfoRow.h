#pragma once

#include "menus/shop/StoreRow.h"

namespace zarn {

class SpriteRenderer;

/// A row of the rewards list: a title, a reward count and an icon, found the first time each is asked for.
class AppInfoRow final : public StoreRow {
public:
    static void describe(Schema<AppInfoRow>& s) { describeRow(s); }

    TextRenderer* TitleText();
    TextRenderer* RewardCountText();
    SpriteRenderer* Icon();
    void setRewardCount(int count) { rewardCount = count; }
    int RewardCount() const { return rewardCount; }

private:
    Ref<TextRenderer> titleText;
    Ref<TextRenderer> rewardCountText;
    Ref<SpriteRenderer> icon;
    int rewardCount = 0;
};

}  // namespace zarn
