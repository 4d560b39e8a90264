#include "menus/shop/AppInfoRow.h"

#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextRenderer.h"

namespace zarn {

namespace {

template <class T>
T* cached(Ref<T>& slot, const Object& row, const char* child) {
    if (!slot)
        if (Object* o = row.child(child)) slot = Ref<T>(o->get<T>());
    return slot.tryGet();
}

}  // namespace

TextRenderer* AppInfoRow::TitleText() { return cached(titleText, object(), "CanvasText"); }

TextRenderer* AppInfoRow::RewardCountText() { return cached(rewardCountText, object(), "Download"); }

SpriteRenderer* AppInfoRow::Icon() { return cached(icon, object(), "AppIcon"); }

}  // namespace zarn
