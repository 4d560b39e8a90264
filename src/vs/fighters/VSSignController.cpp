/*
 * Swaps in the boss picture at start and sets off the effects of the sign's landing.
 */
#include "vs/fighters/VSSignController.h"

#include "core/state/GameManagerScript.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Schema.h"
#include "platform/scene/World.h"
#include "vs/fighters/VSControllerLink.h"

namespace zarn {

void VSSignController::describe(Schema<VSSignController>& s) {
    s.field("bossSign", &VSSignController::bossSign)
        .field("poof", &VSSignController::poof)
        .method("Shake", &VSSignController::Shake);
}

void VSSignController::onStart() {
    // With BOSS_VS at 0, or no bossSign set, the sign keeps the sprite it already has.
    if (GameManagerScript::BOSS_VS == 0 || !bossSign) return;
    if (auto* renderer = object().get<SpriteRenderer>()) renderer->sprite = bossSign;
}

void VSSignController::Shake() {
    if (ParticleSystem* p = poof.tryGet()) p->play();
    // The controller is looked up at each landing; without one the call does nothing and the
    // camera still gets its shake.
    VSControllerLink::find().call("PlayMusic");
    if (Object* camera = world().findWithTag("MainCamera")) camera->send("Shake", 0.05f, 0.3f, 0.1f);
}

}  // namespace zarn
