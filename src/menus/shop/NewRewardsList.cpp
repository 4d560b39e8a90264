/*
 * Supplies the template for reward rows: GetRow loads it on demand and returns null if the
 * template or its AppInfoRow component is not found.
 */
#include "menus/shop/NewRewardsList.h"

#include "platform/content/Assets.h"
#include "platform/scene/World.h"

namespace zarn {

void NewRewardsList::describe(Schema<NewRewardsList>& s) {
    describeScrollView(s);
    s.method("CreateList", &NewRewardsList::CreateList);
}

AppInfoRow* NewRewardsList::GetRow() {
    if (!appInfoRow)
        if (Object* row = world().assets().loadTemplate(rowPath)) appInfoRow = Ref<AppInfoRow>(row->get<AppInfoRow>());
    return appInfoRow.tryGet();
}

}  // namespace zarn
