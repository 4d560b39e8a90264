#pragma once

#include <string>
#include <vector>

#include "core/state/Achievement.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"
#include "platform/scene/Schema.h"

namespace zarn {

class AchievementData;
class BarScript;
class BoneMedal;
class SpriteRenderer;
class TextRenderer;

/// One row of the achievement table, and the main menu's copy of it in the achievements popup: the goal's icon,
/// its tier's title and description, up to three medals and a bar. The bar's children are "BackTexture",
/// "BarTexture", "GetPrize" (the claim button) and "Complete" (the finished mark); whoever fills the row shows
/// and hides them, then calls Refresh.
class AchievementRow final : public Component {
public:
    static void describe(Schema<AchievementRow>& s);

    /// Draws the fields: the first `rank` medals earned, the category's icon, the texts and the bar's value.
    void Refresh();

    std::string title;
    std::string rowName;  ///< the description line ("name" in content)
    Achievement::Category category = Achievement::Category::MEAT;
    float progress = 0;  ///< percent shown by the bar
    int rank = 0;        ///< medals earned for the goal, 0..3
    std::vector<Ref<BoneMedal>> medal;
    Achievement original;          ///< the tier the row shows
    Ref<AchievementData> achList;  ///< the holder of the list the tier belongs to
    int originalAchievIndex = -1;  ///< the tier's index in that list
    std::vector<SpriteRef> icons;  ///< one per category, in category order
    SpriteRef actualSprite;

    Ref<SpriteRenderer> icon;
    Ref<TextRenderer> nameObj;
    Ref<TextRenderer> titleObj;
    Ref<BarScript> bar;

private:
    void onCreate() override;
};

}  // namespace zarn
