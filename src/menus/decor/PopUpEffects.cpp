#include "menus/decor/PopUpEffects.h"

#include "core/input/IndependentTime.h"
#include "core/state/GameManagerScript.h"
#include "platform/render/ParticleSystem.h"

namespace zarn {

void PopUpEffects::describe(Schema<PopUpEffects>& s) {
    s.field("speed", &PopUpEffects::speed).field("shaked", &PopUpEffects::shaked);
}

void PopUpEffects::onEnable() {
    Object* poof = object().child("ExitPoof");
    poofEffect = poof ? poof->get<ParticleSystem>() : nullptr;
    if (ParticleSystem* puff = poofEffect.tryGet()) puff->play();
    if (GameManagerScript* manager = GameManagerScript::Instance())
        manager->PlayPauseSoundEffect(SoundNames::StoneTableStrike);
}

void PopUpEffects::onDisable() {
    if (GameManagerScript* manager = GameManagerScript::Instance()) manager->StopPauseSoundEffect();
}

void PopUpEffects::onFrame() {
    if (ParticleSystem* puff = poofEffect.tryGet()) puff->simulate(IndependentTime::deltaTime, true);
}

}  // namespace zarn
