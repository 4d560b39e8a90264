#include "menus/intro/SlideIntroController.h"

#include "menus/intro/AnimationIntroController.h"
#include "platform/scene/Schema.h"
#include "platform/scene/World.h"

namespace zarn {

void SlideIntroController::describe(Schema<SlideIntroController>& s) {
    s.method("AnimatorSlideEnd", &SlideIntroController::AnimatorSlideEnd)
        .method("AnimatorPlayIntroMusic", &SlideIntroController::AnimatorPlayIntroMusic);
}

void SlideIntroController::onStart() { animationController = World::current().findOfType<AnimationIntroController>(); }

AnimationIntroController& SlideIntroController::show() {
    // An event may come in the frame the slide is shown, before it has started.
    if (!animationController.alive()) onStart();
    return *animationController;
}

void SlideIntroController::AnimatorSlideEnd() { show().SlideEnd(); }

void SlideIntroController::AnimatorPlayIntroMusic() { show().AnimatorPlayMusic(); }

}  // namespace zarn
