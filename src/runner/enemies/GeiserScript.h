#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/EnumNames.h"
#include "platform/scene/Schema.h"

namespace zarn {

class ParticleSystem;

/// A geyser of water or lava that erupts in a cycle once the camera comes within 20 units: a pause of 0.3 to 1 s,
/// the spray and its sound, half a second later the hit box (tagged "Geiser" or "LavaGeiser", which the hero's
/// collisions read) for as long as the spray emitter's duration, then half a second of spray and half a second of
/// rest. The half second of spray before the hit box is the warning. A tutorial geyser erupts once, 0.3 s after it
/// is armed; switching the component off and on arms it again.
class GeiserScript final : public Component {
public:
    enum class GeiserTypes { Water = 0, Lava = 1 };

    Ref<Object> colider;                       ///< The hit box, shown only while the eruption can hurt.
    Ref<zarn::ParticleSystem> ParticleSystem;  ///< The spray; its duration is how long the hit box stays.
    bool isTutorial = false;
    GeiserTypes geiserType = GeiserTypes::Water;

    static void describe(Schema<GeiserScript>& s);

    Routine CheckCameraPos();
    Routine Erupt();

private:
    void onEnable() override;
    void showSpray(bool shown);
    void showHitBox(bool shown);
};

template <>
inline const EnumNames<GeiserScript::GeiserTypes> enumNames<GeiserScript::GeiserTypes>{
    {"Water", GeiserScript::GeiserTypes::Water}, {"Lava", GeiserScript::GeiserTypes::Lava}};

}  // namespace zarn
