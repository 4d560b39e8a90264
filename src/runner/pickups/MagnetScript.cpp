/*
 * Pulls meat with one routine that follows the hero and counts down, and one further routine for
 * each piece in the circle. StartWorking prepares the collider and starts the follower; the
 * trigger callbacks start and stop the pulls by a name made from the piece's address. The routines
 * share timeLeft, and the active state of the object is mirrored in the manager's isMagnetActive.
 */
#include "runner/pickups/MagnetScript.h"

#include <fmt/format.h>

#include <glm/glm.hpp>

#include "core/state/Constants.h"
#include "core/state/GameManagerScript.h"
#include "core/ui/Easing.h"
#include "platform/physics/CircleCollider.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Layers.h"
#include "platform/scene/World.h"
#include "runner/run/RunLayers.h"

namespace zarn {

namespace {

constexpr const char* followRoutine = "ZasysaczMiesa";

/// The name of the pull of one piece, so that the piece leaving the circle stops its own pull only.
std::string pullName(const Object& piece) { return fmt::format("Magnet{}", static_cast<const void*>(&piece)); }

void setMagnetActive(bool active) {
    if (GameManagerScript* manager = GameManagerScript::Instance()) manager->heroGameState.isMagnetActive = active;
}

}  // namespace

void MagnetScript::describe(Schema<MagnetScript>& s) {
    s.field("forceRadius", &MagnetScript::forceRadius).field("forceMultiplier", &MagnetScript::forceMultiplier);
    s.method("StartWorking", &MagnetScript::StartWorking);
}

Object* MagnetScript::Target() {
    // The search is repeated at each call until a hero is found.
    if (!target) target = Ref<Object>(world().findWithTag("Hero"));
    return target.tryGet();
}

void MagnetScript::StartWorking(int level) {
    object().setActive(true);
    if (Physics::exists()) RunLayers::apply(Physics::current());
    object().setLayer(RunLayers::magnet);
    if (!collider2d) {
        collider2d = object().get<CircleCollider>();
        if (!collider2d) collider2d = &object().add<CircleCollider>();
    }
    collider2d->setTrigger(true);
    // Taken from the field at each start, so a changed forceRadius applies from the next start on.
    collider2d->setRadius(forceRadius);
    stopAll();
    // Replaces what was left and does not add to it: level 2 gives 8 s even if 5 s remained.
    timeLeft = static_cast<float>(level) + Constants::boostersBaseDuration;
    start(followRoutine, ZasysaczMiesa());
}

void MagnetScript::onEnable() { setMagnetActive(true); }

void MagnetScript::onDisable() {
    // Makes TimeLeft() report 0 also when the magnet is switched off before its time.
    timeLeft = 0.0f;
    setMagnetActive(false);
}

Routine MagnetScript::ZasysaczMiesa() {
    for (bool first = true;; first = false) {
        // The first pass leaves the circle where it was at the start; following begins a frame
        // later.
        if (!first)
            if (Object* hero = Target()) transform().setPosition(hero->transform().position());
        if (timeLeft <= 0.0f) {
            // Deactivating ends this routine and every pull.
            object().setActive(false);
            co_return;
        }
        // May end slightly below zero: 0.01 s left less a frame of 0.02 s gives -0.01, and the
        // next pass switches the magnet off.
        timeLeft -= world().time().delta;
        co_await nextFrame();
    }
}

void MagnetScript::onTriggerEnter(Collider& other) {
    if (other.object().compareTag("BoneCollect")) start(pullName(other.object()), Magnet(other.object().self()));
}

void MagnetScript::onTriggerExit(Collider& other) {
    if (other.object().compareTag("BoneCollect")) stop(pullName(other.object()));
}

Routine MagnetScript::Magnet(Ref<Object> piece) {
    // Keeps the piece from being moved inside the trigger callback that started the pull.
    co_await nextFrame();
    for (;;) {
        Object* meat = piece.tryGet();
        // The piece may be destroyed or switched off between two frames, so it is looked up afresh
        // in each one.
        if (!meat || !meat->activeInHierarchy() || timeLeft <= 0.0f) co_return;
        if (Object* hero = Target()) {
            Transform& t = meat->transform();
            // At a speed of 12 a frame of 0.02 s allows a step of 0.24 units.
            t.setPosition(
                moveTowards(t.position(), hero->transform().position(), forceMultiplier * world().time().delta));
        }
        co_await nextFrame();
    }
}

}  // namespace zarn
