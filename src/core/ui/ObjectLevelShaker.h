#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/scene/Component.h"
#include "platform/scene/Schema.h"

namespace zarn {

/// A decaying jitter of an object's position (and tilt) around the pose it was created in: every 0.05 s of game
/// time it moves to a random point within `shakeAmount` of its rest position, until `shake` has run down, then
/// it is back at rest. `shake` runs down by `decreaseFactor` per real second of frame time, so with a factor of 0
/// (what a bar's tremble sends) it lasts until BackToBasePos. Reached by the message "Shake" with four numbers.
class ObjectLevelShaker final : public Component {
public:
    static constexpr float stepInterval = 0.05f;  ///< Seconds of game time between jitters.

    float shake = 2.0f;            ///< What is left of the shake; it jitters while above 0.
    float shakeAmount = 0.1f;      ///< Radius of the position jitter, local units.
    float rotationAmount = 10.0f;  ///< Most tilt about z either way, degrees.
    float decreaseFactor = 0.0f;   ///< How fast `shake` runs down per real second.
    bool shakeEnabled = false;     ///< Set in content: shake from creation on. True while a shake runs.
    bool shakeRotationEnabled = false;
    bool destroyAfter = false;  ///< Destroy the object once the shake has run down.

    glm::vec3 originalPos{0.0f};                         ///< Local position at creation: the rest position.
    glm::quat originalRotation{1.0f, 0.0f, 0.0f, 0.0f};  ///< World rotation at creation.

    static void describe(Schema<ObjectLevelShaker>& s);

    /// Sets the four values and starts the shake afresh (a running one is replaced), around the same rest pose.
    void Shake(float shake, float shakeAmount, float rotationAmount, float decreaseFactor);
    /// Stops at once: back at rest, and nothing more moves.
    void BackToBasePos();

private:
    void onCreate() override;
    Routine shaking();
    void rest();
};

}  // namespace zarn
