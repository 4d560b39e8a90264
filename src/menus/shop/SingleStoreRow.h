#pragma once

#include <string>

#include "menus/shop/BuyItem.h"
#include "menus/shop/StoreRow.h"
#include "platform/render/Sprite.h"

namespace zarn {

class TextRenderer;

/// A row of one item: its icon (on "pack_store_meat"), a count under it, a title and a description, bought with
/// diamonds. The icons of every kind are set in the row's template.
class SingleStoreRow final : public StoreRow {
public:
    static void describe(Schema<SingleStoreRow>& s);

    const std::string& itemDescription() const { return _itemDescription; }
    void setItemDescription(std::string value);
    int itemCount() const { return _itemCount; }
    /// The count reads "x" and the number, or nothing for 0.
    void setItemCount(int n);
    BUY_ITEM itemType() const { return _itemType; }
    /// The icon of the kind, at the kind's scale.
    void setItemType(BUY_ITEM kind);

    /// The diamond button's method: buys the row's item and hands it to the biller.
    void paymentDiamonds();

    SpriteRef meatSprite;
    SpriteRef immortalitySprite;
    SpriteRef lifeSprite;
    SpriteRef powetSprite;
    SpriteRef rebornSprite;
    SpriteRef skipLevelSprite;
    SpriteRef machineSprite;
    SpriteRef additionalLifeSprite;
    SpriteRef doubleJumpSprite;
    SpriteRef slowMontionSprite;
    SpriteRef toughSkinSprite;
    Ref<Object> packType;
    Ref<TextRenderer> count;
    Ref<TextRenderer> description;

private:
    void onCreate() override;

    std::string _itemDescription;
    int _itemCount = 0;
    BUY_ITEM _itemType = BUY_ITEM::MEAT;
};

}  // namespace zarn
