/*
 * Drives the egg row's shuffle and final crack. onFrame starts nextShuffle whenever sounds are on,
 * none is playing and no move is pending; nextShuffle plays a sound and fits the next move to its
 * length. The flags `sound` and `_wait` gate this loop. The slot machine's controller calls
 * stopLottery and then endLottery, which cracks the egg of the last move.
 */
#include "progression/lottery/lotteryController.h"

#include <spdlog/spdlog.h>

#include "core/sound/SoundEffect.h"
#include "core/state/GameManagerScript.h"
#include "platform/animation/Animator.h"
#include "platform/scene/Schema.h"
#include "progression/lottery/AudioController.h"
#include "progression/lottery/SlotMachineController.h"

namespace zarn {
namespace {

constexpr int moveCount = 5;
/// The pause between the end of one shuffle sound and the next move.
constexpr float pauseBetweenMoves = 0.3f;

}  // namespace

void lotteryController::describe(Schema<lotteryController>& s) {
    s.field("particleSystem", &lotteryController::particleSystem)
        .field("currentAnimation", &lotteryController::currentAnimation)
        .method("crackEgg", &lotteryController::crackEgg);
}

void lotteryController::onStart() {
    anim = object().get<Animator>();
    audioController = object().get<AudioController>();
    sound = true;
    startLottery();
    for (int i = 0; i < moveCount; ++i) {
        // Keys run from 0 while the animation names count from 1, so index 4 holds \"lottery_5\".
        animations[i] = "lottery_" + std::to_string(i + 1);
        crackAnimation[i] = "cracked_" + std::to_string(i + 1);
    }
    // The scene's controller sits above the eggs and has chosen its mode by now.
    const SlotMachineController* machine = object().getInParent<SlotMachineController>();
    const GameManagerScript* manager = GameManagerScript::Instance();
    const bool lottery = machine && machine->isLotteryActive();
    if (!lottery && manager && manager->heroGameState.lotsCount <= 0) {
        if (anim) anim->speed = 0.0f;
        for (const char* effect :
             {"SlotMachineMoveEffect_left", "SlotMachineMoveEffect_center", "SlotMachineMoveEffect_right"})
            if (Object* child = object().child(effect)) child->setActive(false);
        sound = false;
    }
}

void lotteryController::onFrame() {
    if (!sound || _wait) return;
    if (audioController && audioController->isPlaying()) return;
    // Set before the routine starts, so that the following frames do not start a second one during
    // its pause.
    _wait = true;
    start("shuffle", nextShuffle());
}

Routine lotteryController::nextShuffle() {
    co_await seconds(pauseBetweenMoves);
    float length = 0.0f;
    if (audioController) length = audioController->playSound(audioController->getRandomSound(), 0.0f);
    // Without a sound the move keeps its own pace and is waited out.
    if (anim) anim->speed = length > 0.0f ? 1.0f / length : 1.0f;
    playAnimation();
    if (length <= 0.0f) co_await seconds(1.0f);
    _wait = false;
}

void lotteryController::startLottery() {
    if (anim) anim->setBool("stop", false);
}

void lotteryController::stopLottery() {
    stopAll();
    // stopAll can cut nextShuffle off before it clears the flag itself, so it is cleared here.
    _wait = false;
    sound = false;
    if (anim) anim->setBool("stop", true);
}

void lotteryController::endLottery() {
    playSoundEffect(SoundNames::Poof);
    if (particleSystem) particleSystem->setActive(true);
    if (anim) {
        // The last shuffle left the speed fitted to its sound; the crack plays at normal pace.
        anim->speed = 1.0f;
        anim->play(crackAnimation[currentAnimation], 0);
    }
    playSoundEffect(SoundNames::EggCrack);
}

void lotteryController::stopAnimation() { sound = false; }

void lotteryController::playAnimation() {
    // Steps before playing, so from 0 the first move is \"lottery_2\"; after index 4 it wraps to
    // 0.
    currentAnimation = (currentAnimation + 1) % moveCount;
    if (anim) anim->play(animations[currentAnimation], 0, 0.0f);
}

void lotteryController::crackEgg(int which) { spdlog::info("egg {} cracked", which); }

}  // namespace zarn
