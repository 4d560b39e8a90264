/*
 * Turns one trigger contact into a timed chase that ends in a hit on the hero. The contact shows
 * the swarm, stores the object to follow, starts the routine and switches the trigger off, so no
 * second chase can start beside the first. Enabling the nest undoes all of this for its next life.
 */
#include "runner/enemies/Wasps.h"

#include "core/ui/Easing.h"
#include "platform/physics/CircleCollider.h"
#include "platform/scene/World.h"
#include "runner/hero/CharacterBehaviourScript.h"

namespace zarn {

void Wasps::describe(Schema<Wasps>&) {}

void Wasps::onCreate() {
    transform_ = object().self();
    if (!object().children().empty()) waspParticles = object().children().front()->self();
    initPosition = transform().localPosition();
    circleCollider2D = object().get<CircleCollider>();
}

void Wasps::onEnable() {
    // The chase moves the nest itself, so a reused one would otherwise begin where its last chase
    // ended.
    transform().setLocalPosition(initPosition);
    if (Object* swarm = waspParticles.tryGet()) swarm->setActive(false);
    if (CircleCollider* trigger = circleCollider2D.tryGet()) trigger->setEnabled(true);
}

void Wasps::onTriggerEnter(Collider& other) {
    if (Object* swarm = waspParticles.tryGet()) swarm->setActive(true);
    targetTransform = other.object().self();
    start("ChaseZarn", ChaseZarn());
    if (CircleCollider* trigger = circleCollider2D.tryGet()) trigger->setEnabled(false);
}

Routine Wasps::ChaseZarn() {
    elapsedTime = 0;
    co_await seconds(0.2f);
    while (true) {
        elapsedTime += World::current().time().delta;
        if (elapsedTime >= 0.75f) {
            // Time alone decides the hit: neither the distance nor what is being followed is
            // checked.
            if (CharacterBehaviourScript* hero = CharacterBehaviourScript::Instance()) hero->WaspHit();
            co_return;
        }
        co_await nextFrame();
        const float dt = World::current().time().delta;
        if (Object* target = targetTransform.tryGet())
            transform().setPosition(
                smoothDamp(position(), target->transform().position() + glm::vec3(0.35f, 0, 0), velocity, dt, dt));
    }
}

}  // namespace zarn
