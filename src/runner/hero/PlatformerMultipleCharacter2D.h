#pragma once

#include "runner/hero/PlatformerCharacter2D.h"

namespace zarn {

/// The runner's hero: the motor on the hero root, with a body for each growth stage loaded at run time from
/// "HeroStates/ZarnDynamic1" to "HeroStates/ZarnDynamic3" as the child "CurrentCharacter". The body carries the
/// animator, the floor circle, the animation-event receiver and "GroundCheck" with the dust and puff emitters.
class PlatformerMultipleCharacter2D final : public PlatformerCharacter2D {
public:
    static void describe(Schema<PlatformerMultipleCharacter2D>& s);

    /// Stage the hero is created with when the level names none.
    static constexpr int defaultStage = 1;
    static constexpr const char* bodyPath = "HeroStates/ZarnDynamic";

    Ref<Object> currentCharacter;  ///< The loaded body; empty before the first load.

    /// Loads the body of growth stage `state` (clamped to 1..3) in place of the current one.
    void LoadHeroState(int state);

private:
    void onCreate() override;
};

}  // namespace zarn
