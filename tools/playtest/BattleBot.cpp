#include "BattleBot.h"

#include <cmath>

#include <glm/trigonometric.hpp>

#include "Playtest.h"
#include "platform/input/ScriptedInputSource.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/scene/World.h"
#include "vs/games/GamePowerBarController.h"
#include "vs/games/GameQuickTap.h"
#include "vs/sweeps/GameSliderTimingController.h"
#include "vs/sweeps/GameSpinController.h"
#include "vs/sweeps/SliderTiming.h"
#include "vs/sweeps/Spinner.h"

namespace zarn::playtest {

namespace {

constexpr double frameSeconds = 1.0 / Playtest::framesPerSecond;
/// How far the finger circles the spinner in the time of one tap, degrees: a quick hand is a quick wrist.
constexpr float turnPerTap = 90.0f;
/// The finger's circle around the spinner's centre, world units.
constexpr float circleRadius = 1.2f;
/// Once the slider's arrow is past the middle, a tap still pays inside this part of the range.
constexpr float lateShare = 0.8f;

glm::vec2 onScreen(const Object& object) {
    const Camera* camera = Camera::main();
    return camera ? camera->worldToScreen(object.transform().position()) : glm::vec2(0.0f);
}

}  // namespace

BattleBot::BattleBot(BotSkill skill, std::uint32_t seed) : skill_(skill), random_(seed) {}

bool BattleBot::act(Playtest& playtest) {
    now_ += frameSeconds;
    if (tapDown_) {
        playtest.pointer().release();
        tapDown_ = false;
        return true;
    }
    const Game game = world().time().scale > 0 ? runningGame(playtest) : Game::None;
    if (game != playing_) {
        letGo(playtest);
        playing_ = game;
        playingSince_ = now_;
        firstSeen_.clear();
        tapAt_.reset();
        lastArrowX_.reset();
        tappedSlider_ = false;
    }
    if (game == Game::None) return false;
    if (now_ - playingSince_ < skill_.reactSeconds) return true;
    switch (game) {
        case Game::PowerBar: playPowerBar(playtest); break;
        case Game::QuickTap: playQuickTap(playtest); break;
        case Game::Slider: playSlider(playtest); break;
        case Game::Spin: playSpin(playtest); break;
        case Game::None: break;
    }
    return true;
}

void BattleBot::letGo(Playtest& playtest) {
    if (tapDown_ || circling_) playtest.pointer().release();
    tapDown_ = false;
    circling_ = false;
}

BattleBot::Game BattleBot::runningGame(const Playtest&) const {
    World& w = world();
    if (const auto* g = w.findOfType<GamePowerBarController>(); g && g->isRun) return Game::PowerBar;
    if (const auto* g = w.findOfType<GameQuickTap>(); g && g->isRun) return Game::QuickTap;
    if (const auto* g = w.findOfType<GameSliderTimingController>(); g && g->isRun) return Game::Slider;
    if (const auto* g = w.findOfType<GameSpinController>(); g && g->isRun) return Game::Spin;
    return Game::None;
}

void BattleBot::playPowerBar(Playtest& playtest) {
    // Every new touch pushes the bar up: tap as fast as the hand allows.
    if (mayTap()) tap(playtest, openGround());
}

void BattleBot::playQuickTap(Playtest& playtest) {
    const GameQuickTap* game = world().findOfType<GameQuickTap>();
    if (!game) return;
    for (const Ref<Object>& slot : game->pointsArray) {
        const Object* ring = slot.tryGet();
        if (!ring || !ring->activeInHierarchy()) continue;
        // A burst ring stays in view with its collider off while its paw strikes; a player's eye moves on from it.
        if (const Collider* c = ring->get<Collider>(); c && !c->enabled()) continue;
        // Each ring is seen when it shows, and tapped once noticed, up to the miss late.
        auto [seen, fresh] = firstSeen_.try_emplace(ring, now_);
        if (fresh)
            seen->second += skill_.missSeconds > 0 ? random_.range(0.0f, static_cast<float>(skill_.missSeconds)) : 0.0f;
        if (now_ - seen->second < skill_.reactSeconds || !mayTap()) continue;
        tap(playtest, onScreen(*ring));
        // A tapped ring closes; should it stay, it is tapped again after another look.
        seen->second = now_;
        return;
    }
}

void BattleBot::playSlider(Playtest& playtest) {
    const GameSliderTimingController* game = world().findOfType<GameSliderTimingController>();
    const SliderTiming* slider = game ? game->slider.tryGet() : nullptr;
    if (!slider || tappedSlider_) return;
    const float x = slider->arrowX();
    const float half = slider->keptHalfWidth();
    if (tapAt_) {
        if (now_ >= *tapAt_) {
            tap(playtest, openGround());
            tappedSlider_ = true;
        }
        return;
    }
    const std::optional<float> last = lastArrowX_;
    lastArrowX_ = x;
    if (!last) return;
    const float speed = (x - *last) / static_cast<float>(frameSeconds);
    if (speed == 0.0f) return;
    const double toMiddle = -x / speed;
    const double late = skill_.missSeconds > 0 ? random_.range(0.0f, static_cast<float>(skill_.missSeconds)) : 0.0;
    if (toMiddle >= 0 && toMiddle <= frameSeconds)
        tapAt_ = now_ + late;
    else if (toMiddle < 0 && std::abs(x) < lateShare * half)
        tapAt_ = now_;  // noticed only past the middle: take what the range still pays
}

void BattleBot::playSpin(Playtest& playtest) {
    const Spinner* spinner = world().findOfType<Spinner>();
    const Camera* camera = Camera::main();
    if (!spinner || !camera) return;
    const glm::vec2 centre = onScreen(spinner->object());
    const float radius = circleRadius * camera->pixelsPerUnit();
    const float turn = turnPerTap * static_cast<float>(skill_.tapsPerSecond);
    // Angles run counter-clockwise from straight up; clockwise is down the angles.
    if (circling_) angle_ -= turn * static_cast<float>(frameSeconds);
    const float a = glm::radians(angle_);
    const glm::vec2 at = centre + radius * glm::vec2(-std::sin(a), std::cos(a));
    if (circling_) {
        playtest.pointer().drag(at.x, at.y);
    } else {
        playtest.pointer().press(at.x, at.y);
        circling_ = true;
    }
}

void BattleBot::tap(Playtest& playtest, glm::vec2 screen) {
    playtest.pointer().press(screen.x, screen.y);
    tapDown_ = true;
    lastTap_ = now_;
}

bool BattleBot::mayTap() const { return now_ - lastTap_ >= 1.0 / skill_.tapsPerSecond; }

glm::vec2 BattleBot::openGround() {
    // Between the fighters' heads and the floor, clear of the pause and VS power buttons at the top and sides.
    const glm::vec2 screen(Camera::screenSize());
    return {screen.x * 0.5f, screen.y * 0.45f};
}

}  // namespace zarn::playtest
