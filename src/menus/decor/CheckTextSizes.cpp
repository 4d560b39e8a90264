/*
 * Measures two lines of text against their widgets and shifts its own object right when the
 * tighter gap is too small. All six bounds must be found before anything is compared or moved. The
 * results stay in the public fields and describe the layout before the shift.
 */
#include "menus/decor/CheckTextSizes.h"

#include <spdlog/spdlog.h>

#include <algorithm>

#include "platform/render/Drawable.h"

namespace zarn {

void CheckTextSizes::describe(Schema<CheckTextSizes>& s) {
    s.field("textUp1", &CheckTextSizes::textUp1)
        .field("textUp2", &CheckTextSizes::textUp2)
        .field("textDown1", &CheckTextSizes::textDown1)
        .field("textDown2", &CheckTextSizes::textDown2)
        .field("widgetUp", &CheckTextSizes::widgetUp)
        .field("widgetDown", &CheckTextSizes::widgetDown)
        .field("Margin", &CheckTextSizes::Margin)
        .method("CheckGuiBounds", &CheckTextSizes::CheckGuiBounds);
}

std::optional<Rect> CheckTextSizes::boundsOf(const Ref<Object>& o, const char* field) const {
    const Object* target = o.tryGet();
    const Drawable* picture = target ? target->get<Drawable>() : nullptr;
    if (!picture) {
        spdlog::error("CheckTextSizes of \"{}\": {} has no renderer to measure", object().path(), field);
        return std::nullopt;
    }
    return picture->bounds();
}

void CheckTextSizes::CheckGuiBounds() {
    const auto up1 = boundsOf(textUp1, "textUp1"), up2 = boundsOf(textUp2, "textUp2");
    const auto down1 = boundsOf(textDown1, "textDown1"), down2 = boundsOf(textDown2, "textDown2");
    const auto up = boundsOf(widgetUp, "widgetUp"), down = boundsOf(widgetDown, "widgetDown");
    // Tested only after all six lookups, so one pass logs every object that lacks a renderer.
    if (!up1 || !up2 || !down1 || !down2 || !up || !down) return;

    maxUpX = std::max(up1->max.x, up2->max.x);
    maxDownX = std::max(down1->max.x, down2->max.x);
    // Gaps of 0.1 above and 0.5 below give 0.1; with a Margin of 0.2 the object moves right by
    // 0.1. Overlap makes a gap negative: -0.3 calls for a move of 0.5.
    minMargin = std::min(up->min.x - maxUpX, down->min.x - maxDownX);
    if (minMargin < Margin) {
        glm::vec3 p = transform().position();
        p.x += Margin - minMargin;
        transform().setPosition(p);
    }
}

}  // namespace zarn
