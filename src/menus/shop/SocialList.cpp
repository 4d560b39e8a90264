/*
 * Builds two kinds of list from the one table socialRewards. SocialList copies the table into data
 * when it wakes, reading the taken flags at that moment, and makes its rows on start, taken ones
 * included. SocialScrollView makes rows only for rewards not yet taken; pressing a row's button
 * opens the page, records the prize and removes the row.
 */
#include "menus/shop/SocialList.h"

#include <string>

#include "core/scenes/GUIController.h"
#include "core/state/GameManagerScript.h"
#include "menus/shop/SocialRewards.h"
#include "platform/content/Assets.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/World.h"

namespace zarn {

void SocialList::describe(Schema<SocialList>& s) {
    describeScrollView(s);
    s.field("sitePictures", &SocialList::sitePictures);
}

void SocialList::onCreate() {
    // The list may wake before the shop's controller, which makes the manager in a scene started on its own.
    GUIController::ensureGameManager();
    const GameManagerScript* manager = GameManagerScript::Instance();
    data.clear();
    // Each action refers to the table's own entry, not to a copy, so the table has to outlive
    // data. Without a manager each reward counts as not taken.
    for (const SocialReward& social : socialRewards)
        data.emplace_back(
            1, social.text, social.button, [&social] { takeSocialReward(social); },
            manager && manager->heroGameState.*social.taken);
}

void SocialList::onStart() { createList(); }

void SocialList::createList() {
    const Object& rowTemplate = world().assets().requireTemplate(rowPath);
    // data was filled in table order, so index i means the same reward in data, socialRewards and
    // sitePictures. If there are fewer pictures than rewards, the later rows keep the template's
    // picture.
    for (size_t i = 0; i < data.size(); ++i) {
        const SocialData& reward = data[i];
        Object& made = instantiate(rowTemplate);
        made.setName(socialRewards[i].page);  // the tree names each row by its page
        if (Object* site = made.child("Site"); site && i < sitePictures.size())
            if (auto* picture = site->get<SpriteRenderer>()) picture->sprite = sitePictures[i];
        if (auto* row = made.get<SocialRow>()) {
            row->setItemReward(std::to_string(reward.PrizeCount()));
            row->setItemDescription(reward.Text());
            row->setItemButton(reward.ButtonText());
            row->setReceived(reward.Received());
            row->buttonAction.subscribe(row, reward.Action());
        }
        addItemToList(made);
    }
    createScrollCollider();
}

void SocialScrollView::describe(Schema<SocialScrollView>& s) {
    describeScrollView(s);
    s.field("row", &SocialScrollView::row);
}

void SocialScrollView::onCreate() {
    // Subscribed before the early return below, so loading is reported even when no rows are
    // built.
    loadAction.subscribe(this, [this](bool state) { load(state); });
    const GameManagerScript* manager = GameManagerScript::Instance();
    const Object* rowTemplate = row.get();
    if (!manager || !rowTemplate) return;
    const char* youTube = "Subscribe QUORVEL on Youtube";  // this list's own spelling
    for (const SocialReward& social : socialRewards) {
        if (manager->heroGameState.*social.taken) continue;
        Object& made = instantiate(*rowTemplate);
        if (auto* r = made.get<SocialRow>()) {
            r->setItemDescription(social.prize == 4 ? youTube : social.text);
            r->setItemButton(social.button);
            const int prize = social.prize;
            // The prize number is captured by value because the loop's variables are gone by the
            // time the button is pressed.
            r->buttonAction.subscribe(this, [this, prize] { take(prize); });
        }
        addItemToList(made);
        // Each row is kept one place above its prize number: prize 0 in list[1], prize 4 in
        // list[5], the last of the six. take() must use the same shift.
        list[static_cast<size_t>(social.prize + 1)] = made.self();
    }
    createScrollCollider();
}

void SocialScrollView::load(bool state) {
    // The flag is turned round: a state of true means loading, and listeners hear false, not at
    // rest.
    if (listLoading.size() > 0) listLoading(!state);
}

void SocialScrollView::take(int prize) {
    for (const SocialReward& social : socialRewards)
        if (social.prize == prize) openSocialPage(social.page);
    if (GameManagerScript* manager = GameManagerScript::Instance()) manager->heroGameState.reciveSocialPrize(prize);
    // The slot is empty for a reward that got no row, and then there is nothing to remove.
    if (Object* taken = list[static_cast<size_t>(prize + 1)].tryGet()) removeItemFromList(*taken);
}

}  // namespace zarn
