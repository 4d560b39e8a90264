/*
 * Runs the timed entry and exit that the mini-games share. Show and Hide each set isHide, play a
 * container clip and start afterWait, which moves on to InitGame or ResetGame when its time is up.
 * The static helpers look up the hero's fighter and the main camera in the current world.
 */
#include "vs/games/Game.h"

#include "platform/render/Camera.h"
#include "platform/scene/World.h"

namespace zarn {

void Game::Show() {
    isHide = false;
    if (Animator* anim = container()) anim->play("GameContainerShow");
    start(afterWait(0.5f));
}

void Game::Hide() {
    isHide = true;
    if (Animator* anim = container()) anim->play("GameContainerHide");
    start(afterWait(1.0f));
}

Routine Game::afterWait(float s) {
    co_await seconds(s);
    // One routine serves both waits: what it does at its end depends on whether the game was hidden since.
    if (!isHide) {
        InitGame();
    } else {
        ResetGame();
        object().setActive(false);
    }
}

Animator* Game::container() {
    // An animator that is already set is kept; the parent is asked only while the reference is
    // empty.
    if (!animContainer && object().parent()) animContainer = object().parent()->get<Animator>();
    return animContainer.tryGet();
}

bool Game::paused() { return World::current().time().scale == 0.0f; }

bool Game::StartHeroVSPowerAttack() {
    Object* container = World::current().find("HeroContainer");
    if (!container) return false;
    // Stops at the first active fighter that takes the message, so one cancel starts at most one
    // attack.
    for (auto& fighter : container->children())
        if (fighter->activeInHierarchy() && fighter->send("VSPowerAttack")) return true;
    return false;
}

Object* Game::mainCameraObject() {
    Camera* camera = Camera::main();
    return camera ? &camera->object() : nullptr;
}

}  // namespace zarn
