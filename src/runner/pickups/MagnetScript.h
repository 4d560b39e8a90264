#pragma once

#include "platform/physics/CircleCollider.h"
#include "platform/scene/Component.h"
#include "platform/scene/Schema.h"

namespace zarn {

/// The meat magnet of the run: a trigger circle that follows the hero for a while and pulls every piece of meat
/// that enters it towards the hero. The run controller makes it once per scene at the first magnet bonus and
/// starts it again at each one; it is active exactly while it works.
///
/// Its circle lies on the layer "Magnet", which meets the layer "Meat" of the meat pieces and nothing else: a
/// circle ten units wide must not set off the hazards, triggers and pickups it sweeps over.
class MagnetScript final : public Component {
public:
    static void describe(Schema<MagnetScript>& s);

    /// Works for `level` + 6 s of game time from now: pulls in progress stop, the count-down starts afresh.
    void StartWorking(int level);

    /// The object followed and pulled towards: the hero's root (tagged "Hero"), looked up on first use and kept.
    Object* Target();
    float TimeLeft() const { return timeLeft; }

    float forceRadius = 10.0f;      ///< World units: the circle's radius.
    float forceMultiplier = 12.0f;  ///< World units per second: the pull's speed.

private:
    void onEnable() override;
    void onDisable() override;
    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;
    /// Follows the target and counts the time left down, once a frame.
    Routine ZasysaczMiesa();
    /// Pulls one piece of meat towards the target, once a frame.
    Routine Magnet(Ref<Object> piece);

    Ref<CircleCollider> collider2d;
    Ref<Object> target;
    float timeLeft = 0.0f;
};

}  // namespace zarn
