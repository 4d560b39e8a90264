// The rules of a run, applied to the hero record: starting and resuming, distance and the two bars, hits and
// life, meat and score, death, and the end of a level.

#include <spdlog/spdlog.h>

#include <cmath>

#include "core/state/GameLevel.h"
#include "core/state/GameManagerScript.h"
#include "core/state/HeroGameState.h"
#include "core/state/IRunListener.h"
#include "core/state/Model.h"
#include "platform/scene/World.h"

namespace zarn {

namespace {

using GameStates = Model::GameStates;

bool chaseOrEscape() {
    return Model::GAME_STATE == GameStates::State_Chase || Model::GAME_STATE == GameStates::State_Escape;
}

// A run bar falls this much per unit of distance while the hero runs slower than this speed.
constexpr float slowRunSpeed = 8;
constexpr float slowRunBarChangeFactor = -0.5f;
constexpr float fullBar = 100;

}  // namespace

IRunListener* HeroGameState::runController() {
    if (!runController_ && World::exists())
        if (IRunListener* found = world().findOfType<IRunListener>())
            runController_ = &dynamic_cast<Component&>(*found);
    return dynamic_cast<IRunListener*>(runController_.tryGet());
}

void HeroGameState::ResetLevel() {
    collectPattern = false;
    levelDeaths = 0;
    levelMeatsCollected = 0;
    hitsToAvoid = 0;
    perfectLevel = true;
    indestructibilityWorking = false;
    currentState = HeroStates::alive;
    currentLifePoints = initialLifePoints;
    rageBarValue = Constants::initialRageBarValue;
    runBarValue = Constants::initialRunBarValue;
    currentScore = 0;
    currentDistance = 0;
}

void HeroGameState::ResetLevelBetweenBigBossFight() {
    runBarValue = Constants::initialRunBarValue;
    currentState = HeroStates::alive;
}

void HeroGameState::Resurrect() {
    indestructibilityWorking = false;
    collectPattern = false;
    hitsToAvoid = 0;
    currentState = HeroStates::alive;
    currentLifePoints = initialLifePoints;
    // A chase or escape run that ended with an empty run bar would lose the new life in the next frame: the
    // bar starts again where a run continued after a battle does.
    if (runBarValue <= 0) runBarValue = Constants::initialRunBarValue;
}

void HeroGameState::NextEndlessLevel(int endlessDifficultyLevel) {
    currentState = HeroStates::alive;
    rageBarValue = 0;
    Constants::BONE_COLLECT_VALUE *= 0.75f;
    spdlog::info("Endless level {} started", endlessDifficultyLevel);
}

void HeroGameState::AddDistance(float distance, float speed) {
    if (chaseOrEscape())
        AddRunBarValue(distance *
                       (speed > slowRunSpeed ? Constants::distanceRunBarChangeFactor : slowRunBarChangeFactor));
    else if (Model::GAME_STATE != GameStates::State_VS)
        AddRageBarValue(distance * Constants::distanceRageBarChangeFactor);
    currentDistance += distance;
    totalDistance += distance;
}

void HeroGameState::AddRageBarValue(float rage) {
    if (currentState != HeroStates::alive) return;
    rageBarValue += rage;
    if (rageBarValue < fullBar) return;
    if (Model::GAME_STATE == GameStates::State_Endless) {
        currentState = HeroStates::endlessLevelChangeRun;  // the next endless level empties the bar
    } else {
        rageBarValue = fullBar;
        currentState = HeroStates::win;
    }
    if (IRunListener* run = runController()) run->RunBarFilledUp();
}

void HeroGameState::AddRunBarValue(float rage) {
    if (currentState != HeroStates::alive) return;
    runBarValue += rage;
    if (runBarValue <= 0) {
        currentState = HeroStates::deadRun;
        runBarValue = 0;
        if (IRunListener* run = runController()) run->ChasingEnd();
    } else if (runBarValue >= fullBar) {
        if (IRunListener* run = runController()) run->RunBarFilledUp();
        currentState = HeroStates::win;
        runBarValue = fullBar;
    }
}

void HeroGameState::GetHit(std::string_view tag) {
    if (currentState == HeroStates::dead || currentState == HeroStates::deadRun) return;
    if (tag == "BoneCollect") {
        // Eating, not a hit: the meat itself was counted by the caller.
        if (collectPattern) return;
        if (Model::GAME_STATE == GameStates::State_Standard || Model::GAME_STATE == GameStates::State_Endless)
            AddRageBarValue(Constants::BONE_COLLECT_VALUE);
        else
            AddRunBarValue(Constants::BONE_COLLECT_VALUE);
        return;
    }
    perfectLevel = false;  // even a hit that is then absorbed spoils a perfect run
    if (indestructibilityWorking) return;
    if (hitsToAvoid >= 1) {
        --hitsToAvoid;
        if (IRunListener* run = runController()) run->ToughSkinEffect();
        return;
    }
    OnCollision();
    if (tag.find("Lava") != std::string_view::npos || tag == "PoisonedBushes") {
        currentLifePoints = 0;
    } else {
        AddLifePoint(-1);
        if (chaseOrEscape()) AddRunBarValue(Constants::getChaseBarChangeValue(tag));
    }
    if (currentLifePoints <= 0)
        if (IRunListener* run = runController()) run->GameOver(2, false);
}

void HeroGameState::AddLifePoint(int value) {
    currentLifePoints = std::clamp(currentLifePoints + value, 0, Constants::maxLifePoints);
    OnLifePointsChange();
}

void HeroGameState::Death() {
    currentLifePoints = 0;
    currentState = HeroStates::dead;
    levelDeaths += 1;
    totalDeaths += 1;
    OnDeath();
}

void HeroGameState::collectMeats(int increaseValue) {
    const int counted = increaseValue == 1 && scoreBoosterActive ? 2 : increaseValue;
    levelMeatsCollected += counted;
    setCurrentMeatsCollected(meats_ + counted);
    totalMeatsCollected += counted;
    currentScore += Constants::meatPoints;
    totalScore += Constants::meatPoints;
    OnClickedMeatCollect(counted);
}

void HeroGameState::MissionScore() { OnScore(currentScore); }

GameLevel* HeroGameState::CurrentLevel() const {
    GameManagerScript* manager = GameManagerScript::Instance();
    return manager ? manager->GetCurrentLevel() : nullptr;
}

ScoreInfo HeroGameState::Win(float Time, bool isBossLevel) {
    ScoreInfo info;
    GameLevel* level = CurrentLevel();
    if (!level) {
        spdlog::error("A level was won with no level table to record it in");
        return info;
    }
    using PowerUp = PowerUpState;
    if (level->LevelStatus != GameLevel::LevelStatuses::Completed) {
        info.completed = true;
        ++levelsFinished;
        const int number = level->LevelNumber;
        if (number % 9 == 0 && number != Constants::ZARN_STATE_RANGE_3) {
            if (number == Constants::ZARN_STATE_RANGE_1 || number == Constants::ZARN_STATE_RANGE_2)
                newVekkUnlocked = true;
            GameManagerScript* manager = GameManagerScript::Instance();
            if (manager->openStage != stagesEnum::seventh)
                manager->openStage = static_cast<stagesEnum>(static_cast<int>(manager->openStage) + 1);
        }
        if (isBossLevel) ++bossesKilled;
        level->LevelStatus = GameLevel::LevelStatuses::Completed;
        // The first completions of levels 3, 6 and 9 lend their power-up for three uses.
        const auto lend = [](PowerUp& state, int& count) {
            if (state == PowerUp::unlimited) return;
            state = PowerUp::limited;
            count += 3;
        };
        if (number == 3) lend(doubleJumpState, doubleJumpCount);
        if (number == 6) lend(toughSkinState, toughSkinCount);
        if (number == 9) lend(timeSlowState, timeSlowCount);
    }
    if (Time < Constants::FastFinishedLevelTime &&
        (level->bestTime == 0 || level->bestTime >= Constants::FastFinishedLevelTime))
        ++fastFinishedLevels;

    const float over = Time - level->timeLimit;
    float bonus = 0;
    if (over <= 0)
        bonus = Constants::maxTimeBonus;
    else if (over < Constants::bonusSecondsCount)
        bonus = (Constants::bonusSecondsCount - over) * Constants::maxTimeBonus / Constants::bonusSecondsCount;
    currentScore += bonus;
    totalScore += bonus;

    if (level->bestTime == 0 || level->bestTime > Time) level->bestTime = Time;

    // Three fifths of the limit, counted in whole fifths: 0.6f times 3000 is a hair over 1800 in floats, which
    // would leave a score of exactly 1800 with one canine.
    const double fifths = std::round(Constants::MiddleScoreLimit * 5.0);
    const int canines = currentScore >= level->scoreLimit                                       ? 3
                        : 5.0 * currentScore >= fifths * static_cast<double>(level->scoreLimit) ? 2
                                                                                                : 1;
    if (currentScore > level->bestScore) {
        // The stored canines are those of the best score, never lowered by a weaker run.
        info.bestScore = true;
        level->bestScore = currentScore;
        level->levelProgress = static_cast<GameLevel::LevelProgress>(canines);
    }
    if (perfectLevel && !level->perfectLevel) {
        info.perfect = true;
        ++perfectLevels;
        level->perfectLevel = true;
    }
    info.progress = canines;
    return info;
}

ScoreInfo HeroGameState::GameOverEndless(float /*time*/) {
    ScoreInfo info;
    if (currentDistance > bestEndlessDistance) bestEndlessDistance = currentDistance;
    if (currentScore > bestEndlessScore) {
        info.bestScore = true;
        bestEndlessScore = currentScore;
    }
    info.progress = 0;
    if (GameManagerScript* manager = GameManagerScript::Instance()) manager->SaveGame();
    return info;
}

void HeroGameState::AddVsEnemiesKilled() {
    ++vsEnemiesKilled;
    OnVSWin();
}

}  // namespace zarn
