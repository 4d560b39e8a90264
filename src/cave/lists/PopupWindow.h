#pragma once

#include <string>

#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"
#include "platform/scene/Schema.h"

namespace zarn {

/// The cave's info popup: a picture, a title and a description, shown each time the popup opens. The rows fill
/// it before they show it.
class PopupWindow final : public Component {
public:
    static void describe(Schema<PopupWindow>& s);

    /// The description a size smaller, leaving room for the eat button drawn in its gap.
    static constexpr float smallDescription = 5.0f / 6.0f;
    /// World units the picture's longer side fills.
    static constexpr float iconSize = 2.1f;

    /// What the popup shows beside its texts: an ability's icon, a power-up's, or the multipack's three pictures
    /// in place of the icon.
    enum class Look { ability, powerup, multipack };

    /// Opens the popup for one row of the abilities list and locks the cave behind it. `eatButton` shows the
    /// eat button in the description's gap.
    void open(Component& row, SpriteRef icon, std::string title, std::string description, Look look,
              bool eatButton = false);

    SpriteRef iconSprite;
    std::string titleText;
    std::string descriptionText;

private:
    void onCreate() override;
    void onEnable() override;
    void removeMultipack();
    void showMultipack();

    float descriptionSize_ = 0.0f;
};

}  // namespace zarn
