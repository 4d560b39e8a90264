#pragma once

#include <glm/vec3.hpp>

#include "platform/scene/Component.h"

namespace zarn {

/// Shakes a transform about its rest position on the message "Shake" (duration in seconds, offset radius in
/// local units, run-out per real second) while the player's camera-shake setting is on; "StopShake" stops it.
class CameraShaker final : public Component {
public:
    static void describe(Schema<CameraShaker>& s);

    /// Game seconds between two offsets.
    static constexpr float stepSeconds = 0.05f;

    Ref<Object> camTransform;  ///< What shakes; set in the scene.
    float shake = 0.0f;        ///< Shake time left, seconds.
    float shakeAmount = 0.7f;  ///< Radius of the random offset.
    float decreaseFactor = 1.0f;
    bool makeShake = false;  ///< A shake is under way.
    glm::vec3 originalPos{0.0f};

    void Shake(float duration, float amount, float decrease);
    void StopShake();

private:
    void onEnable() override;
    Routine MakeShake();
};

}  // namespace zarn
