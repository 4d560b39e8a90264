#pragma once

#include <vector>

#include "platform/render/Color.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Component.h"
#include "platform/scene/Schema.h"
#include "runner/pickups/BonusCollectScript.h"
#include "runner/pickups/FillBar.h"

namespace zarn {

/// The icon of the heads-up layer that shows the bonus being enjoyed: its picture (child "Symbol") over a bar
/// (child "BackgroundLayer") that drains with the bonus's time, or a full bar that blinks while a bonus's special
/// pattern is on its way. All its children are shown and hidden together; it starts hidden.
class BonusIconScript final : public Component {
public:
    static void describe(Schema<BonusIconScript>& s);

    /// Shows the bonus with a bar that drains over `duration` seconds of game time, then hides.
    void StartWorking(BonusCollectScript::Bonuses bonus, float duration);
    /// Shows the bonus with a full bar that blinks until the hero enters the bonus's pattern.
    void StartWorking(BonusCollectScript::Bonuses currentBonus);
    /// The hero entered a collect pattern (true: the blinking ends at its next beat) or left it (false: hides).
    void PatternTrigger(bool startPattern);
    /// Hides the icon and forgets its bonus.
    void ResetBonus();
    /// Draws the bar, when the value changed since it was last drawn.
    void UpdateBar();
    /// Shows or hides every direct child.
    void SetActiveChilds(bool active);

    /// Whether the icon shows now (its children are active).
    bool shown() const;
    const SpriteRef& shownBar() const;
    const SpriteRef& shownSymbol() const;
    Color barColour() const;

    float maxValue = 100.0f;
    float currentValue = 0.0f;
    std::vector<SpriteRef> sprites;  ///< The picture of each bonus kind, in the order of Bonuses.
    bool blinking = false;
    Color colorBlink{1, 1, 1, 0.5f};

private:
    void onCreate() override;
    void findRenderers();
    void showSymbol(BonusCollectScript::Bonuses bonus);
    void setBarColour(Color colour);
    Routine countDown(float duration);
    Routine blink();

    float oldValue = -1.0f;
    FillBar bar;
    Ref<SpriteRenderer> symbolRenderer;
};

}  // namespace zarn
