/*
 * Fades the top sprite around scene changes and the bottom sprite as an overlay, with named
 * routines that step a colour once a frame. A method that starts a fade sets its flag, stops the
 * sprite's running routines by name and starts the new one, so that two routines do not pull one
 * sprite in opposite directions. A scene change runs from goToNextScene through endScene to
 * LoadAsync, which leaves the target with the game manager and opens the loader scene. Both
 * sprites must be assigned, and a game manager must exist when LoadAsync runs.
 */
#include "core/scenes/ScreenFaderController.h"

#include <algorithm>

#include "core/state/Constants.h"
#include "core/state/GameManagerScript.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/World.h"

namespace zarn {

void ScreenFaderController::describe(Schema<ScreenFaderController>& s) {
    s.field("fadeSpeed", &ScreenFaderController::fadeSpeed)
        .field("fadeAtStart", &ScreenFaderController::fadeAtStart)
        .field("spriteTop", &ScreenFaderController::spriteTop)
        .field("spriteBottom", &ScreenFaderController::spriteBottom);
    s.method("goToNextScene", &ScreenFaderController::goToNextScene)
        .method("FadeToClearTopSprite", &ScreenFaderController::FadeToClearTopSprite)
        .method("setTopFade", &ScreenFaderController::setTopFade)
        .method("clearGUIFade", &ScreenFaderController::clearGUIFade)
        .method("setFade", &ScreenFaderController::setFade)
        .method("clearFade", &ScreenFaderController::clearFade)
        .method("fadeToColor", &ScreenFaderController::fadeToColor)
        .method("fadeOutSprite", &ScreenFaderController::fadeOutSprite)
        .method("setSortingLayer", &ScreenFaderController::setSortingLayer);
}

// The share is of the distance left, so the routines end at a limit near the target instead of
// waiting to reach it. A long frame can push k above 1: at fadeSpeed 1, darkening over a 0.3 s
// frame gives 1.2, which is cut to 1 and lands on the target instead of passing it.
Color ScreenFaderController::step(const Color& from, const Color& to, float k) {
    return Color::lerp(from, to, std::min(k, 1.0f));
}

float ScreenFaderController::frameSeconds() { return world().time().unscaledDelta; }

// Sets only the colour; onStart enables the sprite, and only when the scene is to clear from
// black.
void ScreenFaderController::onCreate() { spriteTop->color = Color::black(); }

void ScreenFaderController::onStart() {
    // A change asked for before the scene's first frame wins, as it does over a clearing under way: clearing
    // against it would hold the curtain halfway and the change would never come.
    if (!fadeAtStart || sceneClosing) return;
    spriteTop->setEnabled(true);
    sceneStarting = true;
    start("StartScene", StartScene());
}

// The names must match those given to start, or the old routine would run on beside the new one.
void ScreenFaderController::stopTopTasks() {
    stop("StartScene");
    stop("endScene");
}

void ScreenFaderController::stopOverlayTasks() {
    stop("fadeIn");
    stop("fadeOut");
}

// Each task takes one step a frame, after waiting for the frame, as long as its flag stays set.

Routine ScreenFaderController::StartScene() {
    do {
        co_await nextFrame();
        SpriteRenderer& top = *spriteTop;
        top.color = step(top.color, Color::clear(), fadeSpeed * frameSeconds());
        if (top.color.a <= 0.05f) {
            sceneClosing = false;
            top.color = Color::clear();
            top.setEnabled(false);
            sceneStarting = false;
        }
    } while (sceneStarting);
}

Routine ScreenFaderController::endScene() {
    do {
        co_await nextFrame();
        SpriteRenderer& top = *spriteTop;
        // At fadeSpeed 1 and 60 frames a second k is about 0.067, and alpha passes 0.95 at the
        // 44th step.
        top.color = step(top.color, Color::black(), fadeSpeed * 4 * frameSeconds());
        if (top.color.a >= 0.95f) {
            top.color = Color::black();
            // Ends the loop once LoadAsync has returned, so the change is made once.
            sceneClosing = false;
            // A scene left while paused must not start the next one paused.
            world().time().scale = 1.0f;
            LoadAsync(nextScene);
        }
    } while (sceneClosing);
}

Routine ScreenFaderController::fadeIn() {
    do {
        co_await nextFrame();
        SpriteRenderer& overlay = *spriteBottom;
        overlay.color = step(overlay.color, fadeColor, fadeSpeed * 4 * frameSeconds());
        // The limit is relative because the target may be translucent: with fadeColor.a at 0.5 the
        // fade ends at 0.475, while a fixed 0.95 would never be reached.
        if (overlay.color.a >= 0.95f * fadeColor.a) isFadeIn = false;  // the overlay stays where it got
    } while (isFadeIn);
}

Routine ScreenFaderController::fadeOut() {
    do {
        co_await nextFrame();
        SpriteRenderer& overlay = *spriteBottom;
        overlay.color = step(overlay.color, Color::clear(), fadeSpeed * frameSeconds());
        if (overlay.color.a <= 0.05f) {
            // clearFade stops "fadeOut", the very task running here, so the flag is cleared first
            // and the loop has its end condition before that call.
            isFadeOut = false;
            clearFade();
        }
    } while (isFadeOut);
}

void ScreenFaderController::goToNextScene(std::string scene) {
    // The same change asked for again goes on darkening: from clear each time, a button pressed faster than the
    // curtain falls would hold the player in the scene.
    if (sceneClosing && scene == nextScene) return;
    nextScene = std::move(scene);
    spriteTop->color = Color::clear();
    spriteTop->setEnabled(true);
    sceneStarting = false;
    sceneClosing = true;
    stopTopTasks();
    start("endScene", endScene());
}

void ScreenFaderController::LoadAsync(std::string sceneToLoad) {
    // Sent while this scene's camera still exists, before the loader scene is asked for.
    if (Camera* camera = Camera::main()) camera->object().send("StopShake");
    spriteTop->color = Color::black();
    spriteTop->setEnabled(true);
    nextScene = sceneToLoad;
    GameManagerScript& manager = *Ref<GameManagerScript>(GameManagerScript::Instance());
    const std::string& active = world().activeScene().name();
    // A restart through the loader keeps the scene the player came from.
    if (sceneToLoad != active) manager.previouslyLoadedScene = active;
    // Must come before the loader scene opens, since the loader takes its target from the manager.
    manager.setNextLoadedScene(sceneToLoad);
    world().loadScene(Constants::GAME_SCENE_LOADING);
}

void ScreenFaderController::FadeToClearTopSprite() {
    // A clearing under way goes on from where it is; starting over would flash the screen back to
    // black.
    if (sceneStarting) return;
    spriteTop->color = Color::black();
    spriteTop->setEnabled(true);
    sceneStarting = true;
    // A scene change still darkening is dropped here, together with its routine below.
    sceneClosing = false;
    stopTopTasks();
    start("StartScene", StartScene());
}

void ScreenFaderController::setTopFade(float alpha) {
    stopTopTasks();
    // Left set with its routine stopped, this flag would make goToNextScene return early for the
    // same scene, and the change would never come.
    sceneClosing = false;
    spriteTop->setEnabled(true);
    spriteTop->color = Color::black().withAlpha(alpha);
}

void ScreenFaderController::clearGUIFade() {
    stopTopTasks();
    sceneStarting = false;
    sceneClosing = false;
    spriteTop->color = Color::clear();
    spriteTop->setEnabled(false);
}

void ScreenFaderController::setFade(float alpha) {
    stopOverlayTasks();
    spriteBottom->setEnabled(true);
    spriteBottom->color = Color::black().withAlpha(alpha);
}

void ScreenFaderController::clearFade() {
    stopOverlayTasks();
    spriteBottom->setEnabled(false);
    spriteBottom->color = Color::clear();
}

void ScreenFaderController::fadeToColor(float r, float g, float b, float a) {
    // Only an exact 0, 0, 0 starts from clear; another colour blends from whatever the overlay
    // shows now.
    if (r == 0 && g == 0 && b == 0) spriteBottom->color = Color::clear();
    spriteBottom->setEnabled(true);
    fadeColor = {r, g, b, a};
    isFadeIn = true;
    stopOverlayTasks();
    start("fadeIn", fadeIn());
}

void ScreenFaderController::fadeOutSprite() {
    isFadeOut = true;
    stopOverlayTasks();
    start("fadeOut", fadeOut());
}

void ScreenFaderController::setSortingLayer(std::string value) { spriteBottom->sortingLayer = SortingLayer(value); }

}  // namespace zarn
