/*
 * Shows one power-up row and sells it for diamonds. Ownership is not stored in the row: isUnlocked
 * reads it from the hero's state each time, and checkIsUnlocked turns the row to its bought look
 * when it holds. A purchase takes the diamonds, grants the power-up through the cave manager and
 * then runs that check again. Buying the multipack refreshes all the rows in the list, as it
 * changes what they show too.
 */
#include "cave/lists/RowScrollViewPowerups.h"

#include "cave/catalogue/CaveManager.h"
#include "cave/lists/AbilitiesListGenerator.h"
#include "cave/lists/InfoPopup.h"
#include "cave/lists/PopupWindow.h"
#include "cave/lists/PriceText.h"
#include "cave/lists/RowParts.h"
#include "core/sound/SoundNames.h"
#include "core/state/GameManagerScript.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextRenderer.h"

namespace zarn {

namespace {

// Any state other than unlimited leaves the power-up for sale.
bool owned(HeroGameState::PowerUpState state) { return state == HeroGameState::PowerUpState::unlimited; }

}  // namespace

void RowScrollViewPowerups::describe(Schema<RowScrollViewPowerups>& s) {
    s.field("NameText", &RowScrollViewPowerups::NameText)
        .field("CostMeat", &RowScrollViewPowerups::CostMeat)
        .field("id", &RowScrollViewPowerups::id)
        .field("purchaseID", &RowScrollViewPowerups::purchaseID);
}

void RowScrollViewPowerups::onCreate() {
    NameObject = rowPart<TextRenderer>(object(), "CanvasText/NameText");
    CostMeatObject = rowPart<TextRenderer>(object(), "buyMeat/CanvasText/buyText");
    powerupsObject = rowPart<SpriteRenderer>(object(), "powerupsObject");
}

void RowScrollViewPowerups::onStart() {
    if (TextRenderer* name = NameObject.tryGet()) name->text = NameText;
    if (SpriteRenderer* picture = powerupsObject.tryGet()) picture->sprite = powerupsSprite;
    if (TextRenderer* price = CostMeatObject.tryGet()) price->text = priceText(CostMeat);
    // Last, so a row already owned loses its buy button as soon as it has started.
    checkIsUnlocked();
}

// Goes by purchaseID, while paymentDiamonds goes by NameText, so the list must give a row both
// from the same catalogue entry. The multipack counts as owned only with all three: a hero with
// two of them can still buy it. An unknown id, or no game manager, reads as not owned.
bool RowScrollViewPowerups::isUnlocked() const {
    const GameManagerScript* manager = GameManagerScript::Instance();
    if (!manager) return false;
    const HeroGameState& hero = manager->heroGameState;
    if (purchaseID == CaveManager::powerupsShopIds[1]) return owned(hero.doubleJumpState);
    if (purchaseID == CaveManager::powerupsShopIds[2]) return owned(hero.toughSkinState);
    if (purchaseID == CaveManager::powerupsShopIds[3]) return owned(hero.timeSlowState);
    if (purchaseID == CaveManager::powerupsShopIds[multipackId])
        return owned(hero.doubleJumpState) && owned(hero.toughSkinState) && owned(hero.timeSlowState);
    return false;
}

// Works in one direction only: it never brings the buy button back. Calling it again on a bought
// row changes nothing further.
void RowScrollViewPowerups::checkIsUnlocked() {
    if (!isUnlocked()) return;
    if (Object* buy = object().child("buyMeat")) buy->setActive(false);
    if (Object* bought = object().child("boughtText"); bought && !bought->children().empty())
        bought->children().front()->setActive(true);
}

// The row's place in the list is ignored; `id` is the index into the catalogue arrays, with 0 for
// the multipack, and is range-checked before use.
void RowScrollViewPowerups::ShowInfo(int) {
    PopupWindow* popup = caveInfoPopup();
    CaveManager* cave = CaveManager::Instance();
    if (!popup || !cave || id < 0 || id >= static_cast<int>(CaveManager::powerupCount)) return;
    const auto k = static_cast<size_t>(id);
    popup->open(*this, cave->powerupsIconSprites[k], CaveManager::powerupsListName[k],
                CaveManager::powerupsListDescription[k],
                id == multipackId ? PopupWindow::Look::multipack : PopupWindow::Look::powerup);
}

void RowScrollViewPowerups::StartBuyingForMeats() {
    // Stops a second payment for something the hero already owns.
    if (isUnlocked()) return;
    paymentDiamonds();
}

void RowScrollViewPowerups::paymentDiamonds() {
    GameManagerScript* manager = GameManagerScript::Instance();
    CaveManager* cave = CaveManager::Instance();
    if (!manager || !cave) return;
    // On a refusal nothing is granted and the row keeps its price.
    if (!manager->heroGameState.BuyForDiamonds(CostMeat)) {
        CaveManager::NoDiamonds();
        return;
    }
    manager->PlaySoundEffect(SoundNames::PoofSparle);
    // The diamonds are stored by the purchase's own saves.
    if (NameText == CaveManager::powerupsListName[multipackId]) {
        cave->buyMultipackPowerups();
        // The pack makes the single power-ups owned as well, so each row still alive checks
        // itself, not just this one.
        if (auto* list = object().parent() ? object().parent()->get<AbilitiesListGenerator>() : nullptr)
            for (const Ref<RowScrollViewPowerups>& row : list->powerupsList)
                if (RowScrollViewPowerups* r = row.tryGet()) r->checkIsUnlocked();
        return;
    }
    if (NameText == CaveManager::powerupsListName[1]) {
        cave->buyDoubleJump();
    } else if (NameText == CaveManager::powerupsListName[2]) {
        cave->buyToughSkin();
    } else if (NameText == CaveManager::powerupsListName[3]) {
        cave->buySlowMotion();
    } else {
        return;
    }
    // Must follow the grant, because it reads the hero's state that the grant changes.
    checkIsUnlocked();
}

}  // namespace zarn
