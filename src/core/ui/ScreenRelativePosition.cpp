/*
 * Computes a world position from the camera's view and the renderer's bounds, and writes it when
 * it differs from the present one. The routine begun in onStart() and the late update both go
 * through CheckIfTransform(), which can skip the work, while RefreshPosition() goes straight to
 * TransformPosition(). TransformPosition() records the settings and camera values it used, and the
 * next check compares against them. Without a main camera nothing is recorded, so the placement
 * stays due.
 */
#include "core/ui/ScreenRelativePosition.h"

#include <glm/gtx/norm.hpp>

#include "platform/scene/World.h"

namespace zarn {

namespace {
/// Points this close count as the same place (squared distance), as the rest of the scene compares them.
bool samePlace(const glm::vec3& a, const glm::vec3& b) { return glm::distance2(a, b) < 1e-10f; }
}  // namespace

void ScreenRelativePosition::describe(Schema<ScreenRelativePosition>& s) {
    s.field("horizontalEdge", &ScreenRelativePosition::horizontalEdge)
        .field("verticalEdge", &ScreenRelativePosition::verticalEdge)
        .field("horizontalMargin", &ScreenRelativePosition::horizontalMargin)
        .field("verticalMargin", &ScreenRelativePosition::verticalMargin)
        .field("enabledWhilePlaying", &ScreenRelativePosition::enabledWhilePlaying)
        .field("renderer", &ScreenRelativePosition::renderer)
        .method("RefreshPosition", &ScreenRelativePosition::RefreshPosition);
}

void ScreenRelativePosition::onStart() { start(placeAtEndOfFrame()); }

Routine ScreenRelativePosition::placeAtEndOfFrame() {
    co_await endOfFrame();
    CheckIfTransform();
}

void ScreenRelativePosition::onLateFrame() {
    CheckIfTransform();
    if (!enabledWhilePlaying && World::current().isPlaying()) setEnabled(false);
}

void ScreenRelativePosition::RefreshPosition() { TransformPosition(); }

bool ScreenRelativePosition::isDirty() const {
    return !placed_ || horizontalEdge != horizontalEdge_ || verticalEdge != verticalEdge_ ||
           horizontalMargin != horizontalMargin_ || verticalMargin != verticalMargin_;
}

Camera* ScreenRelativePosition::mainCamera() {
    if (!mainCamera_) mainCamera_ = Camera::main();
    return mainCamera_.tryGet();
}

void ScreenRelativePosition::CheckIfTransform() {
    Camera* camera = mainCamera();
    if (!camera) return;
    // The object's own position and its renderer's bounds are not compared, so moving the object
    // or changing its picture does not by itself cause a new placement during play;
    // RefreshPosition() does.
    const bool unchanged = !isDirty() && samePlace(camera->transform().position(), cameraPosition_) &&
                           camera->size == cameraSize_ && camera->aspect() == cameraAspect_;
    // Outside play the object is placed on every call, changed or not.
    if (unchanged && World::current().isPlaying()) return;
    TransformPosition();
}

void ScreenRelativePosition::TransformPosition() {
    Camera* camera = mainCamera();
    if (!camera) return;
    if (!renderer) renderer = object().get<Drawable>();
    placed_ = true;
    horizontalEdge_ = horizontalEdge;
    verticalEdge_ = verticalEdge;
    horizontalMargin_ = horizontalMargin;
    verticalMargin_ = verticalMargin;
    cameraSize_ = camera->size;
    cameraAspect_ = camera->aspect();
    cameraPosition_ = camera->transform().position();

    glm::vec3 p = transform().position();
    // Without a renderer the stored bounds keep their last values, or 0 if none were measured; at
    // 0 the margin is measured to the object's own position.
    if (const Drawable* picture = renderer.tryGet()) {
        const Rect b = picture->bounds();
        // A picture that shows nothing has no extent: the object itself stands at the edge.
        const glm::vec2 lo = b.empty() ? glm::vec2(p) : b.min;
        const glm::vec2 hi = b.empty() ? glm::vec2(p) : b.max;
        leftX_ = lo.x, centerX_ = (lo.x + hi.x) * 0.5f, rightX_ = hi.x;
        bottomY_ = lo.y, centerY_ = (lo.y + hi.y) * 0.5f, topY_ = hi.y;
    }

    // The view reaches S above and below its centre, and A·S to either side.
    const float S = cameraSize_;
    const float halfWidth = cameraAspect_ * S;
    switch (horizontalEdge) {
        case HorizontalEdge::CENTER: p.y = cameraPosition_.y + horizontalMargin; break;
        // The bounds terms amount to half the picture's height. With the camera at y 0, S 5,
        // margin 1 and a picture 2 high, y is 5 - 1 - 1 = 3, which puts the picture's top at 4,
        // one below the edge.
        case HorizontalEdge::TOP: p.y = cameraPosition_.y + S - horizontalMargin - topY_ + centerY_; break;
        case HorizontalEdge::BOTTOM: p.y = cameraPosition_.y + horizontalMargin - S - bottomY_ + centerY_; break;
        case HorizontalEdge::NONE: break;
    }
    switch (verticalEdge) {
        case VerticalEdge::CENTER: p.x = cameraPosition_.x + verticalMargin; break;
        // With the camera at x 0, a half width of 8, margin 1 and a picture 2 wide, x is 1 - 8 + 1
        // = -6, and the picture's left side is at -7.
        case VerticalEdge::LEFT: p.x = cameraPosition_.x + verticalMargin - halfWidth - leftX_ + centerX_; break;
        case VerticalEdge::RIGHT: p.x = cameraPosition_.x + halfWidth - verticalMargin - rightX_ + centerX_; break;
        case VerticalEdge::NONE: break;
    }
    newPosition_ = p;
    if (!samePlace(p, transform().position())) transform().setPosition(p);
}

}  // namespace zarn
