/*
 * Runs one round of the spin game. InitGame zeroes the clock, sets the Spinner and the sound going
 * and starts the countdown routine; from then on the round ends either when the countdown calls
 * EndTimer or when another ending is called first. The endings that carry a strength write it to
 * the shared VSModel::ATTACK_EFFECTIVNESS_HERO before they report, so the value is in place when
 * the report goes out.
 */
#include "vs/sweeps/GameSpinController.h"

#include "platform/audio/AudioSource.h"
#include "platform/scene/World.h"
#include "vs/combat/VSDifficultLevel.h"
#include "vs/combat/VSModel.h"
#include "vs/sweeps/HeroVSPower.h"
#include "vs/sweeps/Spinner.h"

namespace zarn {

void GameSpinController::describe(Schema<GameSpinController>& s) {
    describeGame(s);
    s.field("timeLimit", &GameSpinController::timeLimit);
    s.method("InitGame", &GameSpinController::InitGame)
        .method("EndTimer", &GameSpinController::EndTimer)
        .method("SuperAttack", &GameSpinController::SuperAttack)
        .method("GameOver", &GameSpinController::GameOver)
        .method("MissAttack", &GameSpinController::MissAttack)
        .method("GameWin", &GameSpinController::GameWin)
        .method("CloseGame", &GameSpinController::CloseGame);
}

void GameSpinController::onEnable() {
    if (Object* child = object().child("Spinner")) spinner = child->get<Spinner>();
    container();
    Show();
}

// The index is the fight's difficulty row, so the limit set here replaces a value loaded through
// the schema.
void GameSpinController::onStart() {
    timeLimit = Spinner::timeLimits[static_cast<size_t>(VSDifficultLevel::GamesTableRow())];
}

void GameSpinController::InitGame() {
    timer = 0.0f;
    if (Spinner* s = spinner.tryGet()) s->Init();
    if (auto* sound = object().get<AudioSource>()) sound->play();
    isRun = true;
    start("Timer", countDown());
}

Routine GameSpinController::countDown() {
    for (;;) {
        co_await seconds(0.05f);
        // endRound clears isRun, so a wait that was still pending adds no more time and cannot end
        // the round twice.
        if (!isRun) co_return;
        timer += world().time().delta;
        if (timer >= timeLimit) {
            EndTimer();
            co_return;
        }
    }
}

void GameSpinController::endRound() {
    stop("Timer");
    isRun = false;
    if (auto* sound = object().get<AudioSource>()) sound->stop();
}

void GameSpinController::EndTimer() {
    endRound();
    Spinner* s = spinner.tryGet();
    // On a time-out the Spinner is still stepping; without this it could go on to send "GameOver"
    // or "SuperAttack" for a round already reported.
    if (s) s->isRun = false;
    // A bar at 80 gives 1.3. Without a Spinner the hit counts 1.0, the same as a half-full bar.
    VSModel::ATTACK_EFFECTIVNESS_HERO = s ? s->GetEffectivenes() : 1.0f;
    report("Attack", true);
    Hide();
}

void GameSpinController::SuperAttack() {
    endRound();
    VSModel::ATTACK_EFFECTIVNESS_HERO = 1.5f;
    report("SuperAttack");
    Hide();
}

void GameSpinController::GameOver() { MissAttack(); }

void GameSpinController::MissAttack() {
    endRound();
    report("MissAttack");
    Hide();
}

void GameSpinController::GameWin() {
    endRound();
    report("Attack", true);
    Hide();
}

void GameSpinController::CloseGame() { Hide(); }

// No attack is reported here: the VS power takes the place of this round's outcome.
void GameSpinController::CancelGame() {
    endRound();
    if (Spinner* s = spinner.tryGet()) s->isRun = false;
    HeroVSPower::start();
    Hide();
}

void GameSpinController::ResetGame() {
    if (Spinner* s = spinner.tryGet()) s->ResetSpinner();
}

}  // namespace zarn
