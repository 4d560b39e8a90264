#pragma once

#include <glm/vec3.hpp>

#include "platform/scene/Component.h"
#include "platform/scene/Schema.h"

namespace zarn {

class MainMenuCharacter2DController;

/// The main menu's painted backdrop. On very wide screens it grows a little so that its edges stay out of view,
/// and when the menu starts it puts the menu hero on its nearest plane ("Plan_1"), off screen on the right, and
/// a second later sends it running in.
class BackgroundMenuController final : public Component {
public:
    static void describe(Schema<BackgroundMenuController>& s);

    static constexpr const char* heroPath = "HeroStates/HeroMainMenu";
    /// What stands in when the menu hero is missing.
    static constexpr const char* defaultHeroPath = "HeroStates/HeroState1";
    /// Wider than this (width over height), the backdrop is drawn at `wideScale`.
    static constexpr float wideAspect = 1.9f;
    static constexpr float wideScale = 1.1f;
    /// Where the hero is made (world units), where it is sent, and after how many seconds of game time.
    static constexpr glm::vec3 heroStart{12.0f, 0.0f, 0.0f};
    static constexpr glm::vec3 heroDestination{4.12f, 0.0f, 0.0f};
    static constexpr float heroDelay = 1.0f;

    int heroState = 1;                        ///< The hero stage shown, 1..5: names the hero's object.
    Ref<MainMenuCharacter2DController> zarn;  ///< The menu hero; empty when none could be made.

    /// Makes the menu hero under "Plan_1", named "HeroState" + the stage the player has reached.
    void LoadZarn();
    /// Waits `delay` seconds of game time, then sends the hero running towards `destination`.
    Routine ZarnMoveTo(glm::vec3 destination, float delay);

private:
    void onCreate() override;
    void onStart() override;
};

}  // namespace zarn
