#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/EnumNames.h"
#include "platform/scene/Schema.h"

namespace zarn {

/// Gives its object back to the pool once the camera has passed it (20 units behind it, or 40 above or below), after
/// a time, or both. The first piece of a platform strip carries the collider of the whole strip; for it the distance
/// is lengthened by the strip's length and that added collider goes when the piece goes back.
///
/// It lives as long as its pooled copy is out: taking the copy out enables it and starts its routines, giving the
/// copy back disables it and ends them.
class RecyclerScript final : public Component {
public:
    enum class RecycleType { Time_ = 0, Distance = 1, TimeOrDistance = 2 };

    float RecycleTime = 5;  ///< Seconds after enabling for the time rule.
    RecycleType recycleType = RecycleType::Distance;
    bool destroyCollider = false;  ///< Remove the object's box collider when it is disabled.
    Ref<Object> cameraTransform;   ///< The main camera, taken whenever enabled.

    static void describe(Schema<RecyclerScript>& s);

    /// Restarts the recycler with only the distance rule, `distance` units further behind the camera, and marks the
    /// object's box collider for removal.
    void PlatformColliderRecycler(float distance);
    Routine RecycleByTime();
    Routine CheckIfOutside(float distance);

private:
    void onEnable() override;
    void onDisable() override;
    /// Gives the object back when it is still active in the scene.
    void recycleIfActive();
};

template <>
inline const EnumNames<RecyclerScript::RecycleType> enumNames<RecyclerScript::RecycleType>{
    {"Time_", RecyclerScript::RecycleType::Time_},
    {"Distance", RecyclerScript::RecycleType::Distance},
    {"TimeOrDistance", RecyclerScript::RecycleType::TimeOrDistance}};

}  // namespace zarn
