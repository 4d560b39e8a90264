#pragma once

#include <string_view>
#include <unordered_map>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/scene/Codec.h"
#include "platform/scene/Component.h"

namespace zarn {

class Animator;
class Collider;
class HeroGameState;
class ParticleSystem;
class PlatformerCharacter2D;
class Rigidbody;

/// What the running hero touches, sorted by the other object's tag: hazards, pickups, bonuses and triggers turn
/// into effects, sounds, pushes and calls of the run rules of the hero record, which decide what a hit costs. It
/// also counts the distance run, drives the running dust, ends the run when the hero falls out of the world, and
/// puts the hero back at the start of a restarted or resumed run. One lives on the hero root, beside the motor.
///
/// An entry is the hero's: whichever of its colliders reaches a trigger first makes it, and it lasts until the
/// last of them has left (the floor circle, switched off and on as the hero passes through platforms, makes none).
class CharacterBehaviourScript final : public Component {
public:
    static void describe(Schema<CharacterBehaviourScript>& s);

    /// The live component, or null.
    static CharacterBehaviourScript* Instance() { return instance.tryGet(); }
    static inline Ref<CharacterBehaviourScript> instance;

    Ref<ParticleSystem> dustSystem;
    Ref<Animator> anim;
    Ref<Rigidbody> rigBody;
    Ref<PlatformerCharacter2D> platformerCharacter2D;
    float speed = 0.0f;  ///< The body's horizontal velocity in the last frame, units per second.
    TemplateRef BloodFx, ThornsFx, GeiserFx, BonesFx, BoneEatFx, LavaGeiserFx;
    float lastPositionX = 0.0f;      ///< The hero's x at the last distance count.
    Ref<Object> lastTrigger;         ///< The object of the last trigger entered (meat pieces never become it).
    float lastSwampHitTime = -1e9f;  ///< Game-clock seconds of the last swamp or lava hit.
    Ref<Object> _transform;

    /// Puts the hero at the start of a fresh run.
    void RestartCharacter();
    /// Puts the hero at the start after a resurrection.
    void ResurrectCharacter();
    /// Takes the motor's body parts again after it loaded a new body.
    void UpdateHeroState();
    void Death();
    void EndChase();
    void chaseKillAnim();
    /// A wasp swarm reached the hero.
    void WaspHit();
    /// The hero ran into a bone tunnel, whose own collider this is.
    void BoneTunnelHit(Collider& tunnel);
    void landEffect();

    /// Neither tough skin nor indestructibility holds off a hit.
    bool unprotected() const;

private:
    void onCreate() override;
    void onStart() override;
    void onFrame() override;
    void onDestroy() override;
    void onTriggerEnter(Collider& other) override;
    void onTriggerStay(Collider& other) override;
    void onTriggerExit(Collider& other) override;
    void onCollisionEnter(const Collision& collision) override;

    void entered(Object& other);
    void putAtStart(bool resurrect);
    Routine kinematicPause();
    void bloodSplash(glm::vec2 at);
    void spawnFx(const TemplateRef& fx, glm::vec3 at);
    void getHit(std::string_view tag);
    HeroGameState* heroGameState() const;

    /// How many of the hero's colliders are inside each trigger now.
    std::unordered_map<Ref<Collider>, int> inside_;
};

}  // namespace zarn
