#include "Campaign.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>
#include <utility>

#include <glm/geometric.hpp>

#include "CampaignPlan.h"
#include "ObjectPath.h"
#include "Playtest.h"
#include "ScriptError.h"
#include "app/GameHost.h"
#include "core/state/Constants.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextRenderer.h"
#include "platform/scene/World.h"
#include "progression/adverts/HouseAdPackage.h"
#include "progression/results/ScoreDialogScript.h"

namespace zarn::playtest {

namespace {

/// A player's moment of reading before a tap on a menu or dialog.
constexpr double casualLookSeconds = 0.8;
constexpr double expertLookSeconds = 0.4;
/// The win dialog counts its score up and lights its canines before it is read.
constexpr double winReadSeconds = 3.0;
/// How long after a tap on a buy button the cave's row shows the new level.
constexpr double refusedSeconds = 1.5;
/// Taps on one level tile, after which the campaign takes the way round through the stage tiles.
constexpr int stuckTaps = 3;
/// What the store asks for four VS power charges, in diamonds, as its row shows.
constexpr int superPowerPrice = 10;
/// How long the campaign spends in the store for videos to pay the diamonds it lacks: one diamond a video, a video
/// every five minutes, ten diamonds at most.
constexpr double maxShopSeconds = 3600;
/// How long a video asked for may take to begin.
constexpr double videoStartSeconds = 5;
/// A level not won after this many tries, or this long, stops the campaign.
constexpr int maxTries = 40;
constexpr double maxLevelSeconds = 2 * 3600;
constexpr int levelsPerStage = 9;
constexpr int stages = 7;

/// Dialogs that have one answer wherever they come: what is shown, and what is tapped. The consent is given, the
/// hints and popups are closed, the power-up offer is declined, a fall is not paid for (the level is tried
/// again), the battle's low-power hint is closed, a pause is resumed and a comic read to its end.
constexpr std::array<std::pair<const char*, const char*>, 13> answers{{
    {"GDPRPopUp", "GDPRPopUp/YesButton"},
    {"ControlsSwitchDialog", "ControlsSwitchDialog/CloseButton"},
    {"AdsButtonTutorial", "CloseAdsButtonTutorial"},
    {"RateUsDialog", "RateUsNo"},
    {"PromotionPlusVersionObject", "closePlusVersionPopup"},
    {"ExitDialog", "ExitNo"},
    {"ErrorDialog", "ErrorDialog/CloseButton"},
    {"PowerUpBuyDialoginGame", "backFromPowerUps"},
    {"ResurrectionDialog", "BtnResDialogContinue"},
    {"LowVSPowerDialog", "BtnCloseLowVSPowerDialog"},
    {"PauseDialog", "ResumeGame"},
    {"SkipBtnContainer", "SkipBtnContainer"},
    {"DailyReward", "DailyReward"},
}};

Object* shown(const std::string& path) {
    Object* o = ObjectPath(path).find(world());
    return o && o->activeInHierarchy() ? o : nullptr;
}

std::string textOf(const std::string& path) {
    const Object* o = shown(path);
    const auto* text = o ? o->get<TextRenderer>() : nullptr;
    return text ? text->text : std::string();
}

/// The whole number in a text ("LVL 3", "1,900", "3/9"), its leading digits; -1 when it has none.
int numberIn(const std::string& text) {
    int number = -1;
    for (char c : text) {
        if (std::isdigit(static_cast<unsigned char>(c))) {
            number = (number < 0 ? 0 : number * 10) + (c - '0');
        } else if (c != ',' && number >= 0) {
            break;
        }
    }
    return number;
}

std::string tileName(int level) { return fmt::format("Level_{}_{}", (level - 1) / levelsPerStage + 1, level); }

std::string clock(double seconds) {
    const int s = static_cast<int>(seconds);
    return s >= 3600 ? fmt::format("{}:{:02}:{:02}", s / 3600, s / 60 % 60, s % 60)
                     : fmt::format("{}:{:02}", s / 60, s % 60);
}

}  // namespace

Campaign::Campaign(BotSkill skill, std::uint32_t seed)
    : hand_(skill.reactSeconds < BotSkill::casual.reactSeconds ? expertLookSeconds : casualLookSeconds),
      bot_(skill, seed) {}

bool Campaign::act(Playtest& playtest) {
    if (hand_.lift(playtest)) return false;
    if (startedAt_ == 0) startedAt_ = hand_.now();
    const std::string scene = world().activeScene().name();
    if (scene == Constants::GAME_SCENE_OUTRO) {
        outroSeen_ = true;
        return false;
    }
    if (outroSeen_) {
        spdlog::info("campaign: the outro has ended, {} levels won in {}", levelsWon_, clock(hand_.now() - startedAt_));
        return true;
    }
    if (level_ > 0 && hand_.now() - levelSince_ > maxLevelSeconds)
        throw ScriptFailure(fmt::format("the campaign spent {} on level {}", clock(hand_.now() - levelSince_), level_));

    // An advert suspends the game: it is skipped by Back, as soon as it may be, unless it is the video asked for.
    if (const HouseAdPackage* advert = HouseAdPackage::current(); advert && advert->showing()) {
        if (videoAskedAt_ < 0) hand_.back(playtest);
        videoSeen_ = videoAskedAt_ >= 0;
        return false;
    }
    // The video asked for takes a moment to begin; once it has ended, or never began, the next advert is skipped.
    if (videoSeen_ || (videoAskedAt_ >= 0 && hand_.now() - videoAskedAt_ > videoStartSeconds)) {
        videoAskedAt_ = -1;
        videoSeen_ = false;
    }
    if (answerDialog(playtest)) return false;
    if (scene == Constants::GAME_SCENE_MAINMENU)
        inMenu(playtest);
    else if (scene == Constants::GAME_SCENE_CAVE)
        inCave(playtest);
    else if (scene == Constants::GAME_SCENE_SLOTMACHINE)
        inLottery(playtest);
    else if (scene == Constants::GAME_SCENE_STORE)
        inShop(playtest);
    else if (scene == Constants::GAME_SCENE_RUN || scene == Constants::GAME_SCENE_VS)
        inPlay(playtest);
    else
        hand_.idle();  // the splash, the loader, the intro: they go on by themselves
    return false;
}

std::string Campaign::whereabouts(Playtest&) const {
    const std::string scene = world().activeScene().name();
    if (level_ > 0) return fmt::format("level {}, try {}, in {}", level_, tries_, scene);
    return fmt::format("{} levels won, next {}, in {}", levelsWon_, next_, scene);
}

bool Campaign::tapShown(Playtest& playtest, const std::string& path, double longer) {
    Object* o = shown(path);
    if (!o) return false;
    hand_.tap(playtest, *o, longer);
    return true;
}

bool Campaign::answerDialog(Playtest& playtest) {
    // The comic stays under the win dialog that follows it.
    if (shown("WinDialog")) return false;
    for (const auto& [dialog, button] : answers) {
        if (!shown(dialog) || !tapShown(playtest, button)) continue;
        // Without a connection the cave's first visit keeps its lists shut, which this dialog says.
        if (std::string_view(dialog) == "ErrorDialog") caveShut_ = true;
        return true;
    }
    // The achievements popup is the first child of its holder.
    if (const Object* holder = shown("AchievementsObject"); holder && !holder->children().empty())
        if (holder->children().front()->activeInHierarchy() && tapShown(playtest, "btnOk")) return true;
    return false;
}

// The main menu ------------------------------------------------------------------------------------------------

int Campaign::nextFromStageTiles() {
    if (!shown("Stage_1")) return 0;
    // Levels are won in order: the counters of completed levels add up to the last one won.
    int won = 0;
    for (int stage = 1; stage <= stages; ++stage)
        won += std::max(0, numberIn(textOf(fmt::format("Stage_{}/Counter", stage))));
    return won + 1;
}

bool Campaign::caveDue() const {
    if (next_ == 0 || shopDone_) return false;
    // Before the last fights the cave's counters tell whether a VS power charge is at hand.
    if (next_ >= CampaignPlan::firstChargedLevel && charges_ < 0) return true;
    const int wanted = CampaignPlan::extraPowerFor(next_);
    if (wanted == 0) return false;
    // The first visit looks at the prices; later ones come when the wallet can pay the next level.
    return extraPower_ < 0 || (extraPower_ < wanted && meat_ >= extraPowerPrice_);
}

bool Campaign::chargeDue() const { return next_ >= CampaignPlan::chargeBoughtBefore && charges_ <= 0 && !storeDone_; }

void Campaign::inMenu(Playtest& playtest) {
    caveShut_ = false;
    if (const int meat = numberIn(textOf("PointsAmount")); meat >= 0) meat_ = meat;
    if (const int diamonds = numberIn(textOf("DiamondsAmount")); diamonds >= 0) diamonds_ = diamonds;
    // A free egg is taken whenever the currency bar offers one.
    if (shown("slotMachineClicked/free") && tapShown(playtest, "slotMachineClicked", 0.5)) return;
    if (next_ == 0) next_ = nextFromStageTiles();
    // The cave and the store are reached from the start panel; the level grid and the stage tiles go back to it.
    const std::string away = caveDue()                      ? "Btns/Buttons/CaveButton"
                             : chargeDue() && charges_ == 0 ? "Btns/Buttons/StoreButton"
                                                            : "";
    if (!away.empty()) {
        if (tapShown(playtest, away)) {
            if (shopSince_ < 0) shopSince_ = hand_.now();
            videoThisVisit_ = false;
        } else if (!tapShown(playtest, "ButtonBack")) {
            hand_.idle();
        }
        return;
    }
    if (next_ > Constants::LEVELS_NO) throw ScriptFailure("every level is won, but the outro did not come");

    // The level grid: the next level's tile, or the arrow towards its stage.
    for (int stage = 1; stage <= stages; ++stage) {
        if (!shown(tileName((stage - 1) * levelsPerStage + 1))) continue;
        if (next_ == 0) {
            tapShown(playtest, "ButtonBack");  // back to the stage tiles, whose counters tell the next level
            return;
        }
        const int wanted = (next_ - 1) / levelsPerStage + 1;
        if (wanted == stage && hand_.repeats() >= stuckTaps) {
            // The tile does not answer: back to the stage tiles, and in again.
            tapShown(playtest, "ButtonBack");
        } else if (wanted == stage) {
            if (Object* tile = shown(tileName(next_)); tile && hand_.tap(playtest, *tile)) {
                level_ = next_;
                tries_ = 1;
                levelSince_ = hand_.now();
                shopDone_ = false;
                storeDone_ = false;
                shopSince_ = -1;
            }
        } else {
            tapShown(playtest, wanted > stage ? "nextStageButton" : "prevStageButton");
        }
        return;
    }
    if (shown("Stage_1")) {
        if (next_ > 0) tapShown(playtest, fmt::format("Stage_{}", (next_ - 1) / levelsPerStage + 1));
        return;
    }
    if (shown("PlayEndless") && tapShown(playtest, "StoryMode")) return;
    if (tapShown(playtest, "PlayButton")) return;
    // The media panel, the settings or the about panel: back to the start panel.
    if (!tapShown(playtest, "ButtonBack")) hand_.idle();
}

// The cave, the lottery and the shop ----------------------------------------------------------------------------

void Campaign::inCave(Playtest& playtest) {
    if (const int charges = numberIn(textOf("ItemsLeftList/SuperAttack/CanvasText/Counter")); charges >= 0) {
        if (charges != charges_ && next_ >= CampaignPlan::firstChargedLevel)
            spdlog::info("campaign: {} VS power charges at hand", charges);
        charges_ = charges;
    }
    if (caveShut_) {
        listOpened_ = false;
        tapShown(playtest, "back_btn", 0.5);
        return;
    }
    const std::string row = "ListContainerAbilities/Extra Power";
    const Object* buy = shown(row + "/buyMeat");
    const Object* list = shown("ListContainerAbilities");
    const Camera* camera = Camera::main();
    // The list swings in from beyond the right edge, its rows keeping their place along it. It waits there while
    // the cave's buttons are locked (as while a new stage of the hero is shown), so a tap may not have opened it.
    const bool listOpen =
        listOpened_ && list && shown(row) && camera && list->transform().position().x < camera->viewBounds().max.x;
    if (listOpen) {
        const int level = numberIn(textOf(row + "/CanvasText/LevelName"));
        if (level >= 0) {
            // A level that has not risen a while after the tap was refused: the wallet is short after all.
            if (boughtAt_ >= 0 && level == boughtAt_ && hand_.now() - boughtSince_ > refusedSeconds) shopDone_ = true;
            if (level != boughtAt_ || shopDone_) boughtAt_ = -1;
            if (extraPower_ >= 0 && level > extraPower_) spdlog::info("campaign: Extra Power raised to {}", level);
            extraPower_ = level;
            extraPowerPrice_ = buy ? numberIn(textOf(row + "/buyMeat/CanvasText/buyText")) : 0;  // none at MAX
        }
    }
    const bool wants = next_ > 0 && extraPower_ < CampaignPlan::extraPowerFor(next_) && !shopDone_;
    if (listOpen && wants && buy && boughtAt_ < 0 && camera) {
        const glm::vec3 place = buy->transform().position() - glm::vec3(list->transform().position().x, 0, 0);
        const glm::vec2 at = camera->worldToScreen(place);
        const glm::vec2 screen(Camera::screenSize());
        if (at.y < screen.y * 0.25f) {
            // The row lies below the lists' window, which ends over the panel buttons: the list is pushed up,
            // slowly, so that it stays where it is left, by a finger inside the window, which alone takes drags.
            hand_.swipe(playtest, {screen.x * 0.5f, screen.y * 0.3f}, {screen.x * 0.5f, screen.y * 0.6f});
            return;
        }
        // The row's buy button takes the press at its place on screen, through the list's own hand.
        if (hand_.tapAt(playtest, row, at, 0.5)) {
            boughtAt_ = extraPower_;
            boughtSince_ = hand_.now();
        }
        return;
    }
    if (listOpen && boughtAt_ >= 0) return;  // waiting for the level to rise
    // The lists stay shut on the first visit without a connection: then the cave is left and entered again.
    const bool shut = hand_.repeats() >= stuckTaps && !listOpen;
    if (!shut && (extraPower_ < 0 || wants) && !listOpen) {
        if (Object* button = shown("abilities_btn"); button && hand_.tap(playtest, *button, 1.0)) listOpened_ = true;
        return;
    }
    if (!shut) shopDone_ = true;
    listOpened_ = false;
    tapShown(playtest, "back_btn", 0.5);
}

void Campaign::inLottery(Playtest& playtest) {
    // A tap cracks an egg once they shuffle; a tap after the prize has shown a while goes back.
    tapShown(playtest, "SlotMachine", 1.5);
}

void Campaign::inShop(Playtest& playtest) {
    if (const int diamonds = numberIn(textOf("DiamondsAmount")); diamonds >= 0) diamonds_ = diamonds;
    const std::string row = "inside_biller.vspower";
    const Object* buy = shown(row + "/Canvas/buy_meats");
    const glm::vec2 screen(Camera::screenSize());
    const Camera* camera = Camera::main();
    if (!chargeDue() || !camera || hand_.now() - shopSince_ > maxShopSeconds) {
        storeDone_ = true;
        if (!tapShown(playtest, "ButtonBack", 0.5)) hand_.back(playtest);
        return;
    }
    // Short of diamonds for the last boss: a player watches the free diamond's video, once it is offered. The store
    // offers it again only when entered anew, so after a video the store is left and entered again.
    if (diamonds_ < superPowerPrice) {
        if (tapShown(playtest, "adButton", 0.5)) {
            videoAskedAt_ = hand_.now();
            videoThisVisit_ = true;
        } else if (videoThisVisit_ && videoAskedAt_ < 0 && !tapShown(playtest, "ButtonBack", 0.5)) {
            hand_.back(playtest);
        }
        return;
    }
    // The Super Power row is brought into the middle of the view, the list pushed up while it lies below (as when
    // the store opens at the top of its list) and down while above.
    const glm::vec2 at = buy ? camera->worldToScreen(buy->transform().position()) : glm::vec2(0.0f, -1.0f);
    if (at.y < screen.y * 0.2f || at.y > screen.y * 0.8f) {
        const glm::vec2 low(screen.x * 0.6f, screen.y * 0.15f);
        const glm::vec2 high(screen.x * 0.6f, screen.y * 0.6f);
        if (at.y < screen.y * 0.2f)
            hand_.swipe(playtest, low, high);
        else
            hand_.swipe(playtest, high, low);
        return;
    }
    if (hand_.tap(playtest, *buy)) {
        spdlog::info("campaign: bought VS power charges with {} diamonds", superPowerPrice);
        charges_ = -1;  // the cave or the battle will show how many
        storeDone_ = true;
    }
}

// Runs and battles ----------------------------------------------------------------------------------------------

void Campaign::inPlay(Playtest& playtest) {
    if (Object* dialog = shown("WinDialog")) {
        if (Object* next = shown("WinDialog/NextLevel"); next && hand_.tap(playtest, *next, winReadSeconds)) {
            logWin(*dialog, playtest);
            ++levelsWon_;
            next_ = level_ + 1;
            level_ = 0;
        }
        return;
    }
    if (Object* retry = shown("GameOverDialog/RepeatLevel")) {
        if (hand_.tap(playtest, *retry) && ++tries_ > maxTries)
            throw ScriptFailure(fmt::format("level {} was lost {} times", level_, maxTries));
        return;
    }
    // The last fights are won with a VS power charge, pressed the moment the button offers one, until the count
    // drops: a fight takes one. A battle's tutorial (the first fight with a charge opens the VS power's own) is
    // read and closed by the bot first.
    if (world().activeScene().name() != Constants::GAME_SCENE_VS) fightCharges_ = -1;
    if (const int charges = numberIn(textOf("TextVSPowerCount")); charges >= 0) {
        charges_ = charges;
        // The counter may show 0 for a moment as the scene opens; a fight's count only drops, by a use.
        fightCharges_ = std::max(fightCharges_, charges);
        const Object* tutorial = shown("TutorialObject");
        const bool reading = tutorial && !tutorial->children().empty() && tutorial->children().front()->activeSelf();
        Object* button = shown("BtnVSPower");
        if (button && !reading && charges > 0 && charges == fightCharges_ &&
            level_ >= CampaignPlan::firstChargedLevel) {
            hand_.tap(playtest, *button);
            return;
        }
    }
    hand_.idle();
    bot_.act(playtest);
}

void Campaign::logWin(const Object& dialog, Playtest&) {
    const auto* score = dialog.getInChildren<ScoreDialogScript>();
    if (!score) {
        spdlog::info("campaign: level {}: {} tries", level_, tries_);
        return;
    }
    const auto said = [](const Ref<TextRenderer>& text) { return text ? text->text : std::string(); };
    int canines = 0;
    if (const Object* teeth = score->teeths.tryGet())
        for (const auto& tooth : teeth->children())
            if (const auto* sprite = tooth->get<SpriteRenderer>();
                sprite && sprite->sprite && sprite->sprite == score->toothOn)
                ++canines;
    spdlog::info("campaign: level {}: {} {}, {} (played {}), {}, {} canine{}, {} meat", level_, tries_,
                 tries_ == 1 ? "try" : "tries", said(score->timeText), clock(hand_.now() - levelSince_),
                 said(score->scoreText), canines, canines == 1 ? "" : "s", said(score->thighText));
}

}  // namespace zarn::playtest
