/*
 * Passes the end event of a slide's clip on to the director that onStart looked up; in a scene
 * without a director the event does nothing.
 */
#include "menus/outro/SlideOutroController.h"

#include "menus/outro/OutroGameController.h"
#include "platform/scene/World.h"

namespace zarn {

void SlideOutroController::describe(Schema<SlideOutroController>& s) {
    s.method("AnimatorSlideEnd", &SlideOutroController::AnimatorSlideEnd);
}

void SlideOutroController::onStart() { controller = world().findOfType<OutroGameController>(); }

void SlideOutroController::AnimatorSlideEnd() {
    if (controller) controller->SlideEnd();
}

}  // namespace zarn
