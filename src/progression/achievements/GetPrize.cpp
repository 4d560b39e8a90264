/*
 * Handles a press on a row's button: the main menu's copy changes scene, while the scores scene's
 * copy checks the row's tier, marks it claimed, pays it and saves. A press arrives through
 * ButtonClick or from a direct call to GetPrizeClick, and both pass the same checks. The row and
 * the fader are found at start, and medalRoutine finishes a claim by rebuilding the table.
 */
#include "progression/achievements/GetPrize.h"

#include <spdlog/spdlog.h>

#include "core/CoreServices.h"
#include "core/scenes/ButtonClick.h"
#include "core/scenes/ScreenFaderController.h"
#include "core/state/AchievementData.h"
#include "core/state/Constants.h"
#include "core/state/GameManagerScript.h"
#include "platform/scene/World.h"
#include "platform/system/SystemServices.h"
#include "progression/achievements/AchievementRow.h"
#include "progression/achievements/AchievementsTableGenerator.h"
#include "progression/achievements/BlinksManager.h"

namespace zarn {

void GetPrize::describe(Schema<GetPrize>& s) {
    s.field("blinkMan", &GetPrize::blinkMan).field("isMainMenu", &GetPrize::isMainMenu);
    s.method("GetPrizeClick", &GetPrize::GetPrizeClick).method("ButtonClick", &GetPrize::ButtonClick);
}

void GetPrize::onCreate() {
    // Its own button reports here, not to the scene's controller.
    if (auto* button = object().get<zarn::ButtonClick>()) button->setGuiController(this);
    if (!blinkMan)
        if (Object* blinks = object().child("blinks")) blinkMan = blinks->get<BlinksManager>();
}

void GetPrize::onStart() {
    orig = object().getInParent<AchievementRow>();
    if (Object* fader = world().find("ScreenFader")) screenFader = fader->get<ScreenFaderController>();
}

void GetPrize::ButtonClick(std::string) { GetPrizeClick(); }

void GetPrize::GetPrizeClick() {
    GameManagerScript* manager = GameManagerScript::Instance();
    if (manager) manager->PlaySoundEffect(SoundNames::BtnClickSound);
    if (isMainMenu) {
        if (manager) manager->previouslyLoadedScene = Constants::GAME_SCENE_MAINMENU;
        if (screenFader) screenFader->goToNextScene(Constants::GAME_SCENE_SCORES);
        return;
    }
    // The reference taken at start may be empty, so the row is looked for once more before the
    // press is given up.
    if (!orig) orig = object().getInParent<AchievementRow>();
    AchievementRow* row = orig.tryGet();
    AchievementData* data = row ? row->achList.tryGet() : nullptr;
    if (!data || !manager) return;
    // A negative index would turn into a huge unsigned value here, so the one upper bound check
    // below refuses it too.
    const auto index = static_cast<size_t>(row->originalAchievIndex);
    // A tier pays once: a second press before the table is rebuilt finds it claimed already.
    if (claimed_ || index >= data->structure.size()) return;
    // This is a copy: the changes made to it count only once it is written back to the same index.
    Achievement tier = data->structure[index];
    if (tier.Obtained || !AchievementData::isReached(tier, manager->heroGameState)) return;
    claimed_ = true;

    ++row->rank;
    tier.Obtained = true;
    tier.wasShownToUser = true;
    data->structure[index] = tier;
    if (CoreServices::exists())
        CoreServices::current().system.analytics.customEvent("Achievement", {{tier.title, std::to_string(row->rank)}});
    manager->heroGameState.AddSlotMeats(tier.reward_count);
    // Saving comes after both the claimed mark and the reward, so neither is stored without the
    // other.
    manager->SaveGame();

    start("medal", medalRoutine());
    // Asked after the tier was written back, so the prize just claimed is already marked when the
    // data is searched.
    if (Object* attention = world().find("attention")) attention->setActive(data->anyPrizeToObtain());
}

void GetPrize::blink(int rank) {
    if (rank <= 2 && blinkMan) blinkMan->Blink(rank);
}

Routine GetPrize::medalRoutine() {
    if (orig) blink(orig->rank);
    co_await seconds(0.2f);
    if (auto* table = world().findOfType<AchievementsTableGenerator>()) table->tableGenerator();
}

}  // namespace zarn
