#pragma once

namespace zarn {

/// How a sweep game that the player's VS power cancels starts the hero's VS-power attack: the hero fighter (the
/// component registered as "VSCharacterController" on the copy under the scene's "HeroContainer") is told
/// "VSPowerAttack" by name, so that the games do not depend on how the fighters are built. Outside a battle
/// there is no hero and nothing happens.
class HeroVSPower {
public:
    HeroVSPower() = delete;
    /// Returns whether a hero took it.
    static bool start();
};

}  // namespace zarn
