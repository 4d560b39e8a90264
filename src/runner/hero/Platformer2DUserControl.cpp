/*
 * Turns the input of a frame into one call of the motor's Move. onFrame resets the command
 * members, lets readTouches or readKeys raise them, then passes them on, so a command lasts one
 * frame unless the input raises it again. The touch path also marks the control pictures as
 * touched, using the list that findButtons takes from the scene. The screen size is read once at
 * creation, and the touch zones are built from it.
 */
#include "runner/hero/Platformer2DUserControl.h"

#include <spdlog/spdlog.h>

#include "core/state/GameManagerScript.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/scene/World.h"
#include "runner/hero/ButtonRunnerTouchEffect.h"
#include "runner/hero/PlatformerCharacter2D.h"
#include "runner/hero/TouchZones.h"
#include "runner/run/RunnerGameController.h"

namespace zarn {

void Platformer2DUserControl::describe(Schema<Platformer2DUserControl>& s) {
    s.method("TurnOff", &Platformer2DUserControl::TurnOff)
        .method("TurnOn", &Platformer2DUserControl::TurnOn)
        .method("KeyAction", &Platformer2DUserControl::KeyAction);
}

void Platformer2DUserControl::onCreate() {
    character = object().get<PlatformerCharacter2D>();
    const glm::ivec2 screen = Camera::screenSize();
    screenWidth = static_cast<float>(screen.x);
    screenHeight = static_cast<float>(screen.y);
    // A screen 1000 pixels high gives 240.
    clickablebuttonWidthPixels = 0.24f * screenHeight;
    runnerGameController = RunnerGameController::find();
    findButtons();
}

void Platformer2DUserControl::findButtons() {
    buttons_.clear();
    // The control pictures hang below the run controller's "ControlButtons".
    Object* holder = nullptr;
    // The controller's own reference comes first; the search by name serves when there is no
    // controller or its reference is empty.
    if (RunnerGameController* run = runnerGameController.tryGet()) holder = run->ControlButtons.tryGet();
    if (!holder && World::exists()) holder = World::current().find("ControlButtons");
    if (!holder) return;
    // Children without the effect are skipped and leave no gap, so the index given to touched()
    // counts only those that have it.
    for (const auto& child : holder->children())
        if (auto* effect = child->get<ButtonRunnerTouchEffect>()) buttons_.emplace_back(effect);
}

void Platformer2DUserControl::TurnOn() {
    // Pictures that were absent at creation may exist by now; a list already filled is kept.
    if (buttons_.empty()) findButtons();
    userControl = true;
}

void Platformer2DUserControl::onEnable() { start(recordButtonMode()); }

Routine Platformer2DUserControl::recordButtonMode() {
    // The wait lets a spawner that appears or is set up during the enabling frame be seen.
    co_await nextFrame();
    if (const SpawnerManager* spawner = World::current().findOfType<SpawnerManager>()) {
        buttonMode = spawner->activeButtonsMode;
    } else {
        spdlog::warn("Spawner manager not found button mode set to all");
        buttonMode = SpawnerManager::activeButtonsModes::all;
    }
}

void Platformer2DUserControl::onFrame() {
    moveSpeed = 1.0f;
    jump = attack = crouch = down = false;

    GameManagerScript* manager = GameManagerScript::Instance();
    if (userControl && manager && Input::exists()) {
        // With touch support the key map is not read at all.
        if (Input::current().touchSupported())
            readTouches(manager->settings.controlsMode == Settings::ControlsModes::ScreenClick);
        else
            readKeys(manager->settings);
    }
    if (PlatformerCharacter2D* motor = character.tryGet()) motor->Move(moveSpeed, crouch, jump, attack, down, false);
}

void Platformer2DUserControl::readTouches(bool screenClick) {
    const Input& input = Input::current();
    // With no finger down, the next hold starts counting from zero.
    if (input.touchCount() == 0) {
        touchDuration = 0.0f;
        return;
    }
    const TouchZones zones(screenWidth, screenHeight);
    // Fingers add up: the loop raises commands and clears none, so one finger can slow the run
    // while another jumps.
    for (int i = 0; i < input.touchCount(); ++i) {
        const Touch& touch = input.touch(i);
        const TouchZones::Zone zone = screenClick ? zones.screenClick(touch.position) : zones.standard(touch.position);
        switch (zone.command) {
            case TouchZones::Command::Jump:
                // Only the first frame of a touch jumps, while the picture stays marked for the
                // whole hold. Attack and slow have no such test and apply on every frame of the
                // touch.
                if (touch.phase == TouchPhase::Began) jump = true;
                touched(zone.picture);
                break;
            case TouchZones::Command::Down: downActions(touch); break;
            case TouchZones::Command::Attack:
                attack = true;
                touched(zone.picture);
                break;
            case TouchZones::Command::Slow:
                moveSpeed = 0.5f;
                touched(zone.picture);
                break;
            case TouchZones::Command::None: break;
        }
    }
}

void Platformer2DUserControl::downActions(const Touch& touch) {
    if (touch.phase == TouchPhase::Began) touchDuration = 0.0f;
    touched(1);
    touchDuration += World::current().time().delta;
    // A release after 0.2 s crouches on the frames past 0.1 s and drops on the last one. A release
    // after 0.5 s only crouches.
    if (touch.phase == TouchPhase::Ended && touchDuration < tapSeconds)
        down = true;
    else if (touchDuration > crouchSeconds)
        crouch = true;
}

void Platformer2DUserControl::touched(int picture) {
    if (picture < 0 || picture >= static_cast<int>(buttons_.size())) return;
    if (ButtonRunnerTouchEffect* effect = buttons_[static_cast<size_t>(picture)].tryGet()) effect->setTouched();
}

void Platformer2DUserControl::readKeys(Settings& settings) {
    using Names = Settings::ControlsNames;
    if (settings.GetKeyDown(Names::Jump)) jump = true;
    if (settings.GetKey(Names::Down)) down = true;
    if (settings.GetKey(Names::Slow)) moveSpeed = 0.5f;
    if (settings.GetKey(Names::Crouch)) crouch = true;
    if (settings.GetKeyDown(Names::Attack)) attack = true;
    // Time slow goes straight to the run controller instead of through Move; an empty reference is
    // looked up again first.
    if (settings.GetKeyDown(Names::TimeSlow)) {
        if (!runnerGameController) runnerGameController = RunnerGameController::find();
        if (RunnerGameController* run = runnerGameController.tryGet()) run->ButtonTimeSlowClick();
    }
}

}  // namespace zarn
