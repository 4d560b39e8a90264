// The popups the main menu may open as the player comes back to it: rating the game, the plus edition, or the
// achievements reached since the last visit.

#include <spdlog/spdlog.h>

#include "core/CoreServices.h"
#include "core/scenes/ScreenFaderController.h"
#include "core/state/GameLevel.h"
#include "core/state/GameManagerScript.h"
#include "core/state/LiveGame.h"
#include "menus/main/MainMenuGUIController.h"
#include "platform/content/Assets.h"
#include "platform/render/Drawable.h"
#include "platform/scene/Shown.h"
#include "platform/scene/World.h"
#include "platform/system/SystemServices.h"
#include "progression/achievements/AchievementRow.h"
#include "progression/achievements/BlinksManager.h"

namespace zarn {

namespace {

// Without core services there is no clock, so the earliest date's day stands in and the caller
// still gets a number.
int today() {
    return CoreServices::exists() ? CoreServices::current().system.clock.now().day() : LocalDateTime::earliest().day();
}

}  // namespace

// Opens at most one popup per call, in a fixed order: rating, plus edition, achievements. If one
// of the first two opens, the queue of achievements is not touched here. The two attention marks
// are set in any case, before a popup can end the method.
void MainMenuGUIController::checkPopupsToDisplay() {
    // Asking also queues what was reached since the last visit, for the popup below.
    AchievementData* achievements = liveManager().achievementsData();
    const bool prizeWaiting = achievements && achievements->anyPrizeToObtain();
    setShown(attention_3, prizeWaiting);
    setShown(attention_4, prizeWaiting);
    if (CheckRatePopUp() || CheckPromotionPopup()) return;
    if (achievements && !achievements->getListWithUnlockedAchievements().empty()) ShowAchievementPopup();
}

// Asks only on levels divisible by 3, and only beyond the last level it asked on: after asking on
// level 3 it stays quiet there and asks again on 6. With no current level, 1 is assumed, which
// never asks.
bool MainMenuGUIController::CheckRatePopUp() {
    HeroGameState& hero = liveManager().heroGameState;
    GameLevel* current = hero.CurrentLevel();
    const int L = current ? current->LevelNumber : 1;
    if (L % 3 != 0 || !hero.showRateDialog || hero.lastLevelRateShowed >= L) return false;
    setFade(0.75f);
    hero.lastLevelRateShowed = L;
    if (Object* dialog = world().assets().loadTemplate("RateUsDialog")) {
        RateDialog = instantiate(*dialog).self();
    } else {
        spdlog::error("MainMenuGUIController: no template RateUsDialog");
        // Takes back the fade set above, since no dialog will stand in front of it. Returning
        // false lets the caller go on to the next kind of popup.
        clearFade();
        return false;
    }
    return true;
}

bool MainMenuGUIController::CheckPromotionPopup() {
    const std::vector<GameLevel>& table = liveManager().gameLevels.gameLevelsArray;
    int i = 0;
    // Counts the unbroken run of completed levels from the start of the table, not their total:
    // with levels 1, 2 and 4 completed, i is 2.
    while (i < static_cast<int>(table.size()) &&
           table[static_cast<size_t>(i)].LevelStatus == GameLevel::LevelStatuses::Completed)
        ++i;
    HeroGameState& hero = liveManager().heroGameState;
    const int day = today();
    // Besides the day check, the run must be exactly 4, or at least 3 with the start counter at
    // exactly 3. A run of 6 therefore passes with the counter at 3 but not at 4.
    if (!liveManager().checkPopupPlusVersionTime(day) || !(i == 4 || (i >= 3 && hero.gameStartsCounter == 3)))
        return false;
    Object* popup = world().assets().loadTemplate("PromotionPlusVersionObject");
    if (!popup) {
        spdlog::error("MainMenuGUIController: no template PromotionPlusVersionObject");
        return false;
    }
    // ClosePopups finds the popup by this name, so the two strings have to match.
    instantiate(*popup).setName("PromotionPlusVersionObject");
    // Noted and saved only once the popup has really been made; a missing template returns earlier
    // and leaves the stored day as it was.
    hero.lastPopupPlusVersionDisplayDay = day;
    liveManager().SaveHero();
    currentState = guiStates::plusVersionPopup;
    return true;
}

// Expects achievementsData() to be there, which the caller has checked, since it is dereferenced
// without a test.
void MainMenuGUIController::ShowAchievementPopup() {
    AchievementData& achievements = *liveManager().achievementsData();
    // A copy, so the loop and the rows below do not depend on the live queue, which is cleared at
    // the end.
    const std::vector<Achievement> queued = achievements.getListWithUnlockedAchievements();
    if (queued.empty()) return;
    Object* popupHolder = world().find("AchievementsObject");
    Object* panel = popupHolder && !popupHolder->children().empty() ? popupHolder->children()[0].get() : nullptr;
    // Leaves before anything is marked or cleared, so the achievements stay queued.
    if (!panel) {
        spdlog::error("MainMenuGUIController: no AchievementsObject with a popup panel");
        return;
    }
    panel->setActive(true);

    // The queue holds copies, so each entry is matched with its tier in `structure`: the shown
    // mark has to be set on the stored tier to be saved with it.
    for (const Achievement& reached : queued)
        for (Achievement& tier : achievements.structure) {
            if (tier != reached) continue;
            if (CoreServices::exists())
                CoreServices::current().system.analytics.customEvent(
                    "Achievement", {{"Unlocked", tier.title}, {"rank", std::to_string(tier.rank)}});
            tier.wasShownToUser = true;
            liveManager().SaveAchievements();
        }

    // One row in the middle of the panel, or the first two of several.
    if (queued.size() == 1) {
        generateAchievmentRow(queued[0], -0.13f, *panel);
    } else {
        generateAchievmentRow(queued[0], 0.86f, *panel);
        generateAchievmentRow(queued[1], -1.64f, *panel);
    }

    achievements.clearUnlockedAchievementsList();
    liveManager().SaveAchievements();
    currentState = guiStates::achievementPopup;
    Instance = this;
}

// Makes one row under the panel, with startPosition as its height. An achievement in this popup
// has been reached, so its progress is set to the full 100.
void MainMenuGUIController::generateAchievmentRow(const Achievement& achievement, float startPosition, Object& panel) {
    Object* rowTemplate = world().assets().loadTemplate("Scores/achievement_row_main_menu");
    if (!rowTemplate) {
        spdlog::error("MainMenuGUIController: no template Scores/achievement_row_main_menu");
        return;
    }
    Object& copy = instantiate(*rowTemplate, &panel, {0.0f, startPosition, 0.0f});
    if (auto* row = copy.get<AchievementRow>()) {
        row->rank = achievement.rank;
        row->title = achievement.title;
        row->rowName = achievement.description;
        row->category = achievement.type;
        row->original = achievement;
        row->progress = 100;
        // Comes after all the fields are set, so that the row is refreshed with this achievement's
        // data.
        row->Refresh();
    }
    std::vector<Drawable*> drawables;
    copy.getAllInChildren(drawables, true);
    // Every drawable of the row is moved to the layer "UI", since the layer is set on each one
    // separately.
    for (Drawable* drawable : drawables) drawable->sortingLayer = "UI";
    if (Object* blinks = copy.child("bar/GetPrize/blinks"))
        if (auto* sparkles = blinks->get<BlinksManager>()) sparkles->Blink(achievement.rank);
}

// Hides whichever of these popups exists; the objects are switched off, not destroyed.
void MainMenuGUIController::ClosePopups() {
    if (Object* achievements = world().find("AchievementsObject"); achievements && !achievements->children().empty())
        achievements->children()[0]->setActive(false);
    if (Object* promotion = world().find("PromotionPlusVersionObject")) promotion->setActive(false);
    // The level grid may be open beneath the popup, and then its state must survive the closing.
    // From any other state the menu returns to startMenu.
    if (currentState != guiStates::levelsMenu) currentState = guiStates::startMenu;
}

void MainMenuGUIController::closeAdsButtonTutorial() {
    if (!adsButtonTutorial) return;
    destroy(adsButtonTutorial);
    // With the reference cleared, a second call returns at the top and does not save again.
    adsButtonTutorial = {};
    liveManager().settings.isAdsButtonTutorialShow = true;
    liveManager().SaveSettings();
}

void MainMenuGUIController::OpenPlusVersionLink() { openLink("PlusEditionPage"); }

}  // namespace zarn
