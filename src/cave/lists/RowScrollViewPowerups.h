#pragma once

#include <string>

#include "cave/lists/IRowScrollView.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"
#include "platform/scene/Schema.h"

namespace zarn {

class SpriteRenderer;
class TextRenderer;

/// A row of the power-ups under the abilities: a power-up owned for good, or the multipack of all three, for
/// diamonds. Once owned the row shows it bought.
class RowScrollViewPowerups : public Component, public IRowScrollView {
public:
    static constexpr const char* templatePath = "CaveScene/Powerups/PowerupsListRow";
    static constexpr const char* multipackPath = "CaveScene/Powerups/MultipackPowerupsPrefab";
    static constexpr int multipackId = 0;

    static void describe(Schema<RowScrollViewPowerups>& s);

    void ShowInfo(int i) override;
    void StartBuyingForMeats() override;
    /// Pays the diamonds and grants the power-up, or shakes the diamond counter.
    virtual void paymentDiamonds();

    /// The hero owns it for good (a multipack: all three).
    bool isUnlocked() const;
    /// Shows the row bought when it is.
    void checkIsUnlocked();

    std::string NameText;
    int CostMeat = 0;  ///< In diamonds.
    int id = 0;
    int rowIndex = 0;
    std::string purchaseID;
    SpriteRef powerupsSprite;

private:
    void onCreate() override;
    void onStart() override;

    Ref<TextRenderer> NameObject;
    Ref<TextRenderer> CostMeatObject;
    Ref<SpriteRenderer> powerupsObject;
};

}  // namespace zarn
