/*
 * Runs a round of tapping rings. Enabling the object refills the pool of free slots and calls
 * Show; InitGame then draws the round's rings from that pool and sets isRun. While it is set, a
 * new touch goes by name to the ring under it, and the ring answers through ClosePoint when tapped
 * or EndTime when full. Either ending reports to the battle, clears isRun and hides the game.
 */
#include "vs/games/GameQuickTap.h"

#include <algorithm>
#include <cmath>

#include <spdlog/spdlog.h>

#include "core/CoreServices.h"
#include "core/input/Finger.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/system/SystemServices.h"
#include "vs/combat/VSDifficultLevel.h"
#include "vs/combat/VSModel.h"

namespace zarn {

void GameQuickTap::describe(Schema<GameQuickTap>& s) {
    describeGame(s);
    s.field("pointsArray", &GameQuickTap::pointsArray)
        .field("speed", &GameQuickTap::speed)
        .field("pointsNumber", &GameQuickTap::pointsNumber);
    s.method("EndTime", &GameQuickTap::EndTime)
        .method("CloseGame", &GameQuickTap::CloseGame)
        .method("ClosePoint", &GameQuickTap::ClosePoint)
        .method("WinGame", &GameQuickTap::WinGame);
}

float GameQuickTap::effectivenessOf(float t) { return std::clamp(std::abs(t - 1.0f) + 0.5f, 0.0f, 1.0f) + 0.5f; }

void GameQuickTap::onEnable() {
    for (auto& point : pointsArray)
        if (point) point->setActive(false);
    container();
    // Rebuilt at each enable, because ShowRandomPoint removes what it draws; it has to be full
    // again before InitGame runs.
    pointsPool.clear();
    for (int i = 0; i < static_cast<int>(pointsArray.size()); ++i) pointsPool.push_back(i);
    Show();
}

void GameQuickTap::onStart() {
    container();
    auto [low, high] = table[VSDifficultLevel::GamesTableRow()];
    // The range leaves out its upper end, hence the + 1: the row {4, 6} asks for range(4, 7) and
    // gives 4, 5 or 6.
    pointsNumber = CoreServices::current().system.gameRandom.range(low, high + 1);
}

void GameQuickTap::InitGame() {
    currentPointsNumber = pointsNumber;
    for (int i = 0; i < pointsNumber; ++i) ShowRandomPoint();
    isRun = true;
}

void GameQuickTap::ShowRandomPoint() {
    // The content holds enough slots for the largest count; a shorter list shows what it has.
    if (pointsPool.empty()) return;
    const int at = CoreServices::current().system.gameRandom.range(0, static_cast<int>(pointsPool.size()));
    const int slot = pointsPool[at];
    if (pointsArray[slot]) pointsArray[slot]->setActive(true);
    // Removing the index keeps a slot from being drawn twice: from {0, 1, 2}, at = 1 shows slot 1
    // and leaves {0, 2}, where at = 1 now means slot 2.
    pointsPool.erase(pointsPool.begin() + at);
}

void GameQuickTap::onFrame() {
    // A paused battle holds the rings where they are; a press on the pause menu is no tap.
    if (!isRun || paused()) return;
    if (Finger::state() == Finger::State::BEGAN) checkTouch(Finger::realPosition());
}

void GameQuickTap::checkTouch(glm::vec3 pos) {
    Collider* hit = Physics::current().overlapPoint(glm::vec2(pos));
    if (hit && hit->object().tag() == "Enemy") hit->object().send("Clicked");
}

void GameQuickTap::ClosePoint(float animDuration) {
    currentPointsNumber -= 1;
    // Earlier rings only count down; with three rings the first two times are dropped and the
    // third reaches WinGame.
    if (currentPointsNumber <= 0) WinGame(animDuration);
}

void GameQuickTap::WinGame(float animDuration) {
    // Stored before the report, so that the value is in place when Attack is handled.
    VSModel::ATTACK_EFFECTIVNESS_HERO = effectivenessOf(animDuration);
    spdlog::info("VSModel.ATTACK_EFFECTIVNESS_HERO: {}", VSModel::ATTACK_EFFECTIVNESS_HERO);
    report("Attack", true);
    isRun = false;
    Hide();
}

void GameQuickTap::EndTime() {
    // Several rings can fill up in one round; the first one ends it, and the rest must not report
    // another miss.
    if (!isRun) return;
    report("MissAttack");
    isRun = false;
    Hide();
}

void GameQuickTap::CloseGame() { Hide(); }

void GameQuickTap::CancelGame() {
    // Cleared first, so that a ring filling up from here on no longer counts as a miss.
    isRun = false;
    StartHeroVSPowerAttack();
    Hide();
}

}  // namespace zarn
