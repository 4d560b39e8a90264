#pragma once

namespace zarn {

class PopupWindow;

/// The cave's one info popup, the first child of "InfoDialog" (hidden until a row opens it); null without one.
PopupWindow* caveInfoPopup();

}  // namespace zarn
