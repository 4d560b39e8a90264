/*
 * Lays out the contents of a pack and sells it for diamonds. onCreate finds the icons and hides
 * them; each setter given a positive count then shows one icon and shifts the pack object so that
 * the group stays centred. The contents must therefore be set after onCreate and once each, since
 * every positive call takes another step of width.
 */
#include "menus/shop/PackStoreRow.h"

#include <string>

#include "menus/shop/InsideBiller.h"
#include "platform/render/TextRenderer.h"

namespace zarn {

void PackStoreRow::describe(Schema<PackStoreRow>& s) {
    describeRow(s);
    s.field("minimumItemWidth", &PackStoreRow::minimumItemWidth);
    s.method("paymentDiamonds", &PackStoreRow::paymentDiamonds);
}

void PackStoreRow::onCreate() {
    StoreRow::onCreate();
    if (Object* pack = object().child("pack")) {
        packObject = pack->self();
        for (size_t i = 0; i < iconNames.size(); ++i)
            if (Object* icon = pack->child(iconNames[i])) {
                icons_[i] = icon->self();
                icon->setActive(false);
            }
    }
    if (Object* mark = object().child("Canvas/BOUGHT")) {
        boughtItem = mark->self();
        mark->setActive(itemBought());
    }
}

void PackStoreRow::setContent(Content content, int value) {
    counts_[content] = value;
    Object* icon = icons_[content].tryGet();
    if (value <= 0 || !icon) return;
    if (Object* text = icon->child("Canvas/Text"))
        if (auto* label = text->get<TextRenderer>()) label->text = "x" + std::to_string(value);
    // The first icon lands at 0 and the pack stays at 0. The second lands at 1.3 and the pack
    // moves to -0.65, so the two stand at -0.65 and 0.65 on the row.
    icon->transform().setLocalPosition({lastItemWidth, 0.0f, icon->transform().localPosition().z});
    lastItemWidth += itemStep;
    if (Object* pack = packObject.tryGet()) {
        // The shown icons stay centred on the row: the first at the pack's origin, half a step from its edge.
        glm::vec3 at = pack->transform().localPosition();
        at.x = -0.5f * lastItemWidth + 0.5f * itemStep;
        pack->transform().setLocalPosition(at);
    }
    icon->setActive(true);
}

void PackStoreRow::paymentDiamonds() {
    if (payDiamonds()) InsideBiller::Buy(payID);
}

}  // namespace zarn
