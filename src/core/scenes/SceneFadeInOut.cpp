/*
 * Runs two independent fades from onFrame: a curtain in image and an overlay on the component's
 * own object. The other methods set colours, visibility and flags; onFrame reads the flags and
 * moves the colours by one step. It tests sceneStarting before sceneEnding and isFadeIn before
 * isFadeOut, so a method that starts a fade has to clear the flag that would win over it. The next
 * scene loads from onFrame once the curtain is nearly black.
 */
#include "core/scenes/SceneFadeInOut.h"

#include <algorithm>

#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/World.h"

namespace zarn {

namespace {

// Each step covers a share of the distance left, so while k is below 1 a colour nears its target
// without reaching it; hence the 0.05 and 0.95 limits in onFrame. At fadeSpeed 1.5 and 60 frames a
// second k is 0.025, and clearing from black takes 119 steps, about 2 s.
Color towards(const Color& from, const Color& to, float k) { return Color::lerp(from, to, std::min(k, 1.0f)); }

}  // namespace

void SceneFadeInOut::describe(Schema<SceneFadeInOut>& s) {
    s.field("fadeSpeed", &SceneFadeInOut::fadeSpeed).field("image", &SceneFadeInOut::image);
    s.method("goToNextScene", &SceneFadeInOut::goToNextScene)
        .method("BlackScreen", &SceneFadeInOut::BlackScreen)
        .method("clearGUIFade", &SceneFadeInOut::clearGUIFade)
        .method("setFade", &SceneFadeInOut::setFade)
        .method("fadeToColor", &SceneFadeInOut::fadeToColor)
        .method("fadeOutSprite", &SceneFadeInOut::fadeOutSprite)
        .method("clearFade", &SceneFadeInOut::clearFade)
        .method("setSortingLayer", &SceneFadeInOut::setSortingLayer);
}

void SceneFadeInOut::onCreate() {
    image->color = Color::black();
    image->setEnabled(true);
}

SpriteRenderer& SceneFadeInOut::overlay() { return *Ref<SpriteRenderer>(object().get<SpriteRenderer>()); }

// Reads the camera's position once, so later camera moves are not followed. Without a main camera
// the overlay stays where it is.
void SceneFadeInOut::toCamera() {
    if (Camera* camera = Camera::main()) {
        const glm::vec3 at = camera->position();
        transform().setPosition({at.x, at.y, 0.0f});
    }
}

void SceneFadeInOut::onFrame() {
    const float k = fadeSpeed * world().time().unscaledDelta;
    if (sceneStarting) {
        image->color = towards(image->color, Color::clear(), k);
        if (image->color.a <= 0.05f) clearGUIFade();
    } else if (sceneEnding) {
        image->color = towards(image->color, Color::black(), k);
        if (image->color.a >= 0.95f) {
            sceneEnding = false;
            world().time().scale = 1.0f;
            world().loadScene(nextScene);
        }
    }
    if (isFadeIn) {
        overlay().color = towards(overlay().color, fadeColor, k);
        if (overlay().color.a >= 0.95f) isFadeIn = false;
    } else if (isFadeOut) {
        overlay().color = towards(overlay().color, Color::clear(), k);
        if (overlay().color.a <= 0.05f) clearFade();
    }
}

void SceneFadeInOut::goToNextScene(std::string scene) {
    nextScene = std::move(scene);
    image->color = Color::clear();
    image->setEnabled(true);
    // Left set, this flag would win in onFrame: the curtain would go on clearing and be hidden
    // before it could darken.
    sceneStarting = false;
    sceneEnding = true;
}

// During a scene change the next step finds alpha 1 and loads the scene; during the scene's start
// the clearing begins again from black.
void SceneFadeInOut::BlackScreen() {
    image->color = Color::black();
    image->setEnabled(true);
}

void SceneFadeInOut::clearGUIFade() {
    sceneStarting = false;
    image->color = Color::clear();
    image->setEnabled(false);
}

void SceneFadeInOut::setFade(float alpha) {
    // Both flags go first, or the next frame would move the alpha set here.
    isFadeIn = isFadeOut = false;
    toCamera();
    overlay().setEnabled(true);
    overlay().color = Color::black().withAlpha(alpha);
}

void SceneFadeInOut::fadeToColor(float r, float g, float b) {
    toCamera();
    overlay().setEnabled(true);
    fadeColor = {r, g, b, 1.0f};
    isFadeOut = false;
    isFadeIn = true;
}

void SceneFadeInOut::fadeOutSprite() {
    isFadeIn = false;
    isFadeOut = true;
}

void SceneFadeInOut::clearFade() {
    isFadeIn = isFadeOut = false;
    transform().setPosition({0.0f, 0.0f, 0.0f});
    overlay().setEnabled(false);
    overlay().color = Color::clear();
}

void SceneFadeInOut::setSortingLayer(std::string value) { overlay().sortingLayer = SortingLayer(value); }

}  // namespace zarn
