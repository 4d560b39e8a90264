/*
 * Runs one visit to the egg lottery, from the ticket to the payout. onStart either shows just the
 * clock or builds the prize table, enables the tap and uses a ticket. The tap enters through
 * stopLottery, which halts the eggs and hands over to endLottery; there the prize is drawn into
 * wonAward and timed routines are started for the label, the fanfare and the way out. Every exit
 * runs through backToPrevScene, and save credits wonAward to the hero record. The flags leaving_
 * and paid_ keep overlapping exits from paying or fading twice.
 */
#include "progression/lottery/SlotMachineController.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <array>

#include "core/CoreServices.h"
#include "core/scenes/ScreenFaderController.h"
#include "core/state/Constants.h"
#include "core/state/GameManagerScript.h"
#include "core/state/LiveGame.h"
#include "platform/audio/AudioSource.h"
#include "platform/input/Input.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextRenderer.h"
#include "platform/scene/World.h"
#include "platform/system/SystemServices.h"
#include "progression/currency/PointsManager.h"
#include "progression/lottery/AwardTable.h"
#include "progression/lottery/ScreenTap.h"
#include "progression/lottery/lotteryController.h"

namespace zarn {
namespace {

/// The moments of the result, from the tap.
constexpr float fanfareAfter = 1.0f;
constexpr float exitAllowedAfter = 1.5f;
constexpr float returnAfter = 4.0f;
/// The reminder first shows after this long without a tap, then blinks at this pace.
constexpr float reminderWait = 3.0f;
constexpr float reminderBlink = 0.5f;
/// How dark the scene grows behind the result, or behind the clock of a visit without a ticket.
constexpr float dimmed = 0.8f;
/// The prize label stands centred for amounts of one to four digits.
constexpr std::array<float, 4> labelX{-1.93f, -2.25f, -2.33f, -2.61f};

/// The icon of a prize kind in `awardSprite`.
std::size_t iconIndex(AwardKind kind) {
    switch (kind) {
        case AwardKind::Meat: return 0;
        case AwardKind::VS_Power: return 1;
        case AwardKind::Indestructibility: return 2;
        case AwardKind::Extra_Life: return 3;
        case AwardKind::Lots: return 4;
    }
    // Reached only by a value outside the listed kinds, which then gets the meat icon.
    return 0;
}

}  // namespace

void SlotMachineController::describe(Schema<SlotMachineController>& s) {
    s.field("isTest", &SlotMachineController::isTest)
        .field("awardSprite", &SlotMachineController::awardSprite)
        .method("ButtonClick", &SlotMachineController::ButtonClick)
        .method("backToPrevScene", &SlotMachineController::backToPrevScene)
        .method("StopEggs", &SlotMachineController::StopEggs);
}

// The clamp keeps the index inside the four entries: a negative count reads 600, and any count
// from 3 up reads 14400.
int SlotMachineController::coolDown(int started) {
    constexpr std::array<int, 4> lengths{600, 3600, 7200, 14400};
    return lengths[static_cast<std::size_t>(std::clamp(started, 0, 3))];
}

// Waking and starting ------------------------------------------------------------------------------------------

void SlotMachineController::onCreate() {
    // liveManager() is used from here on, so the game manager has to be in place first.
    ensureGameManager();
    Instance = this;
    if (CoreServices::exists()) CoreServices::current().system.app.setScreenSleep(ScreenSleep::SystemSetting);
    liveManager().InitMissionsManager();
}

void SlotMachineController::onStart() {
    GameManagerScript& game = liveManager();
    game.PlayInTimeMusic(SoundNames::menuMusic_1, Constants::musicMarkers1[2]);
    if (AudioSource* own = object().get<AudioSource>()) own->setVolume(game.settings.EffectsVolume);
    if (Object* fader = world().find("ScreenFader")) screenFader = fader->get<ScreenFaderController>();
    SlotTimer = PointsField = object().child("PointsFieldsManager");
    if (PointsField) pointsManager = PointsField->get<PointsManager>();
    reminder = object().child("reminder");
    Eggs = object().child("eggs");
    award = object().child("award");

    // The mode is settled here because the eggs read it through isLotteryActive() when they start.
    // isLottery is true by default, so only the branch without a lottery has to change it.
    if (!game.isLotteryActive) {
        // Only the clock to the next free ticket, over the still eggs.
        isLottery = false;
        if (PointsField) PointsField->setActive(true);
        StopEggs();
        if (screenFader) screenFader->fadeToColor(0, 0, 0, dimmed);
        return;
    }
    // The table has to exist before the tap is enabled below, since the first tap draws from it.
    initAwards();
    start("reminder", remind(reminderWait));
    if (BoxCollider* hitArea = object().getInParent<BoxCollider>()) hitArea->setEnabled(true);
    if (ScreenTap* tap = screenTap()) tap->setEnabled(true);
    if (pointsManager) pointsManager->hidePanels();
    useTicket();
    // Kept at once: a game closed before the prize is paid must not give the ticket back for another draw.
    game.SaveHero();
}

// The very first lottery finds the counter at 0 and starts the clock; setTimer raises the counter,
// so later visits go on to the other branches. With a ticket in hand and usedLots still off, the
// flag is set and the clock restarts. Otherwise a ticket is taken while the clock and the counter
// stay as they are.
void SlotMachineController::useTicket() {
    HeroGameState& hero = liveManager().heroGameState;
    if (hero.startedSlotMachine == 0) {
        setTimer();
        hero.decreaseLots();
    } else if (hero.lotsCount >= 1 && !hero.usedLots) {
        hero.usedLots = true;
        hero.decreaseLots();
        setTimer();
    } else {
        hero.decreaseLots();
    }
}

void SlotMachineController::setTimer() {
    HeroGameState& hero = liveManager().heroGameState;
    // The cool-down is read before the counter goes up: a count of 0 starts 600 s and becomes 1,
    // and a count of 3 starts 14400 s and becomes 4. There the counter stops rising, and coolDown
    // treats 4 like 3.
    if (pointsManager) pointsManager->StartTimer(coolDown(hero.startedSlotMachine));
    if (hero.startedSlotMachine <= 3) ++hero.startedSlotMachine;
}

// The player's way through ---------------------------------------------------------------------------------------

void SlotMachineController::onFrame() {
    if (Input::exists() && Input::current().keyUp(KeyCode::Escape)) backToPrevScene();
}

void SlotMachineController::ButtonClick(std::string name) {
    if (name == "backButton") backToPrevScene();
}

// With a wait of 3 s the reminder flips at about 3.0, 3.5, 4.0 s and so on, until the tap sets
// `stopped` or stops the routine by its name.
Routine SlotMachineController::remind(float wait) {
    co_await seconds(wait);
    while (!stopped) {
        blink();
        co_await seconds(reminderBlink);
    }
}

void SlotMachineController::blink() {
    if (reminder) reminder->setActive(!reminder->activeSelf());
}

void SlotMachineController::stopLottery() {
    // A tap in the frame the back button left the scene draws nothing: a prize shown would go unpaid.
    if (leaving_) return;
    stopped = true;
    // The shuffle has to end before endLottery cracks an egg, or a pending move could still change
    // the current animation and play over the crack.
    if (lotteryController* row = eggs()) row->stopLottery();
    stop("reminder");
    // The blinking can end with the reminder visible, so it is hidden explicitly.
    if (reminder) reminder->setActive(false);
    endLottery();
}

void SlotMachineController::endLottery() {
    // The draw comes first, so that wonAward is set and any exit from here on pays. The four
    // routines below run side by side, so their waits count from this moment and do not add up.
    createAwardLabel();
    if (lotteryController* row = eggs()) row->endLottery();
    if (screenFader) screenFader->fadeToColor(0, 0, 0, dimmed);
    start("label", fadeInLabel());
    start("fanfare", fanfare());
    start("exit", allowExit());
    start("return", returnAutomatically());
}

Routine SlotMachineController::fanfare() {
    co_await seconds(fanfareAfter);
    liveManager().PlayVekkSound(SoundNames::Fanfar);
}

Routine SlotMachineController::allowExit() {
    co_await seconds(exitAllowedAfter);
    // This only sets the tap's `end` flag; ScreenTap itself leaves the scene when it next sees a
    // touch or a held button.
    if (ScreenTap* tap = screenTap()) tap->endLottery();
}

Routine SlotMachineController::returnAutomatically() {
    co_await seconds(returnAfter);
    backToPrevScene();
}

void SlotMachineController::backToPrevScene() {
    // The time-out, Escape and a tap can all arrive while the fade is already running. The flag
    // also makes stopLottery refuse a draw once the player is on the way out.
    if (leaving_) return;
    leaving_ = true;
    save();
    const std::string& previous = liveManager().previouslyLoadedScene;
    const std::string target = previous.empty() ? Constants::GAME_SCENE_MAINMENU : previous;
    if (screenFader) screenFader->goToNextScene(target);
}

// The prize ------------------------------------------------------------------------------------------------------

void SlotMachineController::initAwards() { awards = AwardTable::build(isTest); }

// The draw turns the table's weights into running sums in place, so a table serves one draw.
// Weights 2, 3, 5 become 2, 5, 10; summing them again would give 2, 7, 17 and shift the odds.
Award SlotMachineController::getAward() { return AwardTable::draw(awards, CoreServices::current().system.gameRandom); }

void SlotMachineController::createAwardLabel() {
    wonAward = getAward();
    spdlog::info("The lottery gives {} of kind {}", wonAward->getNumber(), static_cast<int>(wonAward->getKind()));
    // The prize is already held in wonAward, so a scene without the label object still pays it.
    if (!award) return;
    award->setActive(true);
    std::vector<SpriteRenderer*> sprites;
    award->getAllInChildren(sprites, true);
    std::vector<TextRenderer*> texts;
    award->getAllInChildren(texts, true);

    const std::size_t icon = iconIndex(wonAward->getKind());
    // The icon is the second sprite found. With fewer sprites, or no icon at that index, the
    // picture stays as the scene has it.
    if (sprites.size() > 1) {
        if (icon < awardSprite.size()) sprites[1]->sprite = awardSprite[icon];
        const float scale = wonAward->getKind() == AwardKind::Lots ? 0.8f : 1.0f;
        sprites[1]->object().transform().setLocalScale({scale, scale, 1.0f});
    }
    const std::string amount = std::to_string(wonAward->getNumber());
    if (texts.size() > 1) texts[1]->text = amount;
    const std::size_t digits = amount.size();
    // The amount \"25\" has two digits and takes labelX[1], so x is -2.25. An amount of five or
    // more characters falls outside the array and puts the label at the local origin.
    award->transform().setLocalPosition(
        digits >= 1 && digits <= labelX.size() ? glm::vec3(labelX[digits - 1], -1.0f, 50.0f) : glm::vec3(0.0f));
}

// Alpha climbs from 0.01 by 0.005 a step, so full opacity takes about 198 steps, or roughly two
// seconds at 0.01 s each and more when frames are longer. The fade also ends as soon as the
// label's own sprite is plain white.
Routine SlotMachineController::fadeInLabel() {
    while (!show && award) {
        const SpriteRenderer* own = award->get<SpriteRenderer>();
        if (own && own->color == Color::white()) {
            show = true;
            break;
        }
        std::vector<SpriteRenderer*> sprites;
        award->getAllInChildren(sprites, true);
        std::vector<TextRenderer*> texts;
        award->getAllInChildren(texts, true);
        if (sprites.size() > 1) sprites[1]->color = Color{1, 1, 1, alpha};
        for (std::size_t i = 0; i < texts.size() && i < 2; ++i) texts[i]->color = Color{1, 1, 0, alpha};
        // Fully shown: further steps would change nothing.
        if (alpha >= 1.0f) break;
        alpha += 0.005f;
        co_await seconds(0.01f);
    }
}

void SlotMachineController::onApplicationPause(bool paused) {
    // A prize shown is paid even when the game is put away before the player leaves the scene.
    if (paused) save();
}

void SlotMachineController::save() {
    // Nothing is owed before the draw, and paid_ covers a game put away during the result and then
    // resumed: the pause pays, and the later exit finds nothing left to do.
    if (!wonAward || paid_) return;
    paid_ = true;
    HeroGameState& hero = liveManager().heroGameState;
    const int number = wonAward->getNumber();
    switch (wonAward->getKind()) {
        case AwardKind::Meat: hero.AddSlotMeats(number); break;
        case AwardKind::VS_Power: hero.AddSlotSuperAttack(number); break;
        case AwardKind::Extra_Life: hero.AddSlotExtraLife(1); break;
        case AwardKind::Indestructibility: hero.AddSlotIndestructibility(number); break;
        case AwardKind::Lots: hero.AddLots(number); break;
    }
    // The record is written after the prize has been added, so the saved hero already includes it.
    liveManager().SaveHero();
}

// The eggs -------------------------------------------------------------------------------------------------------

void SlotMachineController::StopEggs() {
    if (lotteryController* row = eggs()) row->stopAnimation();
}

void SlotMachineController::playSound(const SoundClip& clip) {
    AudioSource* own = object().get<AudioSource>();
    // The source is added on first need and found again by later calls.
    if (!own) own = &object().add<AudioSource>();
    own->playOneShot(clip);
}

// Null without the eggs object or its component, so callers check before use.
lotteryController* SlotMachineController::eggs() const { return Eggs ? Eggs->get<lotteryController>() : nullptr; }

ScreenTap* SlotMachineController::screenTap() const { return object().get<ScreenTap>(); }

}  // namespace zarn
