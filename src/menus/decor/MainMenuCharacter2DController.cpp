/*
 * Drives the menu hero's run to a point and the dust at its feet. Run chooses the direction and
 * starts RunToPosition, which watches the position and sets `runSpeed` back to 0 on arrival. The
 * movement itself happens in onFrame, which hands `runSpeed` to Move each frame, so that field is
 * the link between the routine and the motor.
 */
#include "menus/decor/MainMenuCharacter2DController.h"

#include <cmath>

#include "platform/content/Assets.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/World.h"

namespace zarn {

namespace {
constexpr float dustFromSpeed = 0.5f;  // slower than this (units per second) raises no dust
constexpr float dustRatePerSpeed = 6.0f;
constexpr float dustSizePerSpeed = 0.03f;
}  // namespace

void MainMenuCharacter2DController::describe(Schema<MainMenuCharacter2DController>& s) {
    describeMotor(s);
    s.field("runSpeed", &MainMenuCharacter2DController::runSpeed)
        .method("Run", &MainMenuCharacter2DController::Run)
        .method("LoadHeroState", &MainMenuCharacter2DController::LoadHeroState);
}

void MainMenuCharacter2DController::onCreate() {
    rigBody = object().get<Rigidbody>();
    if (Rigidbody* body = rigBody.tryGet()) body->setInterpolate(true);
    LoadHeroState(1);
}

void MainMenuCharacter2DController::LoadHeroState(int state) {
    // The number is recorded, but the template comes from `bodyPath` whatever the state.
    heroState = state;
    wearBody(World::current().assets().requireTemplate(bodyPath), currentCharacter);
}

void MainMenuCharacter2DController::onFrame() {
    const Rigidbody* body = rigBody.tryGet();
    speed = body ? body->velocity().x : 0.0f;
    if (ParticleSystem* dust = dustSystem.tryGet()) {
        // The menu hero runs to the left, so the dust follows the pace, whichever way it goes.
        const float pace = std::abs(speed);
        if (grounded && pace > dustFromSpeed) {
            dust->emitting = true;
            // At a velocity of -4 the pace is 4, giving a rate of 24 and a start size of 0.12.
            dust->rate = pace * dustRatePerSpeed;
            dust->startSize = glm::vec2(pace * dustSizePerSpeed);
            // Started only when not already playing, as this branch runs on every frame of the
            // run.
            if (!dust->isPlaying()) dust->play();
        } else {
            dust->emitting = false;
        }
    }
    Move(runSpeed, false, false, false, false, false);
}

void MainMenuCharacter2DController::Run(glm::vec3 destination) {
    destinationPos = destination;
    Transform& t = transform();
    glm::vec3 scale = t.localScale();
    // A hero at x 12 sent to 4.12 gets `runSpeed` -1 and a negative x scale. Taking the absolute
    // value first keeps a repeated Run the same way from turning the hero round again.
    if (destination.x > t.position().x) {
        runSpeed = 1.0f;
        scale.x = std::abs(scale.x);
    } else {
        runSpeed = -1.0f;
        scale.x = -std::abs(scale.x);
    }
    t.setLocalScale(scale);
    start("RunToPosition", RunToPosition());
}

Routine MainMenuCharacter2DController::RunToPosition() {
    co_await nextFrame();
    for (;;) {
        const float x = transform().localPosition().x;
        // The exact comparisons hold because Run assigns exactly 1 or -1; any other value ends the
        // loop. Each direction tests only its own side, so a hero that overshoots within one frame
        // still stops.
        const bool goingOn = (runSpeed == 1.0f && x < destinationPos.x - stopShort) ||
                             (runSpeed == -1.0f && x > destinationPos.x + stopShort);
        if (!goingOn) break;
        co_await nextFrame();
    }
    runSpeed = 0.0f;
}

}  // namespace zarn
