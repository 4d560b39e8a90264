/*
 * Keeps a list of enabled cameras, from which the main one is picked, and converts points between
 * world units and drawing pixels. Each conversion goes through worldToWindowMatrix or its inverse,
 * and screen points add a flip of y. Pointer conversions and viewBounds pass a zero offset, while
 * worldToPixels passes the inherited draw offset, so that offset moves the picture without moving
 * what a pointer position maps to.
 */
#include "platform/render/Camera.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <vector>

#include "platform/render/DrawOffset.h"
#include "platform/render/Renderer.h"

namespace zarn {

namespace {

/// Enabled cameras on active objects, in the order they were enabled.
std::vector<Camera*>& cameras() {
    static std::vector<Camera*> all;
    return all;
}

}  // namespace

void Camera::describe(Schema<Camera>& s) { s.field("size", &Camera::size).field("background", &Camera::background); }

// The list holds raw pointers, so a camera must leave it before its memory goes; erasing one
// already removed does nothing.
Camera::~Camera() { std::erase(cameras(), this); }

void Camera::onEnable() {
    // Enabling twice keeps one entry, at its first place in the order.
    if (std::find(cameras().begin(), cameras().end(), this) == cameras().end()) cameras().push_back(this);
}

void Camera::onDisable() { std::erase(cameras(), this); }

Camera* Camera::main() {
    Camera* first = nullptr;
    for (Camera* c : cameras()) {
        if (!c->isActiveAndEnabled() || c->destroyed()) continue;
        if (c->object().compareTag("MainCamera")) return c;
        // Remembered as the fallback while the search for a tagged camera goes on.
        if (!first) first = c;
    }
    return first;
}

glm::ivec2 Camera::screenSize() {
    return Renderer::exists() ? Renderer::current().screenSize() : glm::ivec2(1280, 720);
}

float Camera::aspect() const {
    const glm::ivec2 s = screenSize();
    // A drawing of zero height gives 1 instead of a division by zero.
    return s.y > 0 ? static_cast<float>(s.x) / static_cast<float>(s.y) : 1.0f;
}

glm::vec2 Camera::viewSize() const { return {2.0f * size * aspect(), 2.0f * size}; }

float Camera::pixelsPerUnit() const { return static_cast<float>(screenSize().y) / (2.0f * size); }

glm::mat4 Camera::worldToWindowMatrix(glm::ivec2 screen, const glm::vec3& offset) const {
    // World to the camera's own frame (its position and turn, not its scale), then to pixels with y down.
    const glm::mat4 pose =
        glm::translate(glm::mat4(1.0f), transform().position() + offset) * glm::mat4_cast(transform().rotation());
    // With size 5.2 and a height of 720, k is 720 / 10.4, about 69.2, so a point one unit above an
    // unturned camera lands about 69 pixels above the centre.
    const float k = static_cast<float>(screen.y) / (2.0f * size);
    glm::mat4 toPixels(1.0f);
    toPixels[0][0] = k;
    toPixels[1][1] = -k;
    toPixels[2][2] = 1.0f;
    toPixels[3] = glm::vec4(screen.x * 0.5f, screen.y * 0.5f, 0.0f, 1.0f);
    return toPixels * glm::inverse(pose);
}

glm::mat4 Camera::worldToPixels(glm::ivec2 screen) const {
    return worldToWindowMatrix(screen, inheritedDrawOffset(object()));
}

Rect Camera::boundsThrough(const glm::mat4& worldToWindow, glm::ivec2 screen) const {
    const glm::mat4 back = glm::inverse(worldToWindow);
    Rect b;
    // All four corners are needed because a turned camera sees a slanted rectangle; the result is
    // the upright box around it.
    for (glm::vec2 corner : {glm::vec2(0, 0), glm::vec2(screen.x, 0), glm::vec2(0, screen.y), glm::vec2(screen)})
        b.grow(glm::vec2(back * glm::vec4(corner, 0.0f, 1.0f)));
    return b;
}

Rect Camera::viewBounds() const {
    const glm::ivec2 s = screenSize();
    return boundsThrough(worldToWindowMatrix(s, glm::vec3(0.0f)), s);
}

Rect Camera::drawnViewBounds(glm::ivec2 screen) const { return boundsThrough(worldToPixels(screen), screen); }

glm::vec2 Camera::windowToWorld(glm::vec2 windowPixels) const {
    const glm::mat4 back = glm::inverse(worldToWindowMatrix(screenSize(), glm::vec3(0.0f)));
    return glm::vec2(back * glm::vec4(windowPixels, 0.0f, 1.0f));
}

glm::vec2 Camera::worldToWindow(const glm::vec3& world) const {
    return glm::vec2(worldToWindowMatrix(screenSize(), glm::vec3(0.0f)) * glm::vec4(glm::vec2(world), 0.0f, 1.0f));
}

glm::vec2 Camera::screenToWorld(glm::vec2 screenPixels) const {
    return windowToWorld({screenPixels.x, static_cast<float>(screenSize().y) - screenPixels.y});
}

glm::vec2 Camera::worldToScreen(const glm::vec3& world) const {
    const glm::vec2 w = worldToWindow(world);
    return {w.x, static_cast<float>(screenSize().y) - w.y};
}

}  // namespace zarn
