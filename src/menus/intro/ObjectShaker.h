#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/scene/Component.h"

namespace zarn {

/// Makes a part of a story picture tremble: while a shake runs, every frame puts `objTransform` at a random
/// point within `shakeAmount` (world units, local space) of where it stood when the component was enabled, and,
/// with `shakeRotationEnabled`, tilts it up to `rotationAmount` degrees either way about z. `shake` (seconds at a
/// `decreaseFactor` of 1) runs down on scaled frame time; when it is spent the part is back exactly where and as
/// it stood, or, with `destroyAfter`, its object is destroyed. Reached by the message "Shake" with three numbers,
/// the same shape as the camera's.
class ObjectShaker final : public Component {
public:
    static void describe(Schema<ObjectShaker>& s);

    Ref<Object> objTransform;  ///< What trembles; this object when none is set.
    float shake = 2.0f;        ///< What is left of the shake.
    float shakeAmount = 0.1f;  ///< Radius of the random offset.
    float rotationAmount = 10.0f;
    float decreaseFactor = 1.0f;  ///< How fast `shake` runs down per second.
    bool shakeEnabled = false;    ///< A shake runs; set in content to shake from the start.
    bool shakeRotationEnabled = false;
    bool destroyAfter = false;

    glm::vec3 originalPos{0.0f};                         ///< Local position to return to.
    glm::quat originalRotation{1.0f, 0.0f, 0.0f, 0.0f};  ///< World rotation to return to.

    /// Starts a shake of `duration`, `amount` and `decrease` around the pose taken when the component was enabled.
    void Shake(float duration, float amount, float decrease);

private:
    void onEnable() override;
    void onFrame() override;
    Transform& target() const;

    /// The same rotation in the parent's frame: put back as it was, so the return is exact to the last bit.
    glm::quat originalLocalRotation_{1.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace zarn
