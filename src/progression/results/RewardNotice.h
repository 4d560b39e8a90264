#pragma once

#include <optional>
#include <vector>

#include "platform/render/Color.h"
#include "platform/scene/Component.h"

namespace zarn {

class SpriteRenderer;
class TextRenderer;

/// What the reward notices share: they pop up with a fanfare, hold for 1 s and fade out over 1 s of game time
/// (so a notice stays on screen while the game is paused). The notice ends as its kind says (finish()).
class RewardNotice : public Component {
public:
    /// Current opacity, 1 while held, falling to 0.
    float alpha = 0.0f;

protected:
    /// Takes every sprite and text under `root`, makes them opaque (sprites white, texts their own colour, or
    /// `textColour` when given), plays the fanfare, holds, fades, then calls finish().
    Routine play(Object& root, std::optional<Color> textColour = std::nullopt);
    virtual void finish() = 0;

private:
    void applyAlpha();

    std::vector<Ref<SpriteRenderer>> sprites_;
    std::vector<Ref<TextRenderer>> texts_;
};

}  // namespace zarn
