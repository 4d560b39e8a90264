#pragma once

#include <vector>

#include "platform/scene/Component.h"
#include "runner/level/SpawnerManager.h"

namespace zarn {

class ButtonRunnerTouchEffect;
class PlatformerCharacter2D;
class RunnerGameController;
struct Settings;
struct Touch;

/// The player's hands on the running hero: once a frame it reads the touches (in the zones of the chosen touch
/// scheme, see TouchZones) or, without a touch screen, the key map, and hands the commands to the motor on the
/// same object. While the input is off the motor is still driven, at full run and with no commands.
class Platformer2DUserControl final : public Component {
public:
    static void describe(Schema<Platformer2DUserControl>& s);

    /// Below this a released hold in the down zone is a tap (a drop, or a push down in the air), seconds.
    static constexpr float tapSeconds = 0.3f;
    /// Past this a hold in the down zone crouches, seconds.
    static constexpr float crouchSeconds = 0.1f;

    Ref<PlatformerCharacter2D> character;
    bool jump = false, attack = false, crouch = false, down = false;  ///< This frame's commands.
    float moveSpeed = 1.0f;    ///< This frame's run factor: 1, or 0.5 while slowing.
    float screenWidth = 0.0f;  ///< Pixels, taken at creation.
    float screenHeight = 0.0f;
    float clickablebuttonWidthPixels = 0.0f;  ///< 0.24 of the screen's height.
    float touchDuration = 0.0f;               ///< How long the down-zone touch has lasted; one value for every finger.
    bool userControl = true;                  ///< Input is read.
    Ref<RunnerGameController> runnerGameController;  ///< The scene's run controller, or empty.
    /// The level's button set, recorded a frame after each enabling; which pictures show is the controller's.
    SpawnerManager::activeButtonsModes buttonMode = SpawnerManager::activeButtonsModes::all;

    /// The control pictures in child order: 0 jump, 1 down, 2 slow, 3 attack.
    const std::vector<Ref<ButtonRunnerTouchEffect>>& buttons() const { return buttons_; }

    void TurnOff() { userControl = false; }
    void TurnOn();
    void KeyAction(int) {}

private:
    void onCreate() override;
    void onEnable() override;
    void onFrame() override;

    void readTouches(bool screenClick);
    void readKeys(Settings& settings);
    void downActions(const Touch& touch);
    void touched(int picture);
    void findButtons();
    Routine recordButtonMode();

    std::vector<Ref<ButtonRunnerTouchEffect>> buttons_;
};

}  // namespace zarn
