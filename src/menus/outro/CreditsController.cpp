/*
 * Scrolls the credits by raising the margin of the text's anchor each frame, then tells the
 * OutroGameController on the main camera that they are over. onCreate finds the anchor, onEnable
 * puts it at the start and onStart measures the way to go, which onFrame needs to know when to
 * stop. Without the anchor nothing scrolls.
 */
#include "menus/outro/CreditsController.h"

#include "core/ui/ScreenRelativePosition.h"
#include "menus/outro/OutroGameController.h"
#include "platform/render/Camera.h"
#include "platform/scene/World.h"

namespace zarn {

void CreditsController::describe(Schema<CreditsController>& s) {
    s.field("outMargin", &CreditsController::outMargin)
        .field("scrollSpeed", &CreditsController::scrollSpeed)
        .field("scrolling", &CreditsController::scrolling);
    s.method("EndCredits", &CreditsController::EndCredits);
}

void CreditsController::onCreate() {
    if (Object* text = object().child("AboutText")) aboutPosition = text->get<ScreenRelativePosition>();
}

void CreditsController::onEnable() {
    if (aboutPosition) aboutPosition->horizontalMargin = outMargin;
}

void CreditsController::onStart() {
    if (!aboutPosition) return;
    aboutPosition->enabledWhilePlaying = true;
    float textHeight = 0.0f;
    if (auto* text = aboutPosition->object().get<Drawable>()) {
        textHeight = text->bounds().size().y;
    }
    const Camera* camera = Camera::main();
    // The camera's size is half the view's height, hence the factor 2. A text 20 high at size 5
    // gives 30.
    aboutSize = textHeight + 2.0f * (camera ? camera->size : 0.0f);
    aboutPosition->horizontalMargin = outMargin;
}

void CreditsController::onFrame() {
    if (!scrolling || !aboutPosition) return;
    aboutPosition->horizontalMargin += scrollSpeed * world().time().delta;
    if (aboutPosition->horizontalMargin > outMargin + aboutSize + 5.0f) {
        // Cleared first, so that the end is reported once and not on every later frame.
        scrolling = false;
        EndCredits();
    }
}

void CreditsController::EndCredits() {
    if (Camera* camera = Camera::main())
        if (auto* outro = camera->object().get<OutroGameController>()) outro->EndCredits();
}

}  // namespace zarn
