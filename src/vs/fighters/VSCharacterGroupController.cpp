/*
 * Makes several fighters behave as one: speed changes and pauses go to every member, a blow goes
 * to one member drawn at random, and a death is spread over time. Members are looked up from
 * enemyArray again on each call, so removed ones drop out by themselves. onStart has to come
 * first, since it gives the members their way back to this group and finds the controller.
 * PrepareToFight then sets them moving, and after Death each finished member comes back through
 * MemberDeathEnd, which ends the fight.
 */
#include "vs/fighters/VSCharacterGroupController.h"

#include <algorithm>

#include "core/CoreServices.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Schema.h"
#include "platform/scene/World.h"
#include "platform/system/SystemServices.h"
#include "vs/fighters/BloodController.h"
#include "vs/fighters/VSCharacterController.h"

namespace zarn {

void VSCharacterGroupController::describe(Schema<VSCharacterGroupController>& s) {
    s.field("isHero", &VSCharacterGroupController::isHero)
        .field("score", &VSCharacterGroupController::score)
        .field("enemyArray", &VSCharacterGroupController::enemyArray)
        .method("PrepareToFight", &VSCharacterGroupController::PrepareToFight)
        .method("PauseAnimationSpeed", &VSCharacterGroupController::PauseAnimationSpeed)
        .method("Attack", &VSCharacterGroupController::Attack)
        .method("Death", &VSCharacterGroupController::Death)
        .method("SetAnimationSpeed", &VSCharacterGroupController::SetAnimationSpeed);
}

// Leaves out empty slots and objects without a VSCharacterController, so an index into this result
// can be lower than the same fighter's index in enemyArray.
std::vector<VSCharacterController*> VSCharacterGroupController::members() const {
    std::vector<VSCharacterController*> out;
    for (const auto& member : enemyArray)
        if (Object* o = member.tryGet())
            if (auto* fighter = o->get<VSCharacterController>()) out.push_back(fighter);
    return out;
}

void VSCharacterGroupController::onStart() {
    if (World::exists()) {
        if (Object* camera = world().findWithTag("MainCamera")) controller = VSControllerLink::on(*camera);
        if (Object* blood = world().find("BloodController")) bloodController = blood->get<BloodController>();
    }
    for (VSCharacterController* member : members()) {
        member->group = this;
        member->SetAnimationSpeed(0.0f);
    }
    // Later members are drawn in front: everything below member k sorts 20 k higher (the member's own object,
    // where its controller and animator sit, keeps its order).
    for (size_t k = 1; k < enemyArray.size(); ++k) {
        // k counts array slots, not live members, so an empty slot leaves a gap: slot 2 still adds
        // 40 and takes an order of 3 to 43.
        Object* member = enemyArray[k].tryGet();
        if (!member) continue;
        std::vector<SpriteRenderer*> sprites;
        for (auto& child : member->children()) child->getAllInChildren(sprites, true);
        for (SpriteRenderer* sprite : sprites) sprite->order += 20 * static_cast<int>(k);
    }
}

// PrepareToFight passes the member's index as the delay: member 0 waits one frame, member 1 one
// second, member 2 two. The reference is resolved after the wait because the member may be gone by
// then.
Routine VSCharacterGroupController::idleAfter(Ref<VSCharacterController> member, float delay) {
    if (delay > 0.0f)
        co_await seconds(delay);
    else
        co_await nextFrame();
    if (VSCharacterController* m = member.tryGet()) m->PlayIdle();
}

Routine VSCharacterGroupController::deathAfter(Ref<VSCharacterController> member, float delay) {
    co_await seconds(delay);
    if (VSCharacterController* m = member.tryGet()) m->Death();
}

void VSCharacterGroupController::PrepareToFight() {
    const auto all = members();
    for (size_t i = 0; i < all.size(); ++i) {
        start(idleAfter(Ref<VSCharacterController>(all[i]), static_cast<float>(i)));
        all[i]->SetAnimationSpeed(1.0f);
    }
}

void VSCharacterGroupController::PauseAnimationSpeed(bool value) {
    for (VSCharacterController* member : members()) member->PauseAnimationSpeed(value);
}

void VSCharacterGroupController::SetAnimationSpeed(float speed) {
    for (VSCharacterController* member : members()) member->SetAnimationSpeed(speed);
}

void VSCharacterGroupController::Attack(bool isCriticHit, bool _isFirstRoundAttack) {
    isFirstRoundAttack = _isFirstRoundAttack;
    const auto all = members();
    // The draw below needs at least one member to index.
    if (all.empty()) return;
    const int pick = CoreServices::current().system.gameRandom.range(0, static_cast<int>(all.size()));
    all[static_cast<size_t>(pick)]->Attack(isCriticHit, _isFirstRoundAttack);
}

void VSCharacterGroupController::Death() {
    auto& random = CoreServices::current().system.gameRandom;
    for (VSCharacterController* member : members())
        start(deathAfter(Ref<VSCharacterController>(member), random.range(0.0f, 1.5f)));
}

// Compares the recorded deaths with the members still there, so a destroyed member cannot hold up
// the end: of three with one removed, two reports are enough.
void VSCharacterGroupController::MemberDeathEnd(VSCharacterController& member) {
    Ref<VSCharacterController> ref(member);
    if (std::find(dead_.begin(), dead_.end(), ref) == dead_.end()) dead_.push_back(ref);
    if (deathReported_) return;
    // One end of the fight for the whole group: when every member still there has finished dying.
    for (VSCharacterController* m : members())
        if (std::find(dead_.begin(), dead_.end(), Ref<VSCharacterController>(m)) == dead_.end()) return;
    // Set before the call, so a report arriving during it returns early.
    deathReported_ = true;
    // The argument is true for an enemy group and false for a hero's.
    controller.call("ShowEndScreen", CallArgs(!isHero));
}

}  // namespace zarn
