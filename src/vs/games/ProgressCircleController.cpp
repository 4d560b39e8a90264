/*
 * Fills a ring by sweeping its sprite on real time. StartProgress sets it going, each frame
 * advances lerpTime and redraws the sweep, and a full ring stops itself and ends the game's round.
 * StartProgress doesn't rewind, so a second run needs Reset first.
 */
#include "vs/games/ProgressCircleController.h"

#include <algorithm>

#include "core/input/IndependentTime.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/World.h"
#include "vs/games/GameQuickTap.h"

namespace zarn {

void ProgressCircleController::describe(Schema<ProgressCircleController>& s) {
    s.field("startValue", &ProgressCircleController::startValue).field("speed", &ProgressCircleController::speed);
    s.method("Reset", &ProgressCircleController::Reset)
        .method("StartProgress", &ProgressCircleController::StartProgress);
}

void ProgressCircleController::onStart() {
    renderer_ = object().get<SpriteRenderer>();
    if (renderer_) {
        renderer_->sortingLayer = SortingLayer("UI");
        renderer_->order = 5;
    }
    for (Object* o = object().parent(); o && !controller; o = o->parent()) controller = o->get<GameQuickTap>();
}

void ProgressCircleController::Reset() {
    isRun = false;
    // Only the look before loading depends on startValue; the first loading frame works the cut
    // out from lerpTime alone.
    currentValue = startValue;
    lerpTime = 0.0f;
    writeCutoff();
}

void ProgressCircleController::StartProgress() { isRun = true; }

void ProgressCircleController::onFrame() {
    // It loads on real time, but a paused battle (time scale 0) holds it like the other rings: it must not run
    // out into a miss behind the pause menu.
    if (!isRun || World::current().time().scale == 0.0f) return;
    lerpTime += IndependentTime::deltaTime * speed;
    // With speed 0.5, one second gives lerpTime 0.5 and half a ring; after two seconds the clamp
    // yields exactly 1, so the comparison with 0 below is exact.
    currentValue = 1.0f - std::clamp(lerpTime, 0.0f, 1.0f);
    writeCutoff();
    if (currentValue == 0.0f) {
        isRun = false;
        if (controller) controller->EndTime();
    }
}

void ProgressCircleController::writeCutoff() {
    // Reset may be called before onStart has looked up the renderer.
    if (!renderer_) renderer_ = object().get<SpriteRenderer>();
    if (renderer_) renderer_->radialFill = 1.0f - currentValue;
}

}  // namespace zarn
