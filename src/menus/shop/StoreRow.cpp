/*
 * Links a shop row to its title, prices and two buy buttons, and takes the diamonds when it is
 * bought. The setters keep each value as well as showing it; onCreate shows the title and price
 * again in case they were set earlier. Marking a row bought hides both buttons, and payDiamonds
 * asks StoreData whether the row would still grant anything before charging.
 */
#include "menus/shop/StoreRow.h"

#include <spdlog/spdlog.h>

#include <charconv>

#include "core/scenes/GUIManager.h"
#include "core/state/GameManagerScript.h"
#include "menus/shop/StoreData.h"
#include "platform/render/TextRenderer.h"
#include "platform/scene/ComponentAt.h"

namespace zarn {

namespace {

// Reads leading digits and stops at the first other character: "75" gives 75, while text without a
// leading number, or with one too large for int, leaves 0.
int parsePrice(const std::string& text) {
    int value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

void showText(const Ref<TextRenderer>& label, const std::string& text) {
    if (TextRenderer* t = label.tryGet()) t->text = text;
}

void setButtonShown(const Ref<GUIManager>& button, bool shown) {
    if (GUIManager* b = button.tryGet()) b->object().setActive(shown);
}

}  // namespace

void StoreRow::onCreate() {
    if (Object* dollars = object().child("Canvas/buy_dolars")) {
        buyButton = Ref<GUIManager>(dollars->get<GUIManager>());
        price = componentAt<TextRenderer>(*dollars, "price");
    }
    if (Object* diamonds = object().child("Canvas/buy_meats")) {
        buyButtonDiamond = Ref<GUIManager>(diamonds->get<GUIManager>());
        priceDiamond = componentAt<TextRenderer>(*diamonds, "price");
    }
    title = componentAt<TextRenderer>(object(), "Canvas/Title");
    showText(title, _itemTitle);
    if (price) showText(price, _itemPrice);
}

void StoreRow::setItemBought(bool value) {
    _itemBought = value;
    if (Object* mark = boughtItem.tryGet()) mark->setActive(value);
    setButtonShown(buyButton, !value);
    setButtonShown(buyButtonDiamond, !value);
}

void StoreRow::setItemTitle(std::string value) {
    _itemTitle = std::move(value);
    showText(title, _itemTitle);
}

void StoreRow::setItemPrice(std::string value) {
    _itemPrice = std::move(value);
    if (price) showText(price, _itemPrice);
}

void StoreRow::setItemPriceDiamonds(std::string value) {
    _itemPriceDiamonds = std::move(value);
    showText(priceDiamond, _itemPriceDiamonds);
    GUIManager* diamond = buyButtonDiamond.tryGet();
    if (!diamond) return;
    // A price of 0 or a bought row gets no diamond button; otherwise the diamond button takes the
    // place of buyButton.
    if (parsePrice(_itemPriceDiamonds) > 0 && !itemBought()) {
        diamond->object().setActive(true);
        Transform& t = diamond->transform();
        // The rise is added to the current position, so it adds up if a positive price is set
        // again on the same unbought row.
        t.setLocalPosition(t.localPosition() + glm::vec3(0.0f, diamondButtonRise, 0.0f));
        setButtonShown(buyButton, false);
    } else {
        diamond->object().setActive(false);
    }
}

bool StoreRow::payDiamonds() {
    GameManagerScript* manager = GameManagerScript::Instance();
    if (!manager) return false;
    HeroGameState& hero = manager->heroGameState;
    // A row that would grant nothing takes nothing: it shows as bought instead.
    if (StoreData::IsOwned(hero, payID)) {
        setItemBought(true);
        return false;
    }
    if (!hero.BuyForDiamonds(parsePrice(_itemPriceDiamonds))) {
        spdlog::info("Not Enough Diamonds");
        return false;
    }
    // The diamonds are taken but nothing is granted yet; that is left to the caller.
    return true;
}

}  // namespace zarn
