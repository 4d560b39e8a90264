/*
 * Runs a pooled pickup through its placement, its possible change into a bonus and its eating.
 * Enabling undoes what the last eating left behind and then draws; a won draw starts a routine
 * that puts the bonus in the piece's place and recycles the piece. All pieces share the time of
 * the last change, which spaces the bonuses out.
 */
#include "runner/pickups/BoneCollectScript.h"

#include "core/CoreServices.h"
#include "core/state/GameManagerScript.h"
#include "core/ui/ObjectPoolExtensions.h"
#include "platform/physics/Collider.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/World.h"
#include "platform/system/Random.h"
#include "platform/system/SystemServices.h"
#include "runner/pickups/BonusCollectScript.h"
#include "runner/pickups/ScaleToZero.h"
#include "runner/run/RunnerGameController.h"

namespace zarn {

void BoneCollectScript::describe(Schema<BoneCollectScript>& s) {
    s.field("bonusCollect", &BoneCollectScript::bonusCollect);
    s.method("EatAnim", &BoneCollectScript::EatAnim);
}

RunnerGameController* BoneCollectScript::runnerGameController() {
    if (!runnerGameController_) runnerGameController_ = RunnerGameController::find();
    return runnerGameController_.tryGet();
}

void BoneCollectScript::onCreate() {
    initScale = transform().localScale();
    systemParticles = object().getInChildren<ParticleSystem>(true);
}

Collider* BoneCollectScript::collider() const {
    Collider* own = object().get<Collider>();
    return own ? own : object().getInChildren<Collider>(true);
}

// A copy back from the pool may still be shrunk and have its collider off from EatAnim, so both
// are restored here.
void BoneCollectScript::onEnable() {
    transform().setLocalScale(initScale);
    if (Collider* c = collider()) c->setEnabled(true);
    if (drawBonus()) start("SpawnBonus", SpawnBonus());
}

bool BoneCollectScript::drawBonus() {
    if (!bonusCollect) return false;
    const float now = static_cast<float>(world().time().time);
    // The comparison is strict: after a change at 20 s, a piece laid at 30 s is refused and one at
    // 30.1 s may draw.
    if (!(now - lastBonusSpawnTime > bonusSpacing)) return false;
    if (RunnerGameController* run = runnerGameController(); run && run->specialPlatfrom) return false;
    GameManagerScript* manager = GameManagerScript::Instance();
    if (!manager || manager->heroGameState.currentState != HeroGameState::HeroStates::alive) return false;
    // The random number is taken last, so a piece refused above uses none up.
    const float r = CoreServices::current().system.gameRandom.range(0.0f, 1.0f);
    if (!(r < BonusCollectScript::GetProbabilitiesSum())) return false;
    // Claimed here and not in SpawnBonus, which waits a frame: a second piece enabled in between
    // already finds the spacing taken.
    lastBonusSpawnTime = now;
    return true;
}

Routine BoneCollectScript::SpawnBonus() {
    co_await nextFrame();
    // The bonus takes the piece's place in the same row; the piece itself is not eaten and counts nothing.
    Spawn(bonusCollect, object().parent(), transform().localPosition());
    Recycle(object().self());
}

void BoneCollectScript::EatAnim() {
    if (Collider* c = collider()) c->setEnabled(false);
    if (ParticleSystem* particles = systemParticles.tryGet()) particles->stop();
    start("ScaleToZero", ScaleToZero(object().self()));
}

}  // namespace zarn
