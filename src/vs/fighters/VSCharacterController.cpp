/*
 * Turns the battle controller's orders into animator triggers, and the clips' events back into
 * calls on that controller, so the clips set the pace of the fight. An attack or a death raises a
 * pending flag and fires its trigger; the matching end event lowers the flag and reports. An end
 * event with no order before it is therefore ignored. In between, the impact event splashes blood
 * and makes opponents reel, and it reads the same flags to leave out those busy striking or
 * falling.
 */
#include "vs/fighters/VSCharacterController.h"

#include <stdexcept>

#include "core/CoreServices.h"
#include "core/sound/SoundEffect.h"
#include "core/state/GameManagerScript.h"
#include "platform/animation/Animator.h"
#include "platform/scene/Schema.h"
#include "platform/scene/World.h"
#include "platform/system/SystemServices.h"
#include "vs/fighters/BloodController.h"
#include "vs/fighters/VSCharacterGroupController.h"

namespace zarn {

void VSCharacterController::describe(Schema<VSCharacterController>& s) {
    s.field("isHero", &VSCharacterController::isHero)
        .field("score", &VSCharacterController::score)
        .method("PrepareToFight", &VSCharacterController::PrepareToFight)
        .method("PauseAnimationSpeed", &VSCharacterController::PauseAnimationSpeed)
        .method("Attack", &VSCharacterController::Attack)
        .method("Death", &VSCharacterController::Death)
        .method("SetAnimationSpeed", &VSCharacterController::SetAnimationSpeed)
        .method("VSPowerAttack", &VSCharacterController::VSPowerAttack)
        .method("SetIsFirstRoundAttack", &VSCharacterController::SetIsFirstRoundAttack)
        .method("AnimatorAttackEnd", &VSCharacterController::AnimatorAttackEnd)
        .method("AnimatorDeathEnd", &VSCharacterController::AnimatorDeathEnd)
        .method("AnimatorShowBlood", &VSCharacterController::AnimatorShowBlood)
        .method("AnimatorPlayJawSnapSound", &VSCharacterController::AnimatorPlayJawSnapSound)
        .method("AnimatorPlayRoarSound", &VSCharacterController::AnimatorPlayRoarSound)
        .method("AnimatorPlayDeadSound", &VSCharacterController::AnimatorPlayDeadSound);
}

void VSCharacterController::onStart() {
    anim = &animator();
    controller = VSControllerLink::find();
    // Frozen through the entrance, until PrepareToFight.
    anim->speed = 0.0f;
    if (World::exists()) bloodController = world().findOfType<BloodController>();
    // A group may have entered itself already; only otherwise are the parents searched. The result
    // decides whom AnimatorDeathEnd tells.
    if (!group) group = object().getInParent<VSCharacterGroupController>();
}

// Searches on demand, so an order that arrives before onStart still finds its animator.
Animator& VSCharacterController::animator() {
    if (Animator* a = anim.tryGet()) return *a;
    if (Animator* a = object().get<Animator>()) {
        anim = a;
        return *a;
    }
    throw std::runtime_error("fighter " + object().path() + " has no Animator on its own object");
}

// Has to come after onStart, which would set the speed back to 0.
void VSCharacterController::PrepareToFight() {
    PlayIdle();
    animator().speed = 1.0f;
}

void VSCharacterController::PlayIdle() { animator().play("Idle"); }

void VSCharacterController::PauseAnimationSpeed(bool value) { animator().speed = value ? 0.0f : 1.0f; }

void VSCharacterController::SetAnimationSpeed(float speed) { animator().speed = speed; }

void VSCharacterController::Attack(bool, bool _isFirstRoundAttack) {
    // The end event carries no arguments, so what it must report is stored here until the clip
    // gets there.
    isFirstRoundAttack = _isFirstRoundAttack;
    blowPending_ = true;
    animator().setTrigger("Attack1");
}

void VSCharacterController::VSPowerAttack() {
    // isFirstRoundAttack can keep its old value, because AnimatorAttackEnd tests this flag before
    // it.
    isVSPowerActive = true;
    blowPending_ = true;
    animator().setTrigger("Attack1");
    ShowSuperBlow();
}

// "SuperAttack" is a bool, not a trigger: it stays set through the clip until AnimatorAttackEnd
// lowers it, so that the next blow is an ordinary one. For an enemy the call does nothing.
void VSCharacterController::ShowSuperBlow() {
    if (isHero) animator().setBool("SuperAttack", true);
}

void VSCharacterController::Death() {
    deathPending_ = true;
    animator().setTrigger("Death");
}

void VSCharacterController::AnimatorAttackEnd() {
    // One report per blow asked for: a clip that passes its end twice (a cross-fade back to "Idle" that still
    // plays it, a looping attack) must not move the fight on by two steps.
    if (!blowPending_) return;
    // Lowered before the controller is called: if that call asks for a new blow at once, the flag
    // it raises must not be wiped afterwards, or the end of that blow would go unreported.
    blowPending_ = false;
    if (isHero) animator().setBool("SuperAttack", false);
    // The VS power outranks the round. Otherwise a hero's blow asked for as first of its round
    // calls SecondAttack with true, an enemy's with false, and a blow that was not the first calls
    // NextRound.
    if (isVSPowerActive)
        controller.call("VSPowerAttack");
    else if (isFirstRoundAttack)
        controller.call("SecondAttack", CallArgs(isHero));
    else
        controller.call("NextRound");
}

void VSCharacterController::AnimatorDeathEnd() {
    if (!deathPending_) return;
    deathPending_ = false;
    // A group member reports to its group, which waits for the others. A lone fighter ends the
    // fight itself, passing true when an enemy died and false when the hero did.
    if (VSCharacterGroupController* g = group.tryGet())
        g->MemberDeathEnd(*this);
    else
        controller.call("ShowEndScreen", CallArgs(!isHero));
}

void VSCharacterController::AnimatorShowBlood() {
    // A missed blow plays the same clip, so its impact event still arrives; leaving here spares
    // the opponents both the blood and the reeling.
    if (controller.isMissHit()) return;
    if (BloodController* blood = bloodController.tryGet()) blood->showRandomBlood();
    recoilOpponents();
}

void VSCharacterController::recoilOpponents() {
    if (!World::exists()) return;
    for (VSCharacterController* other : world().findAllOfType<VSCharacterController>()) {
        // Comparing sides leaves out this fighter and its own pack. An opponent whose death is
        // pending is skipped, so that "Hit" does not disturb its fall.
        if (other->isHero == isHero || other->deathPending_) continue;
        // A fighter in the middle of its own blow finishes it: its attack clip carries the round's events.
        if (other->blowPending_) continue;
        other->animator().setTrigger("Hit");
    }
}

void VSCharacterController::AnimatorPlayJawSnapSound() { playHeroSound(SoundNames::JawSnap); }

void VSCharacterController::AnimatorPlayRoarSound() {
    GameManagerScript* manager = GameManagerScript::Instance();
    if (!manager) return;
    if (isHero) {
        // The hero in state 1 has a roar of its own, and the other states share one.
        manager->PlayVekkSound(manager->currentHeroState == 1 ? SoundNames::VekkS1Roar_1 : SoundNames::VekkRoar_3);
        return;
    }
    const int enemy = GameManagerScript::CURRENT_VS_ENEMY;
    if (enemy == 4 || enemy == 5) {
        // The draw is 0 or 1, which picks one of the two roars.
        const bool first = CoreServices::current().system.gameRandom.range(0, 2) == 0;
        manager->PlayEnemySound(first ? SoundNames::VSBigVekk_1 : SoundNames::VSBigVekk_2);
    }
}

void VSCharacterController::AnimatorPlayDeadSound() {
    GameManagerScript* manager = GameManagerScript::Instance();
    if (!manager || !isHero) return;
    // State 1 has no separate death sound here: it reuses the roar from AnimatorPlayRoarSound.
    manager->PlayVekkSound(manager->currentHeroState == 1 ? SoundNames::VekkS1Roar_1 : SoundNames::vsVekkDead);
}

}  // namespace zarn
