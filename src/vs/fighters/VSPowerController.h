#pragma once

#include "platform/scene/Component.h"

namespace zarn {

class SpriteRenderer;
class TextRenderer;

/// The VS power button with its counter of charges (HeroGameState::superAttackCount). The button's object
/// "BtnVSPower" is also its command; the controller spends a charge through UseVSPower.
class VSPowerController final : public Component {
public:
    static void describe(Schema<VSPowerController>& s);

    Ref<Object> btnVSPower;                    ///< child "BtnVSPower"
    Ref<TextRenderer> textVSPowerCount;        ///< child "TextVSPowerCount"
    Ref<TextRenderer> TextVSPowerCountShadow;  ///< child "TextVSPowerCountShadow"
    int vsPowNo = 0;                           ///< the count shown

    /// A charge is left.
    bool IsLeftVSPower() const { return vsPowNo > 0; }
    /// Spends one charge, saves the hero and refreshes; nothing without a charge.
    void UseVSPower();
    /// Reads the count and shows it: "+99" from 100, the button faded when there is none.
    void CheckVSPowerNumber();

private:
    void onStart() override;
};

}  // namespace zarn
