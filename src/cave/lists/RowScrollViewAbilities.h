#pragma once

#include <string>

#include "cave/lists/IRowScrollView.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"
#include "platform/scene/Routine.h"
#include "platform/scene/Schema.h"

namespace zarn {

class BarScript;
class SpriteRenderer;
class TextRenderer;

/// A row of the abilities list: the ability's icon, name and level, a bar that fills a eighth a level, and the
/// price of the next level in meat on its buy button, or "MAX" at the top level.
class RowScrollViewAbilities final : public Component, public IRowScrollView {
public:
    static constexpr const char* templatePath = "CaveScene/Abilities/AbilitiesListRow";
    /// Seconds between the bar's steps of 1 after a purchase.
    static constexpr float barStepSeconds = 0.01f;

    static void describe(Schema<RowScrollViewAbilities>& s);

    void ShowInfo(int i) override;
    void StartBuyingForMeats() override;

    /// Shows the level's text, bar and price (or the top level's look).
    void showLevel();

    // Filled by the list before the row starts.
    std::string LevelText;
    std::string NameText;
    int CostMeat = 0;
    float levelBarValue = 0.0f;
    SpriteRef AbilitiesSprite;
    SpriteRef RoarSprite;
    int rowIndex = 0;  ///< The ability's number + 1.

    float actualLevel = 0.0f;
    bool reachedMax = false;

private:
    void onCreate() override;
    void onStart() override;
    void buyItem();
    void maxLook();
    Routine barSteps(float target);

    Ref<TextRenderer> LevelNameObject;
    Ref<TextRenderer> NameObject;
    Ref<TextRenderer> CostMeatObject;
    Ref<SpriteRenderer> RoarObject;
    Ref<SpriteRenderer> AbilitiesObject;
    Ref<BarScript> BarObject;
};

}  // namespace zarn
