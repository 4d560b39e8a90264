#pragma once

#include <glm/glm.hpp>

#include "platform/scene/Component.h"
#include "platform/scene/Schema.h"

namespace zarn {

class Animator;
class Camera;
class Rigidbody;

/// The pterodactyl that flies left at the hero at a height of 2.6: 24 units ahead of the hero it screeches once,
/// 7 units ahead it swoops down to a point in front of the hero (4.5 ahead, 1 above), and once it is lower than
/// 1.1 above the hero it flies away up and to the left. Placed by level patterns and taken away by the recycler;
/// each enabling starts it afresh. Whether its touch hurts is the hero's business (its trigger is tagged "Ptero").
class PterodactylController final : public Component {
public:
    float maxSpeed = 4;  ///< Units a second.
    Ref<Rigidbody> rigBody;
    bool isFlightLeft = false;
    bool isAttack = false;  ///< Swooping.
    bool isFliesAway = false;
    Ref<Camera> mainCamera;
    Ref<Animator> anim;
    float heroDistance = 0;  ///< Bird x − hero x at the last check.
    Ref<Object> heroTransform;
    float basePos = 0;
    float smoothTime = 0.2f;  ///< Seconds.
    glm::vec3 velocity{0.0f};
    glm::vec3 targetPos{0.0f};
    bool isSoundPlayed = false;

    static void describe(Schema<PterodactylController>& s);

    void startAttack();
    void playAttackSound();
    // Animation events.
    void EndAttack();
    void AnimatorEndAttack() {}
    void BackToBasePose();
    void DelayAttack(float wait);

    Routine Init();
    Routine CheckHeroPos(float waitTime);

private:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void onFrame() override;
    Routine attackAfter(float wait);
};

}  // namespace zarn
