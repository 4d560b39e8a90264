#pragma once

#include <glm/vec3.hpp>

#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"

namespace zarn {

class SpriteRenderer;

/// The pulse of an on-screen control picture while its touch zone is held: it grows by `scaleFactor` at the
/// first report and shrinks back 0.05 s (game clock) after the last one.
class ButtonRunnerTouchEffect final : public Component {
public:
    enum class TouchPhases { inactive = 0, started = 1, active = 2 };
    static void describe(Schema<ButtonRunnerTouchEffect>& s);

    static constexpr float holdSeconds = 0.05f;

    TouchPhases phase = TouchPhases::inactive;
    float timeTouched = 0.0f;  ///< Game-clock seconds of the last report.
    glm::vec3 initScale{1.0f};
    float scaleFactor = 1.05f;
    Ref<SpriteRenderer> spriteRenderer;
    SpriteRef offSprite;

    /// The picture's zone is touched this frame.
    void setTouched();

private:
    void onCreate() override;
    void onFrame() override;
};

}  // namespace zarn
