#pragma once

#include <glm/vec3.hpp>

#include "platform/scene/Component.h"
#include "platform/scene/EnumNames.h"

namespace zarn {

class Camera;

/// The run's camera: it trails its target (the hero, the chasing enemy in a cut scene, or the last place of the
/// target when there is none) with a lead ahead along x, smoothed, its y kept within [minY, maxY], and zooms for
/// the hand-off to a battle. It sits on the main camera and places it after every other per-frame step.
class Camera2DFollow final : public Component {
public:
    enum class FollowModes { standard = 0, chasing = 1, escaping = 2 };
    enum class FollowTarget { HERO = 0, ENEMY = 1, NONE = 2 };
    static void describe(Schema<Camera2DFollow>& s);

    /// The lead of each mode, world units along x.
    static float leadOf(FollowModes mode);

    FollowModes followMode = FollowModes::standard;
    float maxY = 25.0f;
    float minY = -1.0f;  ///< Raised by the view's size at creation.
    Ref<Object> target;
    glm::vec3 lastTargetPosition{0.0f};
    glm::vec3 currentVelocity{0.0f};     ///< Rate states of the x and y smoothing.
    float followTranslateVector = 2.5f;  ///< The lead, on top of halfScreenMove.
    float zoomInitial = 5.12f;           ///< The size every zoom starts from.
    float zoomDuration = 0.05f;          ///< Seconds.
    float zoomStartTime = 0.0f;
    float baseCameraSize = 5.12f;
    float orthographicSize = 0.0f;
    float halfScreenMove = 0.0f;  ///< Half the view's width less one unit.
    glm::vec3 newPos{0.0f}, targetPos{0.0f}, aheadTargetPos{0.0f};

    void SetFollowTarget(FollowTarget which);
    /// The lead jumps to the mode's value.
    void setFollowMode(FollowModes mode);
    /// The lead eases to the mode's value.
    void returnToFollowMode(FollowModes mode);
    /// Eases the lead to `value` at 10 units per second of game time.
    Routine MoveTo(float value);
    /// SetFollowTarget after `delay` seconds of game time.
    void DelayCameraFollowTarget(float delay, FollowTarget which);
    /// Zooms from zoomInitial to `camSize` over zoomDuration, on real time with `isIndependentTime`.
    void ZoomCamera(float camSize, bool isIndependentTime);
    void SetBaseCameraSize();

private:
    void onCreate() override;
    void onStart() override;
    void onLateFrame() override;

    Routine delayedTarget(float delay, FollowTarget which);
    Routine gameTimeZoom(float camSize);
    Routine realTimeZoom(float camSize);
    Camera* camera() const;
};

template <>
inline const EnumNames<Camera2DFollow::FollowModes> enumNames<Camera2DFollow::FollowModes>{
    {"standard", Camera2DFollow::FollowModes::standard},
    {"chasing", Camera2DFollow::FollowModes::chasing},
    {"escaping", Camera2DFollow::FollowModes::escaping}};

template <>
inline const EnumNames<Camera2DFollow::FollowTarget> enumNames<Camera2DFollow::FollowTarget>{
    {"HERO", Camera2DFollow::FollowTarget::HERO},
    {"ENEMY", Camera2DFollow::FollowTarget::ENEMY},
    {"NONE", Camera2DFollow::FollowTarget::NONE}};

}  // namespace zarn
