/*
 * Finds a reward row's title, count and icon by child name on first request and keeps each in its
 * own Ref.
 */
#include "menus/shop/AppInfoRow.h"

#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextRenderer.h"
#include "platform/scene/ComponentAt.h"

namespace zarn {

namespace {

template <class T>
T* cached(Ref<T>& slot, const Object& row, const char* child) {
    // A slot that is still empty is looked up again on the next call, so a miss is not remembered.
    if (!slot) slot = componentAt<T>(row, child);
    return slot.tryGet();
}

}  // namespace

TextRenderer* AppInfoRow::TitleText() { return cached(titleText, object(), "CanvasText"); }

TextRenderer* AppInfoRow::RewardCountText() { return cached(rewardCountText, object(), "Download"); }

SpriteRenderer* AppInfoRow::Icon() { return cached(icon, object(), "AppIcon"); }

}  // namespace zarn
