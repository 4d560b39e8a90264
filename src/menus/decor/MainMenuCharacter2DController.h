#pragma once

#include <glm/vec3.hpp>

#include "runner/hero/PlatformerCharacter2D.h"

namespace zarn {

/// The hero of the main menu: the run's platform motor with no player behind it. It wears the hatchling's body
/// ("HeroStates/ZarnDynamic1", loaded below it as "CurrentCharacter"), is told once where to go (Run), runs there
/// and lets the motor brake it to a stop, kicking up dust while it runs on the ground.
class MainMenuCharacter2DController final : public PlatformerCharacter2D {
public:
    static void describe(Schema<MainMenuCharacter2DController>& s);

    static constexpr const char* bodyPath = "HeroStates/ZarnDynamic1";
    /// The run ends this far (world units along x, in the parent's space) short of the destination; the motor's
    /// smoothing then carries the hero most of the rest of the way.
    static constexpr float stopShort = 2.85f;

    Ref<Object> currentCharacter;  ///< The body, child "CurrentCharacter".
    float speed = 0.0f;            ///< The body's x velocity this frame, units per second.
    float runSpeed = 0.0f;         ///< The motor's input: 1 runs right, -1 left, 0 stands.
    glm::vec3 destinationPos{0.0f};

    /// Turns towards `destination` (world x against the hero's) and runs until within `stopShort` of it.
    void Run(glm::vec3 destination);
    /// Puts a new body in place of the old one. Whatever the stage asked for, the body is the hatchling's; the
    /// stage only picks the roar.
    void LoadHeroState(int state);

private:
    void onCreate() override;
    void onFrame() override;
    Routine RunToPosition();
};

}  // namespace zarn
