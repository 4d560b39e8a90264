#pragma once

#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Event.h"
#include "platform/scene/Schema.h"

namespace zarn {

class GUIManager;
class TextRenderer;

/// What every row of the shop's lists has: a title, a price in diamonds with the diamond button that pays it, an
/// optional second button with a price of its own, and the "BOUGHT" mark of an owned item. The row finds its parts
/// by name when it wakes (before the catalogue fills it); a part it lacks is simply not shown.
///
/// The texts under "Canvas" are laid out in its own units, a hundredth of the world's.
class StoreRow : public Component {
public:
    /// Local units the diamond button rises by when it is offered.
    static constexpr float diamondButtonRise = 23.0f;

    static void describe(Schema<StoreRow>& s) { describeRow(s); }

    /// Declared for the lists; nothing raises it.
    Event<> loadingAction;

    virtual bool itemBought() const { return _itemBought; }
    /// The "BOUGHT" mark shows exactly when bought; both buy buttons exactly when not.
    virtual void setItemBought(bool value);

    const std::string& itemTitle() const { return _itemTitle; }
    void setItemTitle(std::string value);
    const std::string& itemPrice() const { return _itemPrice; }
    void setItemPrice(std::string value);
    const std::string& itemPriceDiamonds() const { return _itemPriceDiamonds; }
    /// Shows the price; a price above 0 on a row not bought offers the diamond button (raised into place, the
    /// other button hidden), any other hides it.
    void setItemPriceDiamonds(std::string value);

    Ref<Object> boughtItem;
    Ref<GUIManager> buyButton;
    Ref<GUIManager> buyButtonDiamond;
    Ref<TextRenderer> title;
    Ref<TextRenderer> price;
    Ref<TextRenderer> priceDiamond;
    std::string payID;

protected:
    template <class T>
    static void describeRow(Schema<T>& s) {
        s.field("payID", &StoreRow::payID).field("itemBought", &StoreRow::_itemBought);
    }

    void onCreate() override;
    /// The diamond button's press: pays the price, or refuses (logged, nothing changed) when the player has too
    /// few diamonds or the item would grant nothing; true when paid.
    bool payDiamonds();

private:
    bool _itemBought = false;
    std::string _itemTitle;
    std::string _itemPrice;
    std::string _itemPriceDiamonds;
};

}  // namespace zarn
