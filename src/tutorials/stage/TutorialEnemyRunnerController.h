#pragma once

#include "platform/scene/Codec.h"
#include "platform/scene/Component.h"
#include "platform/scene/Schema.h"

namespace zarn {

class Animator;

/// The small running animal of the biting tutorial: it runs to the right at about the hero's pace, with a slow
/// sway of ±0.25 in its run factor, until the hero's head ("HeroHead") reaches it; then it bleeds, falls and
/// lies still until the tutorial revives it (tutorialReset, also each time the component is enabled).
class TutorialEnemyRunnerController final : public Component {
public:
    static void describe(Schema<TutorialEnemyRunnerController>& s);

    float maxSpeed = 10.0f;  ///< Units a second at run factor 1.
    TemplateRef BloodFx;
    bool isKnocked = false;
    bool isDead = false;
    float move = 0.0f;
    float moveSmoothTime = 0.3f;
    float moveVelocity = 0.0f;
    float randomShift = 0.0f;  ///< A phase for the sway; the tutorial's one runner keeps 0.

    /// Alive and running again.
    void tutorialReset();
    void Move(float newMove, bool jump, bool attack);
    /// The death clip's event, which eases a run's animal to a stop; here its step is off once it is bitten.
    void SetIsHitSlow() {}

private:
    void onCreate() override;
    void onEnable() override;
    void onPhysicsStep() override;
    void onTriggerEnter(Collider& other) override;
    void Hit();

    Ref<Animator> anim;
};

}  // namespace zarn
