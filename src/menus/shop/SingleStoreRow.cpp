/*
 * Shows one shop item and sells it for diamonds. onCreate finds the row's texts and icon holder by
 * child name; the setters store their value first and then update whichever of those objects was
 * found. A purchase runs from the diamond button through payDiamonds to InsideBiller, whose
 * listener grants the item.
 */
#include "menus/shop/SingleStoreRow.h"

#include <spdlog/spdlog.h>

#include "menus/shop/InsideBiller.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextRenderer.h"
#include "platform/scene/World.h"
#include "progression/currency/PointsManager.h"

namespace zarn {

void SingleStoreRow::describe(Schema<SingleStoreRow>& s) {
    describeRow(s);
    // The row's template sets the icons under these strings, so odd spellings such as powetSprite
    // and slowMontionSprite have to match on both sides.
    s.field("meatSprite", &SingleStoreRow::meatSprite)
        .field("immortalitySprite", &SingleStoreRow::immortalitySprite)
        .field("lifeSprite", &SingleStoreRow::lifeSprite)
        .field("powetSprite", &SingleStoreRow::powetSprite)
        .field("rebornSprite", &SingleStoreRow::rebornSprite)
        .field("skipLevelSprite", &SingleStoreRow::skipLevelSprite)
        .field("machineSprite", &SingleStoreRow::machineSprite)
        .field("additionalLifeSprite", &SingleStoreRow::additionalLifeSprite)
        .field("doubleJumpSprite", &SingleStoreRow::doubleJumpSprite)
        .field("slowMontionSprite", &SingleStoreRow::slowMontionSprite)
        .field("toughSkinSprite", &SingleStoreRow::toughSkinSprite);
    s.method("paymentDiamonds", &SingleStoreRow::paymentDiamonds);
}

void SingleStoreRow::onCreate() {
    StoreRow::onCreate();
    if (Object* text = object().child("Canvas/Description")) description = Ref<TextRenderer>(text->get<TextRenderer>());
    if (Object* holder = object().child("pack_store_meat")) {
        packType = holder->self();
        if (Object* text = holder->child("Canvas/count")) count = Ref<TextRenderer>(text->get<TextRenderer>());
    }
    if (Object* mark = object().child("Canvas/BOUGHT")) {
        boughtItem = mark->self();
        mark->setActive(itemBought());
    }
    // The description may have been set before its text was found, so the stored one is written
    // now.
    if (TextRenderer* text = description.tryGet()) text->text = _itemDescription;
}

void SingleStoreRow::setItemDescription(std::string value) {
    _itemDescription = std::move(value);
    if (TextRenderer* text = description.tryGet()) text->text = _itemDescription;
}

void SingleStoreRow::setItemCount(int n) {
    _itemCount = n;
    // A count of 3 reads "x3"; 0 clears the text, so a row without a count shows no "x0".
    if (TextRenderer* text = count.tryGet()) text->text = n == 0 ? std::string() : "x" + std::to_string(n);
}

void SingleStoreRow::setItemType(BUY_ITEM kind) {
    _itemType = kind;
    struct Look {
        const SpriteRef* sprite;
        float scale;
    };
    // Picks the icon and its scale together. The pointer leads to a field of this row, so the
    // sprite set in the template is used; meat is drawn at 0.75 and the three upgrades at the end
    // at 0.6.
    auto look = [&]() -> Look {
        switch (kind) {
            case BUY_ITEM::MEAT: return {&meatSprite, 0.75f};
            case BUY_ITEM::IMMORTALITY: return {&immortalitySprite, 1.0f};
            case BUY_ITEM::LIFE: return {&lifeSprite, 1.0f};
            case BUY_ITEM::POWER: return {&powetSprite, 1.0f};
            case BUY_ITEM::REBORN: return {&rebornSprite, 1.0f};
            case BUY_ITEM::LEVEL: return {&skipLevelSprite, 1.0f};
            case BUY_ITEM::MACHINE: return {&machineSprite, 1.0f};
            case BUY_ITEM::ADDITIONALLIFE: return {&additionalLifeSprite, 1.0f};
            case BUY_ITEM::DOUBLE_JUMP: return {&doubleJumpSprite, 0.6f};
            case BUY_ITEM::SLOW_MOTION: return {&slowMontionSprite, 0.6f};
            case BUY_ITEM::TOUGH_SKIN: return {&toughSkinSprite, 0.6f};
        }
        // Reached only by a number that is no listed kind, such as 7: the meat icon at full scale,
        // not at the 0.75 of MEAT.
        return {&meatSprite, 1.0f};
    }();
    Object* holder = packType.tryGet();
    // Without a holder the kind is still stored, but no icon is drawn.
    if (!holder) return;
    SpriteRenderer* renderer = holder->get<SpriteRenderer>();
    if (!renderer) renderer = &holder->add<SpriteRenderer>();
    renderer->sprite = *look.sprite;
    // Only width and height follow the kind; the depth scale stays as the template set it.
    const float z = holder->transform().localScale().z;
    holder->transform().setLocalScale({look.scale, look.scale, z});
}

void SingleStoreRow::paymentDiamonds() {
    // A payment that does not go through ends here, so nothing reaches the biller.
    if (!payDiamonds()) return;
    spdlog::info("InsideBiller.Buy: {}", payID);
    // The listener runs inside this call, so the grant is done before the badge below is
    // refreshed.
    InsideBiller::Buy(payID);
    // The surprise pack's tickets show on the currency bar's badge at once.
    if (auto* bar = world().findOfType<PointsManager>()) bar->refreshLotsCount();
}

}  // namespace zarn
