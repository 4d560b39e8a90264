#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Schema.h"

namespace zarn {

class CharacterBehaviourScript;
class Collider;

/// A tunnel of bones the hero has to burst through: it sizes itself to the hero's growth stage one frame after each
/// enabling (smaller and lower for stage 2 and above) and, when anything but the hero's head trigger enters it,
/// tells the hero's collision component, which bursts the bones, takes the tunnel away and hurts the hero by the
/// tunnel's tag. Pooled.
class BoneTunnelScript final : public Component {
public:
    Ref<Collider> newCollider2D;
    /// The hero's collision component: set on the template, else the live one, taken when enabled.
    Ref<CharacterBehaviourScript> characterBehaviourScript;

    static void describe(Schema<BoneTunnelScript>& s);

    /// The tunnel's own collider, looked up on first use.
    Collider* Collider2D();

    Routine SetSize();

private:
    void onEnable() override;
    void onTriggerEnter(Collider& other) override;
};

}  // namespace zarn
