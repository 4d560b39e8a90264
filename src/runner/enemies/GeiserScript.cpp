/*
 * Runs the eruption as two named routines. Enabling hides the spray and the hit box and starts a
 * poll of the camera; once the camera is near, the poll hands over to the eruption cycle and ends.
 * The cycle then switches both objects on and off, with the hit box shown only within the time of
 * the spray.
 */
#include "runner/enemies/GeiserScript.h"

#include "core/CoreServices.h"
#include "core/state/GameManagerScript.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/system/Random.h"
#include "platform/system/SystemServices.h"

namespace zarn {

void GeiserScript::describe(Schema<GeiserScript>& s) {
    s.field("colider", &GeiserScript::colider)
        .field("ParticleSystem", &GeiserScript::ParticleSystem)
        .field("isTutorial", &GeiserScript::isTutorial)
        .field("geiserType", &GeiserScript::geiserType);
}

void GeiserScript::onEnable() {
    showSpray(false);
    showHitBox(false);
    // Arming again starts afresh: a cycle of an earlier arming would otherwise run beside the new one.
    stop("Erupt");
    stop("CheckCameraPos");
    start("CheckCameraPos", CheckCameraPos());
}

Routine GeiserScript::CheckCameraPos() {
    while (true) {
        const Camera* camera = Camera::main();
        // The difference is signed, so a geyser the camera has already passed is armed as well.
        // While there is no main camera, the poll simply goes on.
        if (camera && position().x - camera->position().x < 20) break;
        co_await seconds(0.5f);
    }
    start("Erupt", Erupt());
}

Routine GeiserScript::Erupt() {
    do {
        co_await seconds(isTutorial ? 0.3f : CoreServices::current().system.gameRandom.range(0.3f, 1.0f));
        showSpray(true);
        if (GameManagerScript* manager = GameManagerScript::Instance())
            manager->PlaySoundEffect(geiserType == GeiserTypes::Lava ? SoundNames::GeiserFire
                                                                     : SoundNames::GeiserFlush);
        // With an emitter duration of 2 s, counted from the start of the spray: hit box on at 0.5,
        // off at 2.5, spray off at 3, next pause from 3.5.
        co_await seconds(0.5f);
        showHitBox(true);
        co_await seconds(ParticleSystem ? ParticleSystem->duration : 0.0f);
        showHitBox(false);
        co_await seconds(0.5f);
        showSpray(false);
        co_await seconds(0.5f);
    } while (!isTutorial);
}

void GeiserScript::showSpray(bool shown) {
    if (auto* spray = ParticleSystem.tryGet()) spray->object().setActive(shown);
}

void GeiserScript::showHitBox(bool shown) {
    if (Object* box = colider.tryGet()) box->setActive(shown);
}

}  // namespace zarn
