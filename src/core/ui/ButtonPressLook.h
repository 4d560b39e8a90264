#pragma once

#include <glm/vec3.hpp>

#include "platform/scene/Component.h"
#include "platform/scene/Schema.h"

namespace zarn {

class Collider;

/// How a sprite button gives under the finger, beside the button that clicks: pressed, it squashes at once and
/// its glyph or caption sinks a little; released, it springs back with a small overshoot over a tenth of a
/// second of real time, so it moves in a paused game too. It follows the same press as the buttons do.
class ButtonPressLook final : public Component {
public:
    static constexpr float glyphDrop = 0.07f;      ///< World units the glyph sinks while pressed.
    static constexpr float springSeconds = 0.12f;  ///< Real seconds of the spring back.

    static void describe(Schema<ButtonPressLook>& s);

    bool pressed() const { return pressed_; }

    Ref<Object> glyph;                    ///< The glyph or caption that sinks; none: nothing sinks.
    glm::vec3 squash{1.06f, 0.9f, 1.0f};  ///< Scale while pressed, times the rest scale.
    float overshoot = 1.04f;              ///< Peak of the spring back, times the rest scale.

private:
    void onCreate() override;
    void onFrame() override;
    void onDisable() override;
    void press();
    void release();
    Routine springBack();
    Collider* hitArea();

    bool pressed_ = false;
    glm::vec3 restScale_{1.0f};
    glm::vec3 glyphRest_{0.0f};
    Ref<Collider> hitArea_;
};

}  // namespace zarn
