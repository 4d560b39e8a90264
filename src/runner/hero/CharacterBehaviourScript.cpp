/*
 * Turns the hero's contacts into effects, sounds, pushes and hits on the hero's game state, and
 * each frame handles the fall out of the world, the dust and the distance. Trigger entries pass
 * through the counts in inside_ before they are sorted by tag, and lastTrigger lets the hazards
 * tell a repeat from a new object. The body, dust and animator references are borrowed from the
 * motor, so UpdateHeroState has to run again when the motor changes them. Restart and resurrection
 * share one path, which also resets the distance origin and lastTrigger.
 */
#include "runner/hero/CharacterBehaviourScript.h"

#include <spdlog/spdlog.h>

#include "core/sound/SoundEffect.h"
#include "core/state/Constants.h"
#include "core/state/GameManagerScript.h"
#include "core/state/IRunListener.h"
#include "core/state/Model.h"
#include "core/ui/InsideUnitSphere.h"
#include "core/ui/ObjectPoolExtensions.h"
#include "platform/animation/Animator.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/World.h"
#include "platform/system/Random.h"
#include "runner/enemies/StoneScript.h"
#include "runner/hero/PlatformerCharacter2D.h"
#include "runner/pickups/BoneCollectScript.h"
#include "runner/pickups/BonusCollectScript.h"
#include "runner/run/RunnerGameController.h"

namespace zarn {

namespace {
constexpr float fallOutY = -10.0f;        // below this the hero has left the world
constexpr float swampHitInterval = 1.0f;  // seconds between two swamp or lava hits
constexpr float geiserPush = 400.0f;      // newtons, for one physics step
constexpr float kinematicSeconds = 0.2f;  // the body ignores physics this long after a restart
constexpr float dustMinSpeed = 0.5f;

// Draws points in the square from -1 to 1 and keeps the first one inside the circle. That covers
// the disc evenly, where a random angle and radius would crowd the centre; about 79 of 100 draws
// are kept, so the loop is short.
glm::vec2 insideUnitCircle(Random& random) {
    for (;;) {
        const glm::vec2 p(random.range(-1.0f, 1.0f), random.range(-1.0f, 1.0f));
        if (p.x * p.x + p.y * p.y <= 1.0f) return p;
    }
}

std::string nameOf(const Ref<Object>& o) { return o.alive() ? o->path() : std::string("none"); }
}  // namespace

void CharacterBehaviourScript::describe(Schema<CharacterBehaviourScript>& s) {
    s.field("BloodFx", &CharacterBehaviourScript::BloodFx)
        .field("ThornsFx", &CharacterBehaviourScript::ThornsFx)
        .field("GeiserFx", &CharacterBehaviourScript::GeiserFx)
        .field("BonesFx", &CharacterBehaviourScript::BonesFx)
        .field("BoneEatFx", &CharacterBehaviourScript::BoneEatFx)
        .field("LavaGeiserFx", &CharacterBehaviourScript::LavaGeiserFx)
        .method("RestartCharacter", &CharacterBehaviourScript::RestartCharacter)
        .method("ResurrectCharacter", &CharacterBehaviourScript::ResurrectCharacter)
        .method("UpdateHeroState", &CharacterBehaviourScript::UpdateHeroState)
        .method("Death", &CharacterBehaviourScript::Death)
        .method("EndChase", &CharacterBehaviourScript::EndChase)
        .method("chaseKillAnim", &CharacterBehaviourScript::chaseKillAnim)
        .method("WaspHit", &CharacterBehaviourScript::WaspHit)
        .method("landEffect", &CharacterBehaviourScript::landEffect);
}

void CharacterBehaviourScript::onCreate() {
    _transform = object().self();
    instance = this;
}

void CharacterBehaviourScript::onDestroy() {
    // Cleared only while it still points here, so an old hero destroyed late does not wipe out the
    // entry of its successor.
    if (instance.tryGet() == this) instance.reset();
}

void CharacterBehaviourScript::onStart() {
    UpdateHeroState();
    if (ParticleSystem* dust = dustSystem.tryGet()) dust->emitting = false;
    // Without this the first counted frame would add the hero's whole x as distance.
    lastPositionX = object().transform().position().x;
}

// Copies the motor's references as they stand at the moment of the call. When no motor is found,
// the earlier ones are kept.
void CharacterBehaviourScript::UpdateHeroState() {
    if (!platformerCharacter2D) platformerCharacter2D = object().get<PlatformerCharacter2D>();
    PlatformerCharacter2D* motor = platformerCharacter2D.tryGet();
    if (!motor) return;
    rigBody = motor->rigBody;
    dustSystem = motor->dustSystem;
    anim = motor->anim;
}

HeroGameState* CharacterBehaviourScript::heroGameState() const {
    GameManagerScript* manager = GameManagerScript::Instance();
    return manager ? &manager->heroGameState : nullptr;
}

bool CharacterBehaviourScript::unprotected() const {
    const HeroGameState* state = heroGameState();
    // With no manager there is no state and the hero counts as unprotected, so the blood and hit
    // animations still play. Otherwise one remaining hitsToAvoid is enough to make this false.
    return !state || (state->hitsToAvoid <= 0 && !state->isIndestructibilityWorking());
}

void CharacterBehaviourScript::getHit(std::string_view tag) {
    if (HeroGameState* state = heroGameState()) state->GetHit(tag);
}

// Every frame --------------------------------------------------------------------------------------------------

void CharacterBehaviourScript::onFrame() {
    // A pooled trigger that was put away without telling its exit must not block the next entry into it.
    std::erase_if(inside_, [](const auto& entry) {
        const Collider* c = entry.first.tryGet();
        return !c || !c->isActiveAndEnabled() || entry.second <= 0;
    });

    const glm::vec3 at = object().transform().position();
    // Below the limit the frame ends here, leaving speed, dust and distance untouched, and
    // GameOver is called again on each frame the hero stays there.
    if (at.y < fallOutY) {
        if (IRunListener* run = World::current().findOfType<IRunListener>()) run->GameOver(1.0f, false);
        return;
    }

    Rigidbody* body = rigBody.tryGet();
    speed = body ? body->velocity().x : 0.0f;
    if (ParticleSystem* dust = dustSystem.tryGet()) {
        const PlatformerCharacter2D* motor = platformerCharacter2D.tryGet();
        if (motor && motor->grounded && speed > dustMinSpeed) {
            dust->emitting = true;
            // Amount and size both grow with speed: at 10 units a second the rate is 60 and the
            // size 0.3.
            dust->rate = speed * 6.0f;
            dust->startSize = glm::vec2(speed * 0.03f);
        } else {
            dust->emitting = false;
        }
    }

    HeroGameState* state = heroGameState();
    if (state && state->currentState == HeroGameState::HeroStates::alive) {
        // lastPositionX advances only while the hero is alive. Code that moves the hero by other
        // means than running must set it too, as putAtStart does, or the jump is counted as
        // distance.
        state->AddDistance(at.x - lastPositionX, speed);
        lastPositionX = at.x;
    }
}

// Contacts -----------------------------------------------------------------------------------------------------

void CharacterBehaviourScript::onTriggerEnter(Collider& other) {
    // The first access creates the entry with 0 and the old value is tested. The first collider
    // sees 0 and goes on; a second sees 1 and stops here, leaving the count at 2.
    if (inside_[Ref<Collider>(&other)]++ > 0) return;  // another of the hero's colliders is inside already
    entered(other.object());
}

void CharacterBehaviourScript::onTriggerExit(Collider& other) {
    auto it = inside_.find(Ref<Collider>(&other));
    // With two colliders inside, the first exit leaves 1 and the second erases the entry. An exit
    // that arrives after onFrame has already dropped the entry finds nothing and is ignored.
    if (it != inside_.end() && --it->second <= 0) inside_.erase(it);
}

void CharacterBehaviourScript::entered(Object& other) {
    const std::string& tag = other.tag();
    // Has to be read before lastTrigger is overwritten at the end. Entering A twice in a row is a
    // repeat; entering A, then B, then A again is not.
    const bool repeated = lastTrigger.tryGet() == &other;
    const glm::vec3 at = other.transform().position();
    const glm::vec3 hero = object().transform().position();
    const float now = static_cast<float>(World::current().time().time);
    GameManagerScript* manager = GameManagerScript::Instance();
    // Geysers blow from where they stand but never below the hero.
    const glm::vec3 blowAt(at.x, std::max(hero.y, at.y), hero.z);

    if (tag == "Thorns" || tag == "PoisonedBushes") {
        if (manager) manager->PlaySoundEffect(SoundNames::BushHit);
        spawnFx(ThornsFx, at);
        // The sound and the thorns play on a repeat as well; only the blood and the hit are held
        // back. unprotected() is asked before getHit, so the splash reflects the state the hit met
        // and not the one it leaves behind.
        if (!repeated) {
            if (unprotected()) bloodSplash(at);
            getHit(tag);
        }
    } else if (tag == "Swamp" && now - lastSwampHitTime > swampHitInterval) {
        // Swamp and lava share one timer: a hit from either at 10.0 s holds back both until after
        // 11.0 s. An entry within that time matches no branch, yet still becomes lastTrigger.
        getHit("Swamp");
        lastSwampHitTime = now;
    } else if (tag == "Lava" && now - lastSwampHitTime > swampHitInterval) {
        spawnFx(LavaGeiserFx, blowAt);
        getHit("Lava");
        lastSwampHitTime = now;
    } else if (tag == "BoneCollect") {
        if (auto* meat = other.getInChildren<BoneCollectScript>(true)) meat->EatAnim();
        if (manager) manager->PlaySoundEffect(SoundNames::BoneEat);
        spawnFx(BoneEatFx, at);
        if (HeroGameState* state = heroGameState()) {
            // Meat has no repeat check, so every piece entered is counted.
            state->collectMeats(1);
            state->GetHit("BoneCollect");
        }
    } else if (tag == "BonusCollect") {
        if (auto* bonus = other.getInChildren<BonusCollectScript>(true)) bonus->Eat();
        spawnFx(BoneEatFx, at);
    } else if (tag == "Geiser") {
        spawnFx(GeiserFx, blowAt);
        if (Animator* a = anim.tryGet()) a->setBool("Ground", false);
        // The push is given on every entry, while the hit below is skipped on a repeat.
        if (Rigidbody* body = rigBody.tryGet()) body->addForce({0.0f, geiserPush});
        if (!repeated) getHit("Geiser");
    } else if (tag == "LavaGeiser") {
        spawnFx(LavaGeiserFx, blowAt);
        if (!repeated) getHit("LavaGeiser");
    } else if (tag == "Ptero") {
        spdlog::info("Ptero other.gameObject: {}, lastTrigger: {}", other.path(), nameOf(lastTrigger));
        Animator* a = anim.tryGet();
        // The pose counts only at the moment of entry, and without an animator the hero is taken
        // to be upright. Ducking under still makes this object lastTrigger, so entering it again
        // straight afterwards does not hit either.
        const bool crouching = a && a->isInState("CrouchRun", 0);
        if (!crouching && !repeated) {
            if (unprotected()) bloodSplash(at);
            if (a) a->setTrigger("Hit1");
            getHit("Ptero");
        }
    } else if (tag == "Snake") {
        if (!repeated) {
            if (unprotected()) bloodSplash(at);
            getHit("Snake");
        }
    } else if (tag == "BigBossTrigger") {
        if (RunnerGameController* run = RunnerGameController::find()) run->StartCutSceneChase();
    }

    // Because meat is left out, a piece eaten between two entries into the same thorns does not
    // make the second entry look new. The match is on the exact object name, so renaming the
    // template would end the exception.
    if (other.name() != "BoneCollect(Clone)") lastTrigger = other.self();
}

void CharacterBehaviourScript::onTriggerStay(Collider& other) {
    // A protected hero gets neither flag. This method only raises them, on each report while the
    // hero is inside, and never lowers them.
    if (!unprotected()) return;
    PlatformerCharacter2D* motor = platformerCharacter2D.tryGet();
    if (!motor) return;
    if (other.object().compareTag("Swamp")) {
        motor->isSwamp = true;
    } else if (other.object().compareTag("Lava")) {
        // Lava raises the swamp flag as well as its own.
        motor->isSwamp = true;
        motor->isLava = true;
    }
}

void CharacterBehaviourScript::onCollisionEnter(const Collision& collision) {
    Object* other = collision.object;
    if (!other) return;
    const bool stone = other->compareTag("Stone");
    if (!stone && !other->compareTag("LavaStone")) return;
    // Only "Stone" plays these sounds; "LavaStone" goes straight on to the burst and the hit.
    if (stone)
        if (GameManagerScript* manager = GameManagerScript::Instance()) {
            manager->PlaySoundEffect(SoundNames::StoneHit);
            manager->PlayHitStoneSound(SoundNames::VekkHit1);
        }
    const std::string tag = other->tag();  // the stone may put itself away when it explodes
    if (auto* stone = other->getInChildren<StoneScript>(true)) stone->Explode();
    if (unprotected()) {
        if (Animator* a = anim.tryGet()) a->setTrigger("Hit1");
        // Calling front() on an empty list is undefined, so a contact without points splashes at
        // the hero's own position.
        bloodSplash(collision.points.empty() ? glm::vec2(object().transform().position()) : collision.points.front());
    }
    getHit(tag);
}

// Called when the swarm's time is up and not from a contact, so the splash is placed at the hero,
// and lastTrigger stays as it was.
void CharacterBehaviourScript::WaspHit() {
    if (unprotected()) {
        if (Animator* a = anim.tryGet()) a->setTrigger("Hit1");
        bloodSplash(glm::vec2(object().transform().position()));
    }
    getHit("WaspNest");
}

void CharacterBehaviourScript::BoneTunnelHit(Collider& tunnel) {
    Object& other = tunnel.object();
    // Position and tag are taken before Recycle, because the tunnel belongs to the pool afterwards
    // and the splash and the hit still need them.
    const glm::vec3 at = other.transform().position();
    const std::string tag = other.tag();
    playSoundEffect(SoundNames::BoneTunnel);
    spawnFx(BonesFx, at);
    Recycle(other.self());
    if (unprotected()) {
        if (Animator* a = anim.tryGet()) a->setTrigger("Hit1");
        bloodSplash(glm::vec2(at));
    }
    getHit(tag);
}

// Effects ------------------------------------------------------------------------------------------------------

void CharacterBehaviourScript::spawnFx(const TemplateRef& fx, glm::vec3 at) {
    if (fx) Spawn(fx.object, at);
}

void CharacterBehaviourScript::bloodSplash(glm::vec2 at) {
    if (!BloodFx) return;
    Random& random = effectsRandom();
    Camera* camera = Camera::main();
    Object* view = camera ? &camera->object() : nullptr;
    const glm::vec2 first = at + insideUnitCircle(random);
    // A random walk away from the first drop, so that the second lands at least 2 units off.
    glm::vec2 second = first;
    // Each step is at most 1 long and the walk ends at the first point 2 or more away, so the
    // drops lie between 2 and 3 units apart, after two steps at the least.
    do second += insideUnitCircle(random);
    while (glm::length(second - first) < 2.0f);
    for (glm::vec2 p : {first, second}) {
        Object& drop = Spawn(BloodFx.object, glm::vec3(p, 0.0f));
        // As children of the camera's object the drops travel with the view; without a camera they
        // stay where they were spawned.
        if (view) drop.setParent(view, true);
    }
}

void CharacterBehaviourScript::landEffect() { playHeroSound(SoundNames::VekkLand); }

// Calls of the run ---------------------------------------------------------------------------------------------

void CharacterBehaviourScript::Death() {
    if (auto* motor = platformerCharacter2D.tryGet()) motor->Dead();
}

void CharacterBehaviourScript::EndChase() {
    if (auto* motor = platformerCharacter2D.tryGet()) motor->EndChase();
}

void CharacterBehaviourScript::chaseKillAnim() {
    if (auto* motor = platformerCharacter2D.tryGet()) motor->ChaseKill();
}

void CharacterBehaviourScript::RestartCharacter() { putAtStart(false); }

void CharacterBehaviourScript::ResurrectCharacter() { putAtStart(true); }

void CharacterBehaviourScript::putAtStart(bool resurrect) {
    // A restart can come before any body reference has been taken, and the pause started below
    // needs one.
    if (!rigBody) UpdateHeroState();
    start(kinematicPause());
    // A chase or an escape has its own starting place; every other game state uses the standard
    // one.
    const bool chase =
        Model::GAME_STATE == Model::GameStates::State_Chase || Model::GAME_STATE == Model::GameStates::State_Escape;
    object().transform().setPosition(chase ? Constants::heroEscapeInitialPosition
                                           : Constants::heroStandardInitialPosition);
    // Must follow the move: a run that ended at x = 500 and starts again at 0 would otherwise add
    // -500 to the distance.
    lastPositionX = object().transform().position().x;
    // Forgetting the last object lets the hazard that ended the run hit again as the first one of
    // the next.
    lastTrigger.reset();
    if (resurrect)
        if (HeroGameState* state = heroGameState()) state->Resurrect();
    if (!platformerCharacter2D) platformerCharacter2D = object().get<PlatformerCharacter2D>();
    if (auto* motor = platformerCharacter2D.tryGet()) motor->ResetState();
}

// The body is looked up afresh after each wait, since it may be gone or replaced by then. It ends
// as Dynamic whatever its type was before the pause.
Routine CharacterBehaviourScript::kinematicPause() {
    co_await nextFrame();
    if (Rigidbody* body = rigBody.tryGet()) body->setBodyType(Rigidbody::BodyType::Kinematic);
    co_await seconds(kinematicSeconds);
    if (Rigidbody* body = rigBody.tryGet()) body->setBodyType(Rigidbody::BodyType::Dynamic);
}

}  // namespace zarn
