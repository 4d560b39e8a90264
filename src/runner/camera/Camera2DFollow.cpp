/*
 * Moves the camera in the late frame, smoothing x and y towards a point ahead of the target.
 * Coroutines change what that step works with: MoveTo slides the lead in followTranslateVector,
 * and the zoom routines change the camera's size. onCreate derives the size from the aspect ratio
 * and keeps it both as the start of zooms and as the size that SetBaseCameraSize restores. When
 * the target is gone, its last known position is followed.
 */
#include "runner/camera/Camera2DFollow.h"

#include <algorithm>
#include <cmath>

#include "core/input/IndependentTime.h"
#include "core/ui/Easing.h"
#include "platform/render/Camera.h"
#include "platform/scene/World.h"
#include "runner/enemies/EnemyChasingController.h"
#include "runner/hero/Platformer2DUserControl.h"

namespace zarn {

namespace {
constexpr float minSize = 5.2f;   // the least half-height of the view
constexpr float minWidth = 9.0f;  // the least half-width of the view
// The depth written in every late frame, whatever the target's own z is.
constexpr float cameraZ = -100.0f;
constexpr float leadSpeed = 10.0f;  // units per second of game time
constexpr float closeEnough = 0.01f;
constexpr float xSmoothTime = 0.5f;
constexpr float ySmoothTime = 0.2f;
}  // namespace

void Camera2DFollow::describe(Schema<Camera2DFollow>& s) {
    s.field("maxY", &Camera2DFollow::maxY)
        .field("minY", &Camera2DFollow::minY)
        .field("followTranslateVector", &Camera2DFollow::followTranslateVector)
        .field("zoomDuration", &Camera2DFollow::zoomDuration)
        .method("SetFollowTarget", &Camera2DFollow::SetFollowTarget)
        .method("setFollowMode", &Camera2DFollow::setFollowMode)
        .method("returnToFollowMode", &Camera2DFollow::returnToFollowMode)
        .method("DelayCameraFollowTarget", &Camera2DFollow::DelayCameraFollowTarget)
        .method("ZoomCamera", &Camera2DFollow::ZoomCamera)
        .method("SetBaseCameraSize", &Camera2DFollow::SetBaseCameraSize);
}

// The lead is added to the aim point's x, so a smaller one holds the view back: escaping aims 7
// units behind standard (-4.5 against 2.5).
float Camera2DFollow::leadOf(FollowModes mode) {
    switch (mode) {
        case FollowModes::chasing: return 3.5f;
        case FollowModes::escaping: return -4.5f;
        default: return 2.5f;
    }
}

Camera* Camera2DFollow::camera() const { return object().get<Camera>(); }

void Camera2DFollow::onCreate() {
    Camera* cam = camera();
    const float aspect = cam ? cam->aspect() : 16.0f / 9.0f;
    // Both least extents must fit. At 16:9 the width asks for 9 / 1.778 = 5.06, so 5.2 wins; at
    // 4:3 it asks for 9 / 1.333 = 6.75, which wins and shows more height.
    const float size = std::max(minSize, minWidth / aspect);
    if (cam) cam->size = size;
    orthographicSize = zoomInitial = baseCameraSize = size;
    // One unit less than half the view's width, for example 1.778 * 5.2 - 1 = 8.24 at 16:9.
    halfScreenMove = aspect * size - 1.0f;
    // minY limits the camera's centre, so a taller view must raise it by as much to keep the lower
    // edge in place. A size of 5.2 adds 1.5, and the lowest visible y is then the configured minY
    // - 3.7 for any size.
    minY += size - 3.7f;
}

void Camera2DFollow::onStart() {
    // A target chosen before the start is kept.
    if (!target) SetFollowTarget(FollowTarget::HERO);
    // Gives onLateFrame a position to fall back on should the target vanish before the first late
    // frame.
    if (Object* t = target.tryGet()) lastTargetPosition = t->transform().position();
    // From here on no parent's movement adds to the position that onLateFrame sets.
    object().setParent(nullptr, true);
}

void Camera2DFollow::SetFollowTarget(FollowTarget which) {
    switch (which) {
        // Returns before the mode and the lead are touched; the camera then settles at the last
        // known position.
        case FollowTarget::NONE: target.reset(); return;
        case FollowTarget::HERO: {
            auto* hero = World::current().findOfType<Platformer2DUserControl>();
            // When the search finds nothing the target becomes empty, which has the same effect on
            // the camera's position as NONE.
            target = hero ? hero->object().self() : Ref<Object>();
            break;
        }
        case FollowTarget::ENEMY: {
            auto* enemy = World::current().findOfType<EnemyChasingController>();
            target = enemy ? enemy->object().self() : Ref<Object>();
            break;
        }
        default: return;
    }
    followMode = FollowModes::standard;
    start(MoveTo(leadOf(FollowModes::standard)));
}

void Camera2DFollow::setFollowMode(FollowModes mode) {
    // Applies the lead at once, so the aim point jumps and only the smoothing in onLateFrame
    // softens it; returnToFollowMode slides the lead instead.
    followMode = mode;
    if (mode == FollowModes::standard || mode == FollowModes::chasing || mode == FollowModes::escaping)
        followTranslateVector = leadOf(mode);
}

void Camera2DFollow::returnToFollowMode(FollowModes mode) {
    followMode = mode;
    // Going from chasing to escaping covers 8 units, which takes about 0.8 s at leadSpeed.
    start(MoveTo(leadOf(mode)));
}

Routine Camera2DFollow::MoveTo(float value) {
    while (std::abs(followTranslateVector - value) >= closeEnough) {
        co_await nextFrame();
        // Steps on game time, so the slide stands still while the game is paused and goes on
        // afterwards.
        followTranslateVector = moveTowards(followTranslateVector, value, leadSpeed * World::current().time().delta);
    }
}

void Camera2DFollow::DelayCameraFollowTarget(float delay, FollowTarget which) { start(delayedTarget(delay, which)); }

Routine Camera2DFollow::delayedTarget(float delay, FollowTarget which) {
    co_await seconds(delay);
    // The search happens after the delay, so a target that appears in the meantime is found.
    SetFollowTarget(which);
}

void Camera2DFollow::ZoomCamera(float camSize, bool isIndependentTime) {
    start(isIndependentTime ? realTimeZoom(camSize) : gameTimeZoom(camSize));
}

Routine Camera2DFollow::gameTimeZoom(float camSize) {
    zoomStartTime = static_cast<float>(World::current().time().time);
    for (;;) {
        co_await nextFrame();
        Camera* cam = camera();
        if (!cam || std::abs(cam->size - camSize) < closeEnough) co_return;
        // The share of zoomDuration that has passed on the game clock. Halfway, at 0.5, a zoom
        // from 5.2 to 7.2 stands at 6.2.
        const float t = (static_cast<float>(World::current().time().time) - zoomStartTime) / zoomDuration;
        cam->size = smoothStep(zoomInitial, camSize, t);
    }
}

Routine Camera2DFollow::realTimeZoom(float camSize) {
    // In this routine the field counts elapsed real seconds from zero, whereas gameTimeZoom keeps
    // the starting moment of the game clock in it.
    zoomStartTime = 0.0f;
    Camera* cam = camera();
    if (!cam || std::abs(cam->size - camSize) <= closeEnough) co_return;
    for (;;) {
        co_await nextFrame();
        // Fetched again after each wait, as the camera component may have been removed between
        // frames.
        cam = camera();
        if (!cam) co_return;
        zoomStartTime += IndependentTime::deltaTime;
        cam->size = smoothStep(zoomInitial, camSize, zoomStartTime / zoomDuration);
        if (std::abs(cam->size - camSize) <= closeEnough) co_return;
    }
}

void Camera2DFollow::SetBaseCameraSize() {
    if (Camera* cam = camera()) cam->size = baseCameraSize;
}

void Camera2DFollow::onLateFrame() {
    const Object* t = target.tryGet();
    const glm::vec3 p = t ? t->transform().position() : lastTargetPosition;
    targetPos = p;

    // Ahead: the lead along x; along y a gentle rise with the target's height, stepping up past a = 7.5.
    const float a = std::abs(p.y + 2.5f);
    // A target at y = 2.5 gives a = 5 and an aim of 1.33 + 0.25 = 1.58; the least aim is 0.25, at
    // y = -2.5.
    float aheadY = 2.0f * a / 7.5f + 0.25f;
    // At y = 6, a is 8.5 and the aim 2.52 + 0.2 = 2.72. Below y = -10 the added term is strongly
    // negative and pulls the aim down, so that minY ends up holding the camera.
    if (a > 7.5f) aheadY += p.y - 5.8f;
    // In standard mode at 16:9 the aim lies 2.5 + 8.24 = 10.74 units ahead along x; the smoothed
    // camera trails that point while the target runs.
    aheadTargetPos = glm::vec3(p.x + followTranslateVector + halfScreenMove, aheadY, cameraZ);

    const float dt = World::current().time().delta;
    const glm::vec3 here = object().transform().position();
    // currentVelocity carries the speed of each axis from frame to frame, so it must not be reset
    // between calls. The shorter time for y makes the camera follow height changes faster than the
    // run.
    float x = smoothDamp(here.x, aheadTargetPos.x, currentVelocity.x, xSmoothTime, dt);
    float y = smoothDamp(here.y, aheadTargetPos.y, currentVelocity.y, ySmoothTime, dt);
    // std::clamp needs minY <= maxY. As onCreate raises minY with the view size, the configured
    // maxY has to leave room for the tallest view.
    y = std::clamp(y, minY, maxY);
    // A NaN passes through the clamp, and since the next frame starts from the present position it
    // would never leave the camera again; the aim point takes its place.
    if (std::isnan(x) || std::isnan(y)) {
        x = aheadTargetPos.x;
        y = aheadTargetPos.y;
    }
    newPos = glm::vec3(x, y, cameraZ);
    object().transform().setPosition(newPos);
    lastTargetPosition = p;
}

}  // namespace zarn
