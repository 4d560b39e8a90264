#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Schema.h"

namespace zarn {

class SpriteRenderer;
class TextRenderer;

/// The floating label of an eaten creature ("+20" and a piece of meat): each time it is enabled it fades out in
/// steps of 0.06 every 0.1 s (1.7 s in all) and goes back to the pool a second after it has faded. Pooled.
class EatEnemyScript final : public Component {
public:
    Ref<TextRenderer> text;          ///< The first text among the object's children.
    Ref<SpriteRenderer> meatSprite;  ///< The first sprite among them.
    float alpha = 1;                 ///< The current opacity.

    static void describe(Schema<EatEnemyScript>& s);

    Routine Fade();

private:
    void onEnable() override;
};

}  // namespace zarn
