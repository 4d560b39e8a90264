/*
 * Looks the popup up afresh on each call and keeps no pointer, so callers must handle null.
 */
#include "cave/lists/InfoPopup.h"

#include "cave/lists/PopupWindow.h"
#include "platform/scene/World.h"

namespace zarn {

PopupWindow* caveInfoPopup() {
    const Object* dialog = world().find("InfoDialog");
    if (!dialog || dialog->children().empty()) return nullptr;
    return dialog->children().front()->get<PopupWindow>();
}

}  // namespace zarn
