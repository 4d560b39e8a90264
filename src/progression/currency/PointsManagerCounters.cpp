// The currency bar's counters: they run from what they show to the wallets, slowly at first and 10 % faster each
// step, so that any difference takes about the same two seconds.

#include <algorithm>
#include <cmath>

#include "core/state/GameManagerScript.h"
#include "platform/render/TextRenderer.h"
#include "platform/scene/World.h"
#include "progression/currency/PointsManager.h"

namespace zarn {

namespace {

constexpr float stepSeconds = 0.05f;
constexpr double stepsToRun = 100;    ///< a difference's first step is this fraction of it
constexpr double acceleration = 1.1;  ///< each step is this much longer than the last
constexpr float popScale = 1.25f;
const glm::vec3 popShift{-0.3f, -0.1f, 0.0f};

}  // namespace

double PointsManager::stepTowards(double value, double target, double step) {
    // A step of at least one, on values that are whole numbers held exactly, always reaches the target.
    step = std::max(step, 1.0);
    if (std::abs(target - value) <= step) return target;
    return value < target ? value + step : value - step;
}

void PointsManager::OnRefreshHeroValues() {
    const HeroGameState& hero = GameManagerScript::Instance()->heroGameState;
    speedCounters = std::abs(meats - hero.CurrentMeatsCollected()) / stepsToRun;
    speedCountersDiamonds = std::abs(diamonds - hero.DiamondsCount()) / stepsToRun;
    if (refreshCountersRunning) return;
    refreshCountersRunning = true;
    start("refreshCounters", refreshCounters());
}

Routine PointsManager::refreshCounters() {
    if (Object* group = CanvasOfPoints.tryGet()) {
        restScale_ = group->transform().localScale();
        restPosition_ = group->transform().localPosition();
        group->transform().setLocalScale(restScale_ * popScale);
        group->transform().setLocalPosition(restPosition_ + popShift);
    }
    float elapsed = 0.0f;
    for (;;) {
        const float frame = world().time().unscaledDelta;
        elapsed += frame;
        while (elapsed >= stepSeconds) {
            const HeroGameState& hero = GameManagerScript::Instance()->heroGameState;
            speedCounters *= acceleration;
            speedCountersDiamonds *= acceleration;
            meats = stepTowards(meats, hero.CurrentMeatsCollected(), speedCounters);
            diamonds = stepTowards(diamonds, hero.DiamondsCount(), speedCountersDiamonds);
            SetMeatsTextValue(static_cast<int>(meats));
            SetDiamondsTextValue(static_cast<int>(diamonds));
            if (static_cast<int>(meats) == hero.CurrentMeatsCollected() &&
                static_cast<int>(diamonds) == hero.DiamondsCount()) {
                endCounters();
                co_return;
            }
            elapsed = frame;
        }
        co_await nextFrame();
    }
}

void PointsManager::endCounters() {
    if (!refreshCountersRunning) return;
    refreshCountersRunning = false;
    if (Object* group = CanvasOfPoints.tryGet()) {
        group->transform().setLocalScale(restScale_);
        group->transform().setLocalPosition(restPosition_);
    }
}

void PointsManager::SetInstantCountersValues() {
    const HeroGameState& hero = GameManagerScript::Instance()->heroGameState;
    SetMeatsTextValue(hero.CurrentMeatsCollected());
    SetDiamondsTextValue(hero.DiamondsCount());
}

void PointsManager::SetMeatsTextValue(int value) {
    if (TextRenderer* text = MeatsAmount.tryGet()) text->text = std::to_string(value);
}

void PointsManager::SetDiamondsTextValue(int value) {
    if (TextRenderer* text = DiamondsAmount.tryGet()) text->text = std::to_string(value);
}

}  // namespace zarn
