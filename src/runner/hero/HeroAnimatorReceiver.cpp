/*
 * Offers methods that can be called by name and passes them on to the hero's motor, except for the
 * landing sound, which it plays itself. The motor is looked up once, at creation, and every
 * forwarded call first checks that it is still there, doing nothing if it is not.
 */
#include "runner/hero/HeroAnimatorReceiver.h"

#include "core/sound/SoundEffect.h"
#include "platform/scene/World.h"
#include "runner/hero/PlatformerCharacter2D.h"

namespace zarn {

void HeroAnimatorReceiver::describe(Schema<HeroAnimatorReceiver>& s) {
    s.method("AnimatorStepSound", &HeroAnimatorReceiver::AnimatorStepSound)
        .method("AnimatorStepSwampSound", &HeroAnimatorReceiver::AnimatorStepSwampSound)
        .method("AnimatorRoarSound", &HeroAnimatorReceiver::AnimatorRoarSound)
        .method("setIsAttack", &HeroAnimatorReceiver::setIsAttack)
        .method("landEffect", &HeroAnimatorReceiver::landEffect);
}

void HeroAnimatorReceiver::onCreate() {
    // The body is made under its motor, whose own creation is still under way: look up first.
    PlatformerCharacter2D* motor = object().getInParent<PlatformerCharacter2D>();
    // The world search serves a body with no motor above it; if that finds none either, controller
    // stays empty.
    controller = motor ? motor : World::current().findOfType<PlatformerCharacter2D>();
}

void HeroAnimatorReceiver::AnimatorStepSound() {
    if (auto* c = controller.tryGet()) c->AnimatorStepSound();
}

void HeroAnimatorReceiver::AnimatorStepSwampSound() {
    if (auto* c = controller.tryGet()) c->AnimatorStepSwampSound();
}

void HeroAnimatorReceiver::AnimatorRoarSound() {
    if (auto* c = controller.tryGet()) c->AnimatorRoarSound();
}

void HeroAnimatorReceiver::setIsAttack(int value) {
    if (auto* c = controller.tryGet()) c->setIsAttack(value);
}

// Needs no motor, so the sound plays even with an empty controller.
void HeroAnimatorReceiver::landEffect() { playHeroSound(SoundNames::VekkLand); }

}  // namespace zarn
