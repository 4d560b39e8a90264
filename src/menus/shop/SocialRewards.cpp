/*
 * Opens a social page through the system services and pays a reward's prize into the hero record.
 */
#include "menus/shop/SocialRewards.h"

#include "core/CoreServices.h"
#include "core/state/GameManagerScript.h"
#include "platform/system/SystemServices.h"

namespace zarn {

void openSocialPage(const char* key) {
    if (!CoreServices::exists()) return;
    SystemServices& system = CoreServices::current().system;
    system.links.open(system.addresses.get(key));
}

void takeSocialReward(const SocialReward& reward) {
    openSocialPage(reward.page);
    GameManagerScript* manager = GameManagerScript::Instance();
    if (!manager) return;
    // The prize goes in before the save, so that the save includes it.
    manager->heroGameState.reciveSocialPrize(reward.prize);
    manager->SaveHero();
}

}  // namespace zarn
