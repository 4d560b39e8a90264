#include "menus/decor/PopUpEffects.h"

#include <vector>

#include "core/state/GameManagerScript.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/World.h"

namespace zarn {

void PopUpEffects::describe(Schema<PopUpEffects>& s) {
    s.field("speed", &PopUpEffects::speed).field("shaked", &PopUpEffects::shaked);
}

void PopUpEffects::onEnable() {
    Object* poof = object().child("ExitPoof");
    poofEffect = poof ? poof->get<ParticleSystem>() : nullptr;
    // The puff and every emitter below it (its chips) set off together.
    if (poof) {
        std::vector<ParticleSystem*> emitters;
        poof->getAllInChildren(emitters);
        for (ParticleSystem* emitter : emitters) emitter->play();
    }
    if (GameManagerScript* manager = GameManagerScript::Instance())
        manager->PlayPauseSoundEffect(SoundNames::StoneTableStrike);
}

void PopUpEffects::onDisable() {
    if (GameManagerScript* manager = GameManagerScript::Instance()) manager->StopPauseSoundEffect();
}

void PopUpEffects::onFrame() {
    // The real frame time, which the world keeps whether or not the scene has an IndependentTime.
    if (ParticleSystem* puff = poofEffect.tryGet()) puff->simulate(World::current().time().unscaledDelta, true);
}

}  // namespace zarn
