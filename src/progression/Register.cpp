/*
 * Binds component names to their C++ types, first for the adverts held directly here, then through
 * the register function of each progression area. The strings are the names content uses, so
 * renaming a class must leave its string as it is.
 */
#include "progression/Register.h"

#include "core/scenes/IAdsManager.h"
#include "platform/scene/ComponentType.h"
#include "progression/achievements/Register.h"
#include "progression/adverts/AdsManager.h"
#include "progression/adverts/AdvertCard.h"
#include "progression/adverts/GDPRPopUp.h"
#include "progression/adverts/ResedAdPrefButton.h"
#include "progression/adverts/RewardAds.h"
#include "progression/currency/Register.h"
#include "progression/lottery/Register.h"
#include "progression/missions/Register.h"
#include "progression/missions/RegisterViews.h"
#include "progression/results/Register.h"

namespace zarn {

void registerProgressionComponents() {
    // This name comes from the interface's constant, so changing that constant changes the
    // registered name too.
    ComponentType::add<AdsManager>(IAdsManager::componentName);
    ComponentType::add<AdvertCard>("AdvertCard");
    ComponentType::add<GDPRPopUp>("GDPRPopUp");
    ComponentType::add<ResedAdPrefButton>("ResedAdPrefButton");
    ComponentType::add<RewardAds>("RewardAds");
    registerProgressionAchievementsComponents();
    registerProgressionResultsComponents();
    registerProgressionLotteryComponents();
    registerProgressionCurrencyComponents();
    registerProgressionMissionsComponents();
    // Mission views have a register function of their own, so both calls are needed.
    registerMissionViewComponents();
}

}  // namespace zarn
