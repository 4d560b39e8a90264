#pragma once

#include "platform/scene/Component.h"

namespace zarn {

class AnimationIntroController;

/// One picture of the intro's slide show. Its clip says when the picture is over and when the music starts.
class SlideIntroController final : public Component {
public:
    static void describe(Schema<SlideIntroController>& s);

    Ref<AnimationIntroController> animationController;  ///< The show, found when the slide starts.

    /// Animation event: the picture is over; the show fades to the next one.
    void AnimatorSlideEnd();
    /// Animation event: the intro's music starts.
    void AnimatorPlayIntroMusic();

private:
    void onStart() override;
    AnimationIntroController& show();
};

}  // namespace zarn
