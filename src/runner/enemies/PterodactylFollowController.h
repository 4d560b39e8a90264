#pragma once

#include <glm/glm.hpp>

#include "platform/scene/Component.h"
#include "platform/scene/EnumNames.h"
#include "platform/scene/Schema.h"

namespace zarn {

class Animator;
class Camera;
class Rigidbody;

/// The pterodactyl that comes from behind: it waits high above the track (at `yPosStart`) until the hero has passed
/// it by 10 units, follows the hero low (at `yPos`), overtakes it 1.5 to 2.5 s later to attack in front of it,
/// and once its attack clip ends (the event AnimatorEndAttack) flies away up and to the right; back at its
/// starting height it deactivates itself. Placed by level patterns; each enabling starts it afresh.
class PterodactylFollowController final : public Component {
public:
    enum class FlightState { WaitForStart = 0, FlightRight = 1, Attack = 2, FliesAway = 3 };

    float maxSpeed = 7;
    Ref<Rigidbody> rigBody;
    bool isFlightRight = false;
    bool isAttack = false;
    bool isFliesAway = false;
    FlightState currentState = FlightState::WaitForStart;
    Ref<Camera> mainCamera;
    Ref<Animator> anim;
    float heroDistance = 0;  ///< Bird x − hero x at the last check.
    Ref<Object> heroTransform;
    float basePos = 0;
    float yPos = 2.3f;        ///< Height of the follow flight.
    float yPosStart = 10;     ///< Waiting and leaving height.
    float smoothTime = 0.3f;  ///< Seconds.
    glm::vec3 velocity{0.0f};
    glm::vec3 targetPos{0.0f};
    bool isSoundPlayed = false;

    static void describe(Schema<PterodactylFollowController>& s);

    void playAttackSound();
    // Animation events.
    void AnimatorEndAttack();
    void AnimatorAttackSound() {}
    void BackToBasePose() {}
    void startAttack();
    void DelayAttack(float wait);
    void EndAttack();

    Routine Init();
    Routine CheckHeroPos(float waitTime);
    Routine FlightRight();
    Routine WaitForAttack(float wait);
    Routine DelaySound(float wait);
    Routine AttackFromLeft();
    Routine FlyAwayFromLeft();

private:
    void onCreate() override;
    void onEnable() override;
    Routine attackAfter(float wait);
    /// One frame's smooth-damp of the bird toward a point.
    void glideTo(glm::vec3 target, float smoothing);
};

template <>
inline const EnumNames<PterodactylFollowController::FlightState> enumNames<PterodactylFollowController::FlightState>{
    {"WaitForStart", PterodactylFollowController::FlightState::WaitForStart},
    {"FlightRight", PterodactylFollowController::FlightState::FlightRight},
    {"Attack", PterodactylFollowController::FlightState::Attack},
    {"FliesAway", PterodactylFollowController::FlightState::FliesAway}};

}  // namespace zarn
