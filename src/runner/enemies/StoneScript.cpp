/*
 * Keeps a stone at rest until the camera is near, then sets it rolling to the left and holds its
 * spin until it bursts. Enabling the object picks a look, stops the body and starts a polling
 * routine; once the stone is close enough, that routine gives the push and hands over to a second
 * one that runs each frame. The look drawn at enabling stays in stoneVersion, because the burst
 * needs it again for its colour.
 */
#include "runner/enemies/StoneScript.h"

#include "core/CoreServices.h"
#include "core/state/GameManagerScript.h"
#include "core/ui/Easing.h"
#include "core/ui/ObjectPoolExtensions.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/system/Random.h"
#include "platform/system/SystemServices.h"

namespace zarn {

void StoneScript::describe(Schema<StoneScript>& s) {
    s.field("StoneExplosion", &StoneScript::StoneExplosion)
        .field("Sprites", &StoneScript::Sprites)
        .field("SpritesColors", &StoneScript::SpritesColors)
        .field("rotationSpeed", &StoneScript::rotationSpeed)
        .method("Explode", &StoneScript::Explode);
}

void StoneScript::onCreate() {
    rigBody = object().get<Rigidbody>();
    _transform = object().self();
    cameraTransform = Camera::main();
}

void StoneScript::onEnable() {
    stoneVersion = CoreServices::current().system.gameRandom.range(0, static_cast<int>(Sprites.size()));
    // An index outside the list, as with an empty Sprites, leaves the renderer's sprite as it is.
    if (SpriteRenderer* renderer = object().get<SpriteRenderer>(); renderer && stoneVersion < int(Sprites.size()))
        renderer->sprite = Sprites[static_cast<size_t>(stoneVersion)];
    // A stone back from the pool still carries the roll it had when it was put away; laid again, it waits at rest
    // for the camera like a new one.
    if (Rigidbody* body = rigBody.tryGet()) {
        body->setVelocity({0.0f, 0.0f});
        body->setAngularVelocity(0.0f);
    }
    start("CheckCameraPos", CheckCameraPos());
}

Routine StoneScript::CheckCameraPos() {
    co_await seconds(0.1f);
    while (true) {
        const Camera* camera = cameraTransform.tryGet();
        if (!camera) camera = Camera::main();
        // The distance is signed: a stone at x = 130 passes once the camera's x exceeds 108, and
        // one already behind the camera passes at once. With no camera at all the loop goes on
        // polling.
        if (camera && position().x - camera->position().x < 22) break;
        co_await seconds(0.2f);
    }
    if (Rigidbody* body = rigBody.tryGet()) {
        body->setAngularVelocity(rotationSpeed);
        body->setVelocity({-1.5f, 0});
    }
    start("Spin", Spin());
}

Routine StoneScript::Spin() {
    while (true) {
        // Spin lost in a collision comes back by at most 60 a frame, so from 0 the default 480 is
        // reached in eight frames.
        if (Rigidbody* body = rigBody.tryGet())
            body->setAngularVelocity(moveTowards(body->angularVelocity(), rotationSpeed, 60));
        co_await nextFrame();
    }
}

void StoneScript::onCollisionEnter(const Collision&) {
    const Rigidbody* body = rigBody.tryGet();
    // Only a stone moving upward faster than 3 when the contact is reported makes the sound, so
    // level rolling stays silent.
    if (body && body->velocity().y > 3)
        if (GameManagerScript* manager = GameManagerScript::Instance()) manager->PlayStoneImpactSound();
}

void StoneScript::Explode() {
    if (GameManagerScript* manager = GameManagerScript::Instance()) manager->PlayStoneSound(false, false);
    if (StoneExplosion) {
        Object& burst = Spawn(StoneExplosion, position());
        if (auto* particles = burst.getInChildren<ParticleSystem>(true)) {
            // SpritesColors is a separate list and may be shorter than Sprites; the burst then
            // keeps its own colour.
            if (stoneVersion >= 0 && stoneVersion < int(SpritesColors.size()))
                particles->startColor = SpritesColors[static_cast<size_t>(stoneVersion)];
            particles->play();
        }
    }
    // Recycling comes last, since the burst above still needs this stone's position and look.
    Recycle(object().self());
}

}  // namespace zarn
