#include "menus/shop/SocialList.h"

#include <string>

#include "core/CoreServices.h"
#include "core/scenes/GUIController.h"
#include "core/state/GameManagerScript.h"
#include "platform/content/Assets.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/World.h"
#include "platform/system/SystemServices.h"

namespace zarn {

namespace {

/// One reward of the social tab: its page's address key, texts and the hero record's flag.
struct Social {
    const char* text;
    const char* button;
    const char* page;
    bool HeroGameState::*taken;
    int prize;  ///< as the hero record numbers it
};

constexpr Social socials[] = {
    {"Like QUORVEL on Facebook", "Like", "FacebookPage", &HeroGameState::likeQuorvelFBPage, 1},
    {"Visit QUORVEL webpage", "Visit", "WebSite", &HeroGameState::visitQuorvelPage, 2},
    {"Follow QUORVEL on Twitter", "Follow", "TwitterPage", &HeroGameState::followQuorvelTwitterPage, 3},
    {"Subscribe QUORVEL on YouTube", "Subscribe", "YouTubeChannel", &HeroGameState::subscribeQuorvelYT, 4},
};

void openPage(const char* key) {
    if (!CoreServices::exists()) return;
    SystemServices& system = CoreServices::current().system;
    system.links.open(system.addresses.get(key));
}

/// Opens the page and pays its reward, whether or not the page could be shown.
void takeReward(const Social& social) {
    openPage(social.page);
    GameManagerScript* manager = GameManagerScript::Instance();
    if (!manager) return;
    manager->heroGameState.reciveSocialPrize(social.prize);
    manager->SaveHero();
}

}  // namespace

void SocialList::describe(Schema<SocialList>& s) {
    describeScrollView(s);
    s.field("sitePictures", &SocialList::sitePictures);
}

void SocialList::onCreate() {
    // The list may wake before the shop's controller, which makes the manager in a scene started on its own.
    GUIController::ensureGameManager();
    const GameManagerScript* manager = GameManagerScript::Instance();
    data.clear();
    for (const Social& social : socials)
        data.emplace_back(
            1, social.text, social.button, [&social] { takeReward(social); },
            manager && manager->heroGameState.*social.taken);
}

void SocialList::onStart() { createList(); }

void SocialList::createList() {
    const Object& rowTemplate = world().assets().requireTemplate(rowPath);
    for (size_t i = 0; i < data.size(); ++i) {
        const SocialData& reward = data[i];
        Object& made = instantiate(rowTemplate);
        made.setName(socials[i].page);  // the tree names each row by its page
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
    loadAction.subscribe(this, [this](bool state) { load(state); });
    const GameManagerScript* manager = GameManagerScript::Instance();
    const Object* rowTemplate = row.get();
    if (!manager || !rowTemplate) return;
    const char* youTube = "Subscribe QUORVEL on Youtube";  // this list's own spelling
    for (const Social& social : socials) {
        if (manager->heroGameState.*social.taken) continue;
        Object& made = instantiate(*rowTemplate);
        if (auto* r = made.get<SocialRow>()) {
            r->setItemDescription(social.prize == 4 ? youTube : social.text);
            r->setItemButton(social.button);
            const int prize = social.prize;
            r->buttonAction.subscribe(this, [this, prize] { take(prize); });
        }
        addItemToList(made);
        list[static_cast<size_t>(social.prize + 1)] = made.self();
    }
    createScrollCollider();
}

void SocialScrollView::load(bool state) {
    if (listLoading.size() > 0) listLoading(!state);
}

void SocialScrollView::take(int prize) {
    for (const Social& social : socials)
        if (social.prize == prize) openPage(social.page);
    if (GameManagerScript* manager = GameManagerScript::Instance()) manager->heroGameState.reciveSocialPrize(prize);
    if (Object* taken = list[static_cast<size_t>(prize + 1)].tryGet()) removeItemFromList(*taken);
}

}  // namespace zarn
