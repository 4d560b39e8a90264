#pragma once

#include "platform/scene/Codec.h"
#include "platform/scene/Component.h"

namespace zarn {

class ScreenRelativePosition;

/// The credits ("CreditsObject"): the text of its child "AboutText" rises from below the view at `scrollSpeed`
/// until it has left it at the top, then the outro ends. The child is pinned to the view's bottom edge by its
/// ScreenRelativePosition, whose margin this animates: from `outMargin` over the text's height plus the view's
/// height plus 5, which at the default speed takes (h + H + 5) / 5 seconds of game time.
class CreditsController final : public Component {
public:
    static void describe(Schema<CreditsController>& s);

    /// The scroll is over: the outro's director leaves for the menu.
    void EndCredits();

    float outMargin = -5.0f;                    ///< The margin the scroll starts from, world units.
    Ref<ScreenRelativePosition> aboutPosition;  ///< The anchor of "AboutText".
    float scrollSpeed = 5.0f;                   ///< World units a second.
    float lastMouseTouchY = 0.0f;
    bool reset = false;
    float aboutSize = 0.0f;  ///< The text's height plus the view's height, world units.
    bool scrolling = true;

private:
    void onCreate() override;
    void onEnable() override;
    void onStart() override;
    void onFrame() override;
};

}  // namespace zarn
