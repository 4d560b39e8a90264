#include "vs/games/GamePowerBarController.h"

#include "core/input/Finger.h"
#include "platform/scene/World.h"
#include "vs/combat/VSDifficultLevel.h"
#include "vs/combat/VSModel.h"
#include "vs/fighters/VSBarScript.h"

namespace zarn {

void GamePowerBarController::describe(Schema<GamePowerBarController>& s) {
    describeGame(s);
    s.field("decreaseFactor", &GamePowerBarController::decreaseFactor)
        .field("increaseFactor", &GamePowerBarController::increaseFactor)
        .field("startValue", &GamePowerBarController::startValue)
        .field("timeLimit", &GamePowerBarController::timeLimit);
    s.method("EndTimer", &GamePowerBarController::EndTimer)
        .method("MissAttack", &GamePowerBarController::MissAttack)
        .method("SuperAttack", &GamePowerBarController::SuperAttack)
        .method("GameOver", &GamePowerBarController::GameOver)
        .method("GameWin", &GamePowerBarController::GameWin)
        .method("CloseGame", &GamePowerBarController::CloseGame);
}

void GamePowerBarController::findBar() {
    if (bar) return;
    if (Object* holder = World::current().find("PowerBar")) bar = holder->get<VSBarScript>();
}

void GamePowerBarController::onEnable() {
    findBar();
    container();
    // The bar's first reset slides its picture by a distance measured in the world, so it is made here, before
    // the entry animation moves, scales and turns the game in this frame; made at the first start it would
    // measure the game in the entry's first pose and leave the bar out of its groove.
    if (bar && !barReset_) {
        bar->ResetBar(100.0f, 0.0f);
        barReset_ = true;
    }
    Show();
}

void GamePowerBarController::onStart() {
    const Tuning& row = table[VSDifficultLevel::GamesTableRow()];
    increaseFactor = row.increaseFactor;
    timeLimit = row.timeLimit;
    findBar();
    container();
}

void GamePowerBarController::Show() {
    Game::Show();
    if (bar) bar->StartValue = startValue;
}

void GamePowerBarController::InitGame() {
    timer = 0.0f;
    if (auto* sound = object().get<AudioSource>()) sound->play();
    if (bar) bar->CurrentValue = startValue;
    isRun = true;
}

void GamePowerBarController::onFrame() {
    // A paused battle (time scale 0) holds the round as it stands: the bar does not drain, and presses on the
    // pause menu are not pushes.
    if (!isRun || !bar || paused()) return;
    timer += World::current().time().delta;
    if (Finger::state() == Finger::State::BEGAN) bar->CurrentValue += increaseFactor;
    bar->CurrentValue -= decreaseFactor;
    if (timer >= timeLimit)
        EndTimer();
    else if (bar->CurrentValue <= 0.0f)
        MissAttack();
    else if (bar->CurrentValue >= 100.0f)
        SuperAttack();
}

void GamePowerBarController::endRound() {
    if (auto* sound = object().get<AudioSource>()) sound->stop();
    isRun = false;
}

void GamePowerBarController::EndTimer() {
    endRound();
    if (bar) VSModel::ATTACK_EFFECTIVNESS_HERO = bar->CurrentValue / bar->MaxValue + 0.5f;
    report("Attack", true);
    Hide();
}

void GamePowerBarController::MissAttack() {
    endRound();
    report("MissAttack");
    Hide();
}

void GamePowerBarController::SuperAttack() {
    endRound();
    VSModel::ATTACK_EFFECTIVNESS_HERO = 1.5f;
    report("SuperAttack");
    Hide();
}

void GamePowerBarController::GameOver() {
    endRound();
    Hide();
}

void GamePowerBarController::GameWin() {
    endRound();
    Hide();
}

void GamePowerBarController::CloseGame() { Hide(); }

void GamePowerBarController::CancelGame() {
    endRound();
    StartHeroVSPowerAttack();
    Hide();
}

}  // namespace zarn
