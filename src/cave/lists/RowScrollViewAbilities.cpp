/*
 * Runs one ability row from display to purchase. The list fills the public fields, onCreate finds
 * the child parts, and onStart writes the fields into them. A tap on the buy button reaches
 * StartBuyingForMeats, which takes the meat and only then lets buyItem raise the level, animate
 * the bar and tell the cave manager and the list. The level is held in steps of the bar:
 * actualLevel is the bar's value divided by levelBarStep.
 */
#include "cave/lists/RowScrollViewAbilities.h"

#include "cave/catalogue/CaveManager.h"
#include "cave/lists/AbilitiesListGenerator.h"
#include "cave/lists/InfoPopup.h"
#include "cave/lists/PopupWindow.h"
#include "cave/lists/PriceText.h"
#include "cave/lists/RowParts.h"
#include "core/sound/SoundEffect.h"
#include "core/sound/SoundNames.h"
#include "core/ui/BarScript.h"
#include "platform/animation/Animator.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextRenderer.h"

namespace zarn {

namespace {

/// The ability a row's name sells, by its raise on the cave manager.
using Raise = void (CaveManager::*)();
// Must stay in the order of CaveManager::abilitiesListName, since buyItem finds the name's index
// and calls the entry at the same index here.
constexpr std::array<Raise, CaveManager::abilityCount> raises{
    &CaveManager::increaseMeatMagnetLevel, &CaveManager::increaseScoreBoosterLevel, &CaveManager::increaseVSPowerLevel,
    &CaveManager::increaseFearlessLevel, &CaveManager::increaseUnbeatableSprinterLevel};

/// The row of the Fearless Killer, whose description leaves a gap for the eat button.
constexpr int fearlessRow = 4;

}  // namespace

void RowScrollViewAbilities::describe(Schema<RowScrollViewAbilities>& s) {
    s.field("LevelText", &RowScrollViewAbilities::LevelText)
        .field("NameText", &RowScrollViewAbilities::NameText)
        .field("CostMeat", &RowScrollViewAbilities::CostMeat)
        .field("levelBarValue", &RowScrollViewAbilities::levelBarValue)
        .field("rowIndex", &RowScrollViewAbilities::rowIndex)
        .field("actualLevel", &RowScrollViewAbilities::actualLevel)
        .field("reachedMax", &RowScrollViewAbilities::reachedMax);
}

// A part the row lacks leaves its reference empty, and the later tryGet checks then skip it.
void RowScrollViewAbilities::onCreate() {
    LevelNameObject = rowPart<TextRenderer>(object(), "CanvasText/LevelName");
    NameObject = rowPart<TextRenderer>(object(), "CanvasText/NameText");
    CostMeatObject = rowPart<TextRenderer>(object(), "buyMeat/CanvasText/buyText");
    RoarObject = rowPart<SpriteRenderer>(object(), "abilitiesObject");
    AbilitiesObject = rowPart<SpriteRenderer>(object(), "abilities_icon");
    BarObject = rowPart<BarScript>(object(), "LoadingBar");
}

void RowScrollViewAbilities::onStart() {
    showLevel();
    if (TextRenderer* name = NameObject.tryGet()) name->text = NameText;
    if (SpriteRenderer* roar = RoarObject.tryGet()) roar->sprite = RoarSprite;
    if (SpriteRenderer* icon = AbilitiesObject.tryGet()) icon->sprite = AbilitiesSprite;
    // The last row to start marks what the wallet can raise.
    if (rowIndex == static_cast<int>(CaveManager::abilityCount))
        if (CaveManager* cave = CaveManager::Instance()) cave->markManageAbilities();
}

void RowScrollViewAbilities::showLevel() {
    if (TextRenderer* level = LevelNameObject.tryGet()) level->text = LevelText;
    if (BarScript* bar = BarObject.tryGet()) {
        // The bar is set first and the level is read back from it, so the level follows the value
        // the bar really holds. Without a bar it comes straight from levelBarValue.
        bar->setCurrentValue(levelBarValue);
        actualLevel = bar->CurrentValue() / CaveManager::levelBarStep;
    } else {
        actualLevel = levelBarValue / CaveManager::levelBarStep;
    }
    if (actualLevel < CaveManager::maxLevel) {
        if (TextRenderer* price = CostMeatObject.tryGet()) price->text = priceText(CostMeat);
    } else {
        maxLook();
    }
}

// Reached both from showLevel, for a row that starts at the top, and from buyItem, when a purchase
// gets there. reachedMax is what makes StartBuyingForMeats refuse further purchases; the price is
// cleared to 0 as well.
void RowScrollViewAbilities::maxLook() {
    if (TextRenderer* price = CostMeatObject.tryGet()) price->text = "MAX";
    reachedMax = true;
    CostMeat = 0;
    if (Object* buy = object().child("buyMeat")) buy->setActive(false);
    if (Object* full = object().child("fullIcon")) full->setActive(true);
}

// `i` is the row's place under the container, where the header is child 0, so abilities count from
// 1: row 4 reads index 3 of the catalogue arrays. The range check has to come before that
// indexing.
void RowScrollViewAbilities::ShowInfo(int i) {
    PopupWindow* popup = caveInfoPopup();
    CaveManager* cave = CaveManager::Instance();
    if (!popup || !cave || i < 1 || i > static_cast<int>(CaveManager::abilityCount)) return;
    const auto k = static_cast<size_t>(i - 1);
    popup->open(*this, cave->abilitiesIconSprites[k], CaveManager::abilitiesListName[k],
                CaveManager::abilitiesListDescription[k], PopupWindow::Look::ability, i == fearlessRow);
}

void RowScrollViewAbilities::StartBuyingForMeats() {
    // Tested before paying, because a full row's price is 0.
    if (reachedMax) return;
    CaveManager* cave = CaveManager::Instance();
    if (!cave) return;
    // The payment comes before the raise; when it is refused, the row and the level stay as they
    // were.
    if (!cave->buyForMeats(CostMeat)) {
        CaveManager::noMoney();
        return;
    }
    buyItem();
}

// Expects the price to be paid already. The new level counts at once, while the bar catches up
// over the following moments.
void RowScrollViewAbilities::buyItem() {
    playSoundEffect(SoundNames::PoofSparle);
    actualLevel += 1;
    // Ends the steps of an earlier purchase, so two routines never fill the bar together; the new
    // one goes on from where the bar stands.
    stopAll();
    start("barSteps", barSteps(actualLevel * CaveManager::levelBarStep));
    if (actualLevel >= CaveManager::maxLevel) maxLook();
    if (auto* animator = object().get<Animator>()) animator->setTrigger("buy");
    CaveManager* cave = CaveManager::Instance();
    // The ability is found by the row's name, and its index k then picks the matching raise and
    // shop id.
    for (size_t k = 0; k < CaveManager::abilityCount; ++k) {
        if (NameText != CaveManager::abilitiesListName[k]) continue;
        (cave->*raises[k])();
        // The list sits on the row's parent and is told the new level along with the row.
        if (auto* list = object().parent() ? object().parent()->get<AbilitiesListGenerator>() : nullptr)
            list->updateLevel(*this, CaveManager::abilitiesShopIds[k], NameText, static_cast<int>(actualLevel));
        break;
    }
    // Comes last, so the marks reflect both the meat spent and the level gained.
    cave->markManageAbilities();
}

// Adds 1 to the bar after each wait until it reaches the target. The test follows the step, so at
// least one step is made.
Routine RowScrollViewAbilities::barSteps(float target) {
    BarScript* bar = BarObject.tryGet();
    if (!bar) co_return;
    do {
        co_await seconds(barStepSeconds);
        // Looked up again after the wait, since the bar may have gone in the meantime.
        bar = BarObject.tryGet();
        if (!bar) co_return;
        bar->setCurrentValue(bar->CurrentValue() + 1.0f);
    } while (bar->CurrentValue() < target);
}

}  // namespace zarn
