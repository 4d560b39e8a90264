// The popups the main menu may open as the player comes back to it: rating the game, or the plus edition.

#include <spdlog/spdlog.h>

#include "core/CoreServices.h"
#include "core/scenes/ScreenFaderController.h"
#include "core/state/GameLevel.h"
#include "core/state/GameManagerScript.h"
#include "menus/main/MainMenuGUIController.h"
#include "platform/content/Assets.h"
#include "platform/scene/World.h"
#include "platform/system/SystemServices.h"

namespace zarn {

namespace {

GameManagerScript& manager() { return *GameManagerScript::Instance(); }

int today() {
    return CoreServices::exists() ? CoreServices::current().system.clock.now().day() : LocalDateTime::earliest().day();
}

}  // namespace

void MainMenuGUIController::checkPopupsToDisplay() {
    if (CheckRatePopUp()) return;
    CheckPromotionPopup();
}

bool MainMenuGUIController::CheckRatePopUp() {
    HeroGameState& hero = manager().heroGameState;
    GameLevel* current = hero.CurrentLevel();
    const int L = current ? current->LevelNumber : 1;
    if (L % 3 != 0 || !hero.showRateDialog || hero.lastLevelRateShowed >= L) return false;
    setFade(0.75f);
    hero.lastLevelRateShowed = L;
    if (Object* dialog = world().assets().loadTemplate("RateUsDialog")) {
        RateDialog = instantiate(*dialog).self();
    } else {
        spdlog::error("MainMenuGUIController: no template RateUsDialog");
        clearFade();
        return false;
    }
    return true;
}

bool MainMenuGUIController::CheckPromotionPopup() {
    const std::vector<GameLevel>& table = manager().gameLevels.gameLevelsArray;
    int i = 0;
    while (i < static_cast<int>(table.size()) &&
           table[static_cast<size_t>(i)].LevelStatus == GameLevel::LevelStatuses::Completed)
        ++i;
    HeroGameState& hero = manager().heroGameState;
    const int day = today();
    if (!manager().checkPopupPlusVersionTime(day) || !(i == 4 || (i >= 3 && hero.gameStartsCounter == 3))) return false;
    Object* popup = world().assets().loadTemplate("PromotionPlusVersionObject");
    if (!popup) {
        spdlog::error("MainMenuGUIController: no template PromotionPlusVersionObject");
        return false;
    }
    instantiate(*popup).setName("PromotionPlusVersionObject");
    hero.lastPopupPlusVersionDisplayDay = day;
    manager().SaveHero();
    currentState = guiStates::plusVersionPopup;
    return true;
}

void MainMenuGUIController::ClosePopups() {
    if (Object* achievements = world().find("AchievementsObject"); achievements && !achievements->children().empty())
        achievements->children()[0]->setActive(false);
    if (Object* promotion = world().find("PromotionPlusVersionObject")) promotion->setActive(false);
    if (currentState != guiStates::levelsMenu) currentState = guiStates::startMenu;
}

void MainMenuGUIController::closeAdsButtonTutorial() {
    if (!adsButtonTutorial) return;
    destroy(adsButtonTutorial);
    adsButtonTutorial = {};
    manager().settings.isAdsButtonTutorialShow = true;
    manager().SaveSettings();
}

void MainMenuGUIController::OpenPlusVersionLink() { openLink("PlusEditionPage"); }

}  // namespace zarn
