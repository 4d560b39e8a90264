/*
 * Gives a pooled pickup a freshly drawn bonus kind each time it is enabled and hands that kind to
 * the run when eaten. A shared flag records that a heart was drawn; it narrows both this draw and
 * the total that BoneCollectScript uses as its chance of laying a bonus.
 */
#include "runner/pickups/BonusCollectScript.h"

#include <spdlog/spdlog.h>

#include "core/CoreServices.h"
#include "core/state/Constants.h"
#include "platform/physics/Collider.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/system/Random.h"
#include "platform/system/SystemServices.h"
#include "runner/pickups/ScaleToZero.h"
#include "runner/run/RunnerGameController.h"

namespace zarn {

void BonusCollectScript::describe(Schema<BonusCollectScript>& s) {
    s.field("probabilites", &BonusCollectScript::probabilites)
        .field("currentBonus", &BonusCollectScript::currentBonus)
        .field("sprites", &BonusCollectScript::sprites);
    s.method("Eat", &BonusCollectScript::Eat).method("RandomBonus", &BonusCollectScript::RandomBonus);
}

// Serves as a chance for BoneCollectScript and as the upper end of the draw in RandomBonus, so
// these constants and the probabilites list must agree.
float BonusCollectScript::GetProbabilitiesSum() {
    const float withoutHeart = Constants::magnetProbability + Constants::scoreBoosterProbability +
                               Constants::fearlessKillerProbability + Constants::unbeatableSprinterProbability;
    return HeartSpawned ? withoutHeart : withoutHeart + Constants::lifePointProbability;
}

void BonusCollectScript::onCreate() {
    initScale = transform().localScale();
    systemParticles = object().getInChildren<ParticleSystem>(true);
    spriteRendrer = object().get<SpriteRenderer>();
    runnerGameController = RunnerGameController::find();
}

Collider* BonusCollectScript::Collider2D() {
    if (!newCollider2D) {
        newCollider2D = object().get<Collider>();
        if (!newCollider2D) newCollider2D = object().getInChildren<Collider>(true);
    }
    return newCollider2D.tryGet();
}

void BonusCollectScript::onEnable() {
    transform().setLocalScale(initScale);
    if (Collider* c = Collider2D()) c->setEnabled(true);
    RandomBonus();
}

void BonusCollectScript::RandomBonus() {
    const float r = CoreServices::current().system.gameRandom.range(0.0f, GetProbabilitiesSum());
    float sum = 0.0f;
    // Once a heart was drawn the draw ends where the heart's share begins, its very end included.
    const int kinds = std::min<int>(HeartSpawned ? bonusKinds - 1 : bonusKinds, static_cast<int>(probabilites.size()));
    // Walks the running sum until it passes r. With shares 0.01 and 0.02, r = 0.015 fails against
    // 0.01 and passes against 0.03, giving kind 1. The index is cast to Bonuses, so the list must
    // keep that enum's order, with the heart last because the shortened loop drops the last entry.
    for (int i = 0; i < kinds; ++i) {
        sum += probabilites[static_cast<size_t>(i)];
        if (!(r < sum)) continue;
        currentBonus = static_cast<Bonuses>(i);
        if (SpriteRenderer* renderer = spriteRendrer.tryGet(); renderer && static_cast<size_t>(i) < sprites.size())
            renderer->sprite = sprites[static_cast<size_t>(i)];
        // Set when the heart is drawn, not when it is eaten, so a heart the hero misses counts as
        // well.
        if (currentBonus == Bonuses::LifePoint) HeartSpawned = true;
        return;
    }
}

void BonusCollectScript::Eat() {
    // Switched off before the shrinking starts, since the object stays in the scene while it
    // shrinks.
    if (Collider* c = Collider2D()) c->setEnabled(false);
    if (ParticleSystem* particles = systemParticles.tryGet()) particles->stop();
    start("ScaleToZero", ScaleToZero(object().self()));
    // The run found at creation may be missing or gone by now, so it is looked up again before the
    // bonus is granted.
    if (!runnerGameController) runnerGameController = RunnerGameController::find();
    if (RunnerGameController* run = runnerGameController.tryGet())
        run->EatBonus(currentBonus);
    else
        spdlog::warn("bonus {} eaten with no run to grant it", static_cast<int>(currentBonus));
}

}  // namespace zarn
