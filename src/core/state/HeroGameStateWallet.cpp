// The hero record's currencies, consumables, power-ups, collection and rewards. The operations change the record
// in memory; their callers save it, except where an operation says it saves.

#include <spdlog/spdlog.h>

#include "core/CoreServices.h"
#include "core/state/GameManagerScript.h"
#include "core/state/HeroGameState.h"
#include "platform/system/SystemServices.h"

namespace zarn {

void HeroGameState::setCurrentMeatsCollected(int meats) {
    if (meats == meats_) return;
    meats_ = meats;
    call(OnCurrentMeatCollectedChanched);
}

void HeroGameState::setDiamondsCount(int diamonds) {
    if (diamonds == diamonds_) return;
    diamonds_ = diamonds;
    call(OnDiamondsCountChanged);
}

// A price below zero would pay the player for buying: it is a fault in the price's content, refused whole and
// logged, and never counted as too little in the wallet (no shake of the currency bar).
bool HeroGameState::BuyForTheMeats(int costInMeats) {
    if (costInMeats < 0) {
        spdlog::error("a price of {} meat cannot be paid: a price is never below zero", costInMeats);
        return false;
    }
    if (meats_ < costInMeats) return false;
    if (costInMeats != 0) {
        meats_ -= costInMeats;
        call(OnCurrentMeatCollectedChanched);
    }
    meatsSpent += costInMeats;
    OnSpendMeat(costInMeats);
    return true;
}

bool HeroGameState::BuyForDiamonds(int cost) {
    if (cost < 0) {
        spdlog::error("a price of {} diamonds cannot be paid: a price is never below zero", cost);
        return false;
    }
    if (diamonds_ < cost) {
        call(OnDiamondsBuyFailed);
        return false;
    }
    if (cost == 0) return true;
    diamonds_ -= cost;
    call(OnDiamondsCountChanged);
    return true;
}

void HeroGameState::AddDiamonds(int count) {
    if (count == 0) return;
    diamonds_ += count;
    call(OnDiamondsCountChanged);
}

void HeroGameState::AddSlotMeats(int meat) {
    setCurrentMeatsCollected(meats_ + meat);
    totalMeatsCollected += meat;
}

void HeroGameState::decreaseLots() {
    if (lotsCount <= 0) return;
    --lotsCount;
    OnSlotMachine();
}

// The spending operations do nothing without an owned use: their callers offer them only while one is owned.

void HeroGameState::UseExtraLife() {
    if (extraLifeCount <= 0) return;
    --extraLifeCount;
    OnUseExtraLife();
}

void HeroGameState::DecreaseSlotSuperAttack() {
    if (superAttackCount <= 0) return;
    --superAttackCount;
    OnVSPower();
}

void HeroGameState::SetIndestructibility(bool val) {
    if (val && !indestructibilityWorking) {
        if (indestructibilityCount <= 0) return;
        --indestructibilityCount;
        OnIndestructibility();
    }
    indestructibilityWorking = val;
}

bool HeroGameState::addInitialLifePoint(int count) {
    if (initialLifePoints + count > Constants::maxLifePoints) return false;
    initialLifePoints += count;
    return true;
}

void HeroGameState::resetAllAbilitiesLevels() {
    magnetLevel = scoreBoosterLevel = vsPowerLevel = fearlessKillerLevel = unbeatableSprinterLevel = 0;
}

void HeroGameState::catchCollectionObject(Constants::collectionObjects collection) {
    const auto index = static_cast<std::size_t>(collection);
    if (index < collectionObject.size()) collectionObject[index] = true;
    lastCollectionObjectUnlocked = static_cast<int>(collection);
    ++trophiesCollected;
}

void HeroGameState::saveThroughManager() {
    if (GameManagerScript* manager = GameManagerScript::Instance()) manager->SaveHero();
}

int HeroGameState::todayOfYear() { return CoreServices::current().system.clock.now().dayOfYear(); }

bool HeroGameState::DailyRewardAvaiable() const { return lastLoginDayReward != todayOfYear(); }

void HeroGameState::ReceiveLoginReward() {
    AddDiamonds(1);
    lastLoginDayReward = todayOfYear();
    saveThroughManager();
}

void HeroGameState::reciveSocialPrize(int prize) {
    bool* const flags[] = {&likeVekkFBPage,           &likeQuorvelFBPage,  &visitQuorvelPage,
                           &followQuorvelTwitterPage, &subscribeQuorvelYT, &visitIndiegogoPage};
    if (prize >= 0 && prize < static_cast<int>(std::size(flags))) *flags[prize] = true;
    AddDiamonds(1);
    saveThroughManager();
}

}  // namespace zarn
