#pragma once

#include <glm/glm.hpp>

#include "platform/scene/Component.h"
#include "platform/scene/Schema.h"

namespace zarn {

class CircleCollider;

/// A wasp nest: the first collider to enter its circle trigger sets the swarm (its first child) off; the swarm
/// shows at once, chases what set it off for 0.2 s + 0.75 s and then stings the hero. The sight of the swarm is the
/// warning. The nest reacts once per life; which layers may reach its trigger is its template's choice. Pooled.
class Wasps final : public Component {
public:
    Ref<Object> transform_;        ///< The nest itself.
    Ref<Object> waspParticles;     ///< The swarm: the first child.
    glm::vec3 initPosition{0.0f};  ///< The nest's local position at creation.
    float initialRate = 0;
    Ref<Object> targetTransform;  ///< What set the swarm off.
    glm::vec3 velocity{0.0f};
    Ref<CircleCollider> circleCollider2D;
    float elapsedTime = 0;  ///< Seconds of the chase.

    static void describe(Schema<Wasps>& s);

    Routine ChaseZarn();

private:
    void onCreate() override;
    void onEnable() override;
    void onTriggerEnter(Collider& other) override;
};

}  // namespace zarn
