/*
 * Fits a tunnel to the hero's stage after it is enabled and passes trigger contacts on to the
 * hero's component, along with the tunnel's own collider. The hero reference is kept from one
 * enabling to the next and looked up again only when it is empty.
 */
#include "runner/enemies/BoneTunnelScript.h"

#include "core/state/GameManagerScript.h"
#include "platform/physics/Collider.h"
#include "runner/hero/CharacterBehaviourScript.h"

namespace zarn {

void BoneTunnelScript::describe(Schema<BoneTunnelScript>& s) {
    s.field("characterBehaviourScript", &BoneTunnelScript::characterBehaviourScript);
}

Collider* BoneTunnelScript::Collider2D() {
    if (!newCollider2D) newCollider2D = object().get<Collider>();
    return newCollider2D.tryGet();
}

void BoneTunnelScript::onEnable() {
    start("SetSize", SetSize());
    if (!characterBehaviourScript) characterBehaviourScript = CharacterBehaviourScript::Instance();
}

Routine BoneTunnelScript::SetSize() {
    co_await nextFrame();
    const GameManagerScript* manager = GameManagerScript::Instance();
    const int stage = manager ? manager->currentHeroState : 1;
    // The shift is added to the position found here: placed at y 1, the tunnel ends at 0.825 from
    // stage 2 on, else at 1.25.
    glm::vec3 at = transform().localPosition();
    // The depth scale stays 1: a flat one would leave the object's matrix without an inverse.
    if (stage >= 2) {
        transform().setLocalScale({0.75f, 0.75f, 1});
        at.y -= 0.175f;
    } else {
        transform().setLocalScale({0.9f, 0.9f, 1});
        at.y += 0.25f;
    }
    transform().setLocalPosition(at);
}

void BoneTunnelScript::onTriggerEnter(Collider& other) {
    if (other.object().compareTag("HeroHead")) return;
    Collider* own = Collider2D();
    CharacterBehaviourScript* hero = characterBehaviourScript.tryGet();
    if (own && hero) hero->BoneTunnelHit(*own);
}

}  // namespace zarn
