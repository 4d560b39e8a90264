/*
 * Works in two stages: onCreate turns the social rewards into data entries with their text, taken
 * flag and action, and generateList later makes a row from each entry. Firing a row's buttonAction
 * leads to one of the four handlers, which passes its reward to takeSocialReward.
 */
#include "cave/lists/GetFreeListGenerator.h"

#include <cmath>
#include <string>

#include "cave/lists/ListRows.h"
#include "cave/lists/RowScrollViewGetFree.h"
#include "cave/screen/CaveCameraScript.h"
#include "core/state/GameManagerScript.h"
#include "menus/shop/SocialRewards.h"

namespace zarn {

void GetFreeListGenerator::describe(Schema<GetFreeListGenerator>& s) {
    s.field("startYRow", &GetFreeListGenerator::startYRow)
        .field("powerupsRowYDiferrence", &GetFreeListGenerator::powerupsRowYDiferrence)
        .field("isLoaded", &GetFreeListGenerator::isLoaded)
        .method("generateList", &GetFreeListGenerator::generateList)
        .method("likeQuorvel", &GetFreeListGenerator::likeQuorvel)
        .method("visitQuorvel", &GetFreeListGenerator::visitQuorvel)
        .method("followQuorvel", &GetFreeListGenerator::followQuorvel)
        .method("subscribeQuorvel", &GetFreeListGenerator::subscribeQuorvel);
}

void GetFreeListGenerator::onCreate() {
    const GameManagerScript* manager = GameManagerScript::Instance();
    // Position k here must match position k in socialRewards, because the loop pairs them by
    // index. A fifth reward needs a fifth handler, or actions[k] reads past the end.
    void (GetFreeListGenerator::*actions[])() = {
        &GetFreeListGenerator::likeQuorvel, &GetFreeListGenerator::visitQuorvel, &GetFreeListGenerator::followQuorvel,
        &GetFreeListGenerator::subscribeQuorvel};
    data.clear();
    for (size_t k = 0; k < socialRewards.size(); ++k) {
        const SocialReward& reward = socialRewards[k];
        auto action = actions[k];
        // The lambda copies the member pointer and holds this generator's address, so the entries
        // must not be used after the generator is gone. Without a manager every reward counts as
        // not taken.
        data.emplace_back(
            1, reward.text, reward.button, [this, action] { (this->*action)(); },
            manager && manager->heroGameState.*reward.taken);
    }
}

void GetFreeListGenerator::generateList() {
    if (isLoaded) return;
    isLoaded = true;
    CaveCameraScript::disableLoadingIcon();
    Object& container = ListRows::container(ListRows::getFreeTag);
    const float top = std::trunc(startYRow);
    // With the defaults, top is 3 and 2.6 is cut to 2, so the four rows stand at 0, -2, -4 and -6.
    const float step = std::trunc(powerupsRowYDiferrence);
    ListRows::addHeader(container, "GET FREE", top);
    for (size_t k = 0; k < data.size(); ++k) {
        const SocialData& reward = data[k];
        Object& made =
            ListRows::add(container, RowScrollViewGetFree::templatePath, top - 3 - static_cast<float>(k) * step);
        auto* row = made.get<RowScrollViewGetFree>();
        if (!row) continue;
        row->setItemReward(std::to_string(reward.PrizeCount()));
        row->setItemDescription(reward.Text());
        row->setItemButton(reward.ButtonText());
        // The flag dates from onCreate; a reward taken after that does not change the data entry.
        row->setReceived(reward.Received());
        row->buttonAction.subscribe(row, reward.Action());
        rowList.emplace_back(row);
    }
    GameManagerScript::isStoreLoaded = true;
}

// Each opens its page and pays its diamond; the row has already marked itself received.
void GetFreeListGenerator::likeQuorvel() { takeSocialReward(socialRewards[0]); }
void GetFreeListGenerator::visitQuorvel() { takeSocialReward(socialRewards[1]); }
void GetFreeListGenerator::followQuorvel() { takeSocialReward(socialRewards[2]); }
void GetFreeListGenerator::subscribeQuorvel() { takeSocialReward(socialRewards[3]); }

}  // namespace zarn
