/*
 * Runs the timing mini-game, in which one press must stop a moving slider in time. InitGame starts
 * the clock, and onLateFrame waits for a press or the time limit. Each round ends in one report to
 * the battle (a hit, a super attack or a miss) or, when the VS power interrupts it, in CancelGame
 * without a report. `isRun` is cleared on these ways out, so a finished round does not report
 * again.
 */
#include "vs/sweeps/GameSliderTimingController.h"

#include "core/input/Finger.h"
#include "core/scenes/ButtonClick.h"
#include "core/sound/SoundEffect.h"
#include "core/sound/SoundNames.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/scene/World.h"
#include "vs/combat/VSModel.h"
#include "vs/sweeps/HeroVSPower.h"
#include "vs/sweeps/SliderTiming.h"

namespace zarn {

void GameSliderTimingController::describe(Schema<GameSliderTimingController>& s) {
    describeGame(s);
    s.field("timeLimit", &GameSliderTimingController::timeLimit)
        .field("superAttackLevel", &GameSliderTimingController::superAttackLevel);
    s.method("InitGame", &GameSliderTimingController::InitGame)
        .method("EndTimer", &GameSliderTimingController::EndTimer)
        .method("GameWin", &GameSliderTimingController::GameWin)
        .method("SuperAttack", &GameSliderTimingController::SuperAttack)
        .method("MissAttack", &GameSliderTimingController::MissAttack)
        .method("GameOver", &GameSliderTimingController::GameOver)
        .method("CloseGame", &GameSliderTimingController::CloseGame);
}

void GameSliderTimingController::onEnable() {
    Object* bar = object().child("SliderTiming");
    if (!bar) bar = world().find("SliderTiming");
    slider = bar ? bar->get<SliderTiming>() : nullptr;
    container();
    Show();
}

// The tuning replaces whatever limit the scene's data gave the field.
void GameSliderTimingController::onStart() { timeLimit = SliderTiming::currentTuning().timeLimit; }

void GameSliderTimingController::InitGame() {
    timer = 0.0f;
    wasPaused = false;
    if (auto* sound = object().get<AudioSource>()) sound->play();
    if (slider) slider->Init();
    isRun = true;
}

void GameSliderTimingController::onLateFrame() {
    if (!isRun) return;
    if (paused()) {
        wasPaused = true;
        return;
    }
    // The frame in which the battle resumed: its press was on the pause menu.
    const bool resumed = wasPaused;
    wasPaused = false;
    // The clock is checked before the press, so a press in the very frame the limit is reached
    // comes too late and counts as a miss.
    timer += world().time().delta;
    if (timer >= timeLimit) {
        EndTimer();
        return;
    }
    // A press on a button belongs to that button and must not stop the slider as well.
    if (resumed || Finger::state() != Finger::State::BEGAN || pressOnButton()) return;

    stopSound();
    playSoundEffect(SoundNames::VSSliderTimingTouch);
    if (!slider) return MissAttack();
    slider->StopSlider();
    if (slider->CheckIsWin())
        GameWin();
    else
        MissAttack();
}

bool GameSliderTimingController::pressOnButton() {
    if (!Physics::exists()) return false;
    Collider* hit = Physics::current().overlapPoint(glm::vec2(Finger::realPosition()));
    // The button script may sit on a parent of the touched collider, so the parents are searched
    // too.
    return hit && hit->object().getInParent<ButtonClick>();
}

void GameSliderTimingController::EndTimer() {
    isRun = false;
    if (slider) slider->StopSlider();
    MissAttack();
}

void GameSliderTimingController::GameWin() {
    isRun = false;
    const float e = slider ? slider->GetAttackEffectiveness() : 0.0f;
    if (e >= superAttackLevel) return SuperAttack();
    // The effectiveness is raised by a half: 0.4 becomes 0.9. It is written before the report, so
    // that the damage roll can use this round's value.
    VSModel::ATTACK_EFFECTIVNESS_HERO = e + 0.5f;
    report("Attack", true);
    Hide();
}

void GameSliderTimingController::SuperAttack() {
    isRun = false;
    // A super attack has a fixed strength, however far the slider was above the level.
    VSModel::ATTACK_EFFECTIVNESS_HERO = 1.5f;
    report("SuperAttack");
    Hide();
}

void GameSliderTimingController::MissAttack() {
    isRun = false;
    report("MissAttack");
    Hide();
}

void GameSliderTimingController::GameOver() { MissAttack(); }

void GameSliderTimingController::CloseGame() { Hide(); }

// Called by the battle when the VS power is used in mid-game. The clock stops first, so no miss
// follows from the abandoned round.
void GameSliderTimingController::CancelGame() {
    isRun = false;
    HeroVSPower::start();
    Hide();
}

void GameSliderTimingController::ResetGame() {
    if (slider) slider->ResetSliderPos();
}

void GameSliderTimingController::stopSound() {
    if (auto* sound = object().get<AudioSource>()) sound->stop();
}

}  // namespace zarn
