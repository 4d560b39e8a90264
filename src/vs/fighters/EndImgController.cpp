/*
 * Gives the landing of the end sign its weight by setting off dust, sound and camera shake from
 * one animation event.
 */
#include "vs/fighters/EndImgController.h"

#include "core/sound/SoundEffect.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/Schema.h"
#include "platform/scene/World.h"

namespace zarn::VSScene {

void EndImgController::describe(Schema<EndImgController>& s) {
    s.field("poof", &EndImgController::poof).method("Shake", &EndImgController::Shake);
}

void EndImgController::Shake() {
    // Without a particle system the sound and the shake still come.
    if (ParticleSystem* p = poof.tryGet()) p->play();
    playSoundEffect(SoundNames::Poof);
    if (Object* camera = world().findWithTag("MainCamera")) camera->send("Shake", 0.05f, 0.3f, 0.1f);
}

}  // namespace zarn::VSScene
