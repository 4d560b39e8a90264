#pragma once

#include <vector>

#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"
#include "platform/scene/Schema.h"

namespace zarn {

/// Gives a middle piece of a platform one of its looks at random, each time the pooled piece is taken out.
class RandomSprite final : public Component {
public:
    std::vector<SpriteRef> Sprites;  ///< The looks to draw from.
    int spriteVersion = 0;           ///< Index last drawn.

    static void describe(Schema<RandomSprite>& s);

    /// Draws a look; sets it on the object's own sprite renderer when it has one.
    void LoadRandomSprite();

private:
    void onEnable() override { LoadRandomSprite(); }
};

}  // namespace zarn
