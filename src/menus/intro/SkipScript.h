#pragma once

#include "core/scenes/ScreenFaderController.h"
#include "platform/scene/Component.h"

namespace zarn {

/// The intro's skip button: a press on its collider, or Escape, leaves the intro at once, the first time only. The
/// show's own end marks it clicked too, so that a press after the show has ended does nothing.
class SkipScript final : public Component {
public:
    static void describe(Schema<SkipScript>& s);

    Ref<ScreenFaderController> screenFader;  ///< The scene's fader, found when the button starts or is pressed.
    bool clicked = false;                    ///< The scene change has begun.

private:
    void onStart() override;
    void onPointerDown() override;
    void onFrame() override;
    void skip();
};

}  // namespace zarn
