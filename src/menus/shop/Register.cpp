/*
 * Ties each component class of the shop to the string that content names it by. The strings equal
 * the class names, and a new component needs its own line here before content can use it. Plain
 * helpers such as InsideBiller and SocialData are not components and have no entry.
 */
#include "menus/shop/Register.h"

#include "menus/shop/AppInfoRow.h"
#include "menus/shop/Header.h"
#include "menus/shop/MeatList.h"
#include "menus/shop/NewRewardsList.h"
#include "menus/shop/PackStoreRow.h"
#include "menus/shop/SingleStoreRow.h"
#include "menus/shop/SocialList.h"
#include "menus/shop/SocialRow.h"
#include "menus/shop/StoreController.h"
#include "menus/shop/StoreList.h"
#include "menus/shop/VersionPlusStoreRow.h"
#include "platform/scene/ComponentType.h"

namespace zarn {

void registerMenusShopComponents() {
    ComponentType::add<StoreController>("StoreController");
    ComponentType::add<Header>("Header");
    ComponentType::add<StoreList>("StoreList");
    ComponentType::add<MeatList>("MeatList");
    // Declared in MeatList.h, so it has no include of its own above; SocialScrollView comes from
    // SocialList.h in the same way.
    ComponentType::add<IAPStoreScrollView>("IAPStoreScrollView");
    ComponentType::add<SocialList>("SocialList");
    ComponentType::add<SocialScrollView>("SocialScrollView");
    ComponentType::add<SocialRow>("SocialRow");
    ComponentType::add<SingleStoreRow>("SingleStoreRow");
    ComponentType::add<PackStoreRow>("PackStoreRow");
    ComponentType::add<VersionPlusStoreRow>("VersionPlusStoreRow");
    ComponentType::add<NewRewardsList>("NewRewardsList");
    ComponentType::add<AppInfoRow>("AppInfoRow");
}

}  // namespace zarn
