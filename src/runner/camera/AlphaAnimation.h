#pragma once

#include "platform/scene/Component.h"

namespace zarn {

class SpriteRenderer;

/// A sprite that blinks while a camera sees it: it fades out over 1 s and back in over 1 s, in steps of 0.1 every
/// 0.1 s of game time, drawn white with that alpha.
class AlphaAnimation final : public Component {
public:
    static void describe(Schema<AlphaAnimation>&) {}

    Ref<SpriteRenderer> sprite;
    float alpha = 1.0f;
    float target = 1.0f;  ///< 0 or 1.

private:
    void onCreate() override;
    void onLateFrame() override;
    void onDisable() override;
    Routine blink();

    bool visible_ = false;
};

}  // namespace zarn
