#pragma once

#include <glm/glm.hpp>

#include "platform/render/Color.h"
#include "platform/render/Rect.h"
#include "platform/scene/Component.h"
#include "platform/scene/Schema.h"

namespace zarn {

/// An orthographic view of the world. The main camera (the one tagged "MainCamera", else the first enabled one) is
/// what the Renderer draws through. Its width follows the screen's aspect.
///
/// Screen points are pixels from the bottom-left of the drawing (the game's pointer convention); window points
/// are pixels from the top-left (SDL's). Both are drawing pixels, not screen points of a HiDPI desktop.
class Camera final : public Component {
public:
    float size = 5.2f;  ///< Half the view's height, in world units.
    Color background = Color::black();

    static void describe(Schema<Camera>& s);
    ~Camera() override;

    /// The main camera, or null.
    static Camera* main();
    /// The size of the drawing in pixels: the Renderer's, else 1280 x 720.
    static glm::ivec2 screenSize();

    /// Width over height of the screen.
    float aspect() const;
    /// The view's width and height in world units.
    glm::vec2 viewSize() const;
    /// What the camera sees, in world units.
    Rect viewBounds() const;
    /// Screen pixels per world unit.
    float pixelsPerUnit() const;

    glm::vec2 screenToWorld(glm::vec2 screenPixels) const;
    glm::vec2 worldToScreen(const glm::vec3& world) const;
    glm::vec2 windowToWorld(glm::vec2 windowPixels) const;
    glm::vec2 worldToWindow(const glm::vec3& world) const;

    /// World units to window pixels of a drawing of `screen` pixels, where the camera is drawn (with its draw
    /// offsets), for the Renderer.
    glm::mat4 worldToPixels(glm::ivec2 screen) const;
    /// What it sees where it is drawn.
    Rect drawnViewBounds(glm::ivec2 screen) const;

private:
    void onEnable() override;
    void onDisable() override;
    glm::mat4 worldToWindowMatrix(glm::ivec2 screen, const glm::vec3& offset) const;
    Rect boundsThrough(const glm::mat4& worldToWindow, glm::ivec2 screen) const;
};

}  // namespace zarn
