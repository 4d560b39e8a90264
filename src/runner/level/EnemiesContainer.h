#pragma once

#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Codec.h"
#include "platform/scene/Component.h"
#include "platform/scene/Schema.h"

namespace zarn {

/// A placed object of a pattern that releases a group of enemies around itself each time it is laid: one more than
/// the player's fearless-killer ability level, 0.05 s apart, each within 5 units of it along x, under "EnemiesRoot".
class EnemiesContainer final : public Component {
public:
    static constexpr float spread = 5.0f;     ///< Largest distance of an enemy from the container along x.
    static constexpr float interval = 0.05f;  ///< Seconds between two enemies.

    TemplateRef enemy;
    int noEnemies = 0;  ///< How many are released this time.
    Ref<Object> root;
    int lastMin = 0, lastMax = 0;
    Ref<SpriteRenderer> tempRef;

    static void describe(Schema<EnemiesContainer>& s);

    Routine rebuild();
    /// Releases one enemy; the value has no effect.
    void SpawnEnemy(int value);
    /// Authoring helpers: a plain copy of the enemy near the origin, and a shift towards the back by order.
    void SpawnEnemyEditor(int value);
    static void SetOrderInLayer(Object& obj, int newOrder);

private:
    void onEnable() override;
};

}  // namespace zarn
