#pragma once

#include <vector>

#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"
#include "platform/scene/Schema.h"

namespace zarn {

class Collider;

/// The collection item of a level, inside the level's collection pattern: it shows the object that the current
/// level hides (one of nine, two levels each) and becomes the player's when touched.
class CollectionCollect final : public Component {
public:
    std::vector<SpriteRef> Sprites = std::vector<SpriteRef>(9);  ///< By collection object.
    int currentNumber = -1;  ///< The object this item stands for; -1 until it has found it.

    static void describe(Schema<CollectionCollect>& s);

    /// Whether `currentLevel` hides a collection object.
    static bool SpawnIsValid(int currentLevel);
    /// The collection object of a level, or -1.
    static int objectOfLevel(int level);

private:
    void onEnable() override;
    void onTriggerEnter(Collider& other) override;
};

}  // namespace zarn
