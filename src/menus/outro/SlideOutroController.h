#pragma once

#include "platform/scene/Codec.h"
#include "platform/scene/Component.h"

namespace zarn {

class OutroGameController;

/// One picture of the outro's slide show, a child of the main camera; the director shows one at a time. The
/// slide's own clip plays when the slide is shown and ends with the event AnimatorSlideEnd.
class SlideOutroController final : public Component {
public:
    static void describe(Schema<SlideOutroController>& s);

    /// Animation event: this slide is over (OutroGameController::SlideEnd).
    void AnimatorSlideEnd();

    Ref<OutroGameController> controller;  ///< The scene's director, found when the slide starts.

private:
    void onStart() override;
};

}  // namespace zarn
