// The free-ticket clock of the currency bar. Its state lives in the hero record, so a countdown goes on while the
// game is closed; each bar outside the run runs a routine that reads it ten times a second and grants the ticket
// when it runs out.

#include "core/CoreServices.h"
#include "core/state/GameManagerScript.h"
#include "core/state/LiveGame.h"
#include "platform/render/TextRenderer.h"
#include "platform/scene/World.h"
#include "platform/system/SystemServices.h"
#include "progression/currency/PointsManager.h"

namespace zarn {

namespace {

/// A countdown that seems longer than this has met a new month (or a clock set back): it resumes from resumeAt.
constexpr float longestCountdown = 14400.0f;
constexpr long long resumeAt = 14000;
constexpr float tick = 0.1f;

}  // namespace

long long PointsManager::clockNow() {
    const LocalDateTime now = CoreServices::current().system.clock.now();
    return now.day() * 86400LL + now.hour() * 3600LL + now.minute() * 60LL + now.second();
}

void PointsManager::StartTimer(int seconds) {
    HeroGameState& hero = liveManager().heroGameState;
    hero.beginTime = clockNow();
    hero.initSecondsLeft = seconds;
    hero.addedLots = false;
    if (Object* egg = eggPic.tryGet()) egg->transform().setLocalScale(glm::vec3(1.0f));
    liveManager().isLotteryActive = false;
    if (!hero.firstStartSlotMachine) runClock();
}

void PointsManager::startSlotMachineRefresh() { runClock(); }

void PointsManager::runClock() { start(slotMachineClock()); }

Routine PointsManager::slotMachineClock() {
    for (;;) {
        HeroGameState& hero = liveManager().heroGameState;
        const long long now = clockNow();
        secondsLeft = static_cast<float>(hero.initSecondsLeft - (now - hero.beginTime));
        if (secondsLeft > longestCountdown) {
            hero.beginTime = now - resumeAt;
            secondsLeft = static_cast<float>(resumeAt);
        }
        setTimeDisplay(static_cast<int>(secondsLeft));
        co_await seconds(tick);
        if (secondsLeft <= 0.0f) break;
    }
    // Run out.
    GameManagerScript& game = liveManager();
    HeroGameState& hero = game.heroGameState;
    game.isLotteryActive = true;
    hero.usedLots = false;
    if (hero.firstStartSlotMachine) {
        // A fresh player's first countdown only sets the clock going; the ticket comes with the next one.
        hero.firstStartSlotMachine = false;
    } else if (hero.addedLots) {
        // Another routine granted this countdown's ticket.
        refreshLotsCount();
        co_return;
    } else {
        hero.AddLots(1);
        hero.addedLots = true;
    }
    game.SaveHero();
    refreshLotsCount();
}

std::string PointsManager::clockText(int s) {
    const int secondsPart = s % 60;
    const int minutesPart = s / 60 % 60;
    const std::string secondsText = (secondsPart < 10 ? ":0" : ":") + std::to_string(secondsPart);
    const std::string minutesText = (minutesPart < 10 ? "0" : "") + std::to_string(minutesPart);
    if (s >= 3600) return std::to_string(s / 3600) + ":" + minutesText + secondsText;
    if (s >= 60) return minutesText + secondsText;
    return "00" + secondsText;
}

void PointsManager::setTimeDisplay(int s) {
    if (s == lastDrawClock) return;
    lastDrawClock = s;
    // A second hand: a step back each second, upright once the countdown is over.
    if (Object* hand = clockHand.tryGet())
        hand->transform().setLocalEulerAngles(glm::vec3(0.0f, 0.0f, s > 0 ? static_cast<float>(s % 60) * 6.0f : 0.0f));
    Object* clock = TimeLeft.tryGet();
    TextRenderer* text = clock ? clock->get<TextRenderer>() : nullptr;
    if (!text) return;
    text->text = s <= 0 ? zeroTimerText : clockText(s);
}

}  // namespace zarn
