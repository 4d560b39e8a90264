#pragma once

#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"
#include "platform/scene/Schema.h"

namespace zarn {

/// One medal of an achievement row: an earned one keeps its own picture, one not earned shows `emptybone`
/// instead. It takes its look when it starts, and again whenever the row redraws it.
class BoneMedal final : public Component {
public:
    static void describe(Schema<BoneMedal>& s);

    /// Shows the earned picture or the empty bone, by `scored`.
    void showScored();

    bool scored = false;
    SpriteRef emptybone;

private:
    void onCreate() override;
    void onStart() override { showScored(); }

    SpriteRef earned_;  ///< the picture it was made with
};

}  // namespace zarn
