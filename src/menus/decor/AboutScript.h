#pragma once

#include <glm/vec2.hpp>

#include "core/ui/ScreenRelativePosition.h"
#include "platform/scene/Component.h"
#include "platform/scene/Schema.h"

namespace zarn {

/// The about panel's endless text. Two copies of the text ("AboutText" and "AboutText2"), each pinned to the view
/// by its ScreenRelativePosition, scroll together one text height and one view height apart; whichever has run
/// that far past its start jumps back behind the other, so the text never ends. A finger (or the held mouse) on
/// the panel's collider drags both copies instead; a drag never wraps them.
///
/// Margins are the anchors' `horizontalMargin`, world units from their edge; the text's content decides which way
/// a growing margin moves it (from the bottom edge, up).
class AboutScript final : public Component {
public:
    static void describe(Schema<AboutScript>& s);

    float outMargin = -5.0f;                     ///< The first copy's margin when the panel opens.
    Ref<ScreenRelativePosition> aboutPosition;   ///< Anchor of "AboutText".
    Ref<ScreenRelativePosition> aboutPosition2;  ///< Anchor of "AboutText2".
    float scrollSpeed = 5.0f;                    ///< World units a second of game time.
    float lastMouseTouchY = 0.0f;                ///< World y of the pointer at the last drag step.
    float aboutSize = 0.0f;                      ///< The text's height plus the view's: how far apart the copies run.
    bool reset = false;                          ///< A press began: the next drag step starts from its point.

    /// One drag step at a world point: sets `scrolling` false (no auto-scroll this frame) and, when the point is
    /// on the panel's collider, moves both copies by the pointer's rise since the last step.
    void TouchEffect(bool& scrolling, glm::vec2 point);
    /// One frame of the auto-scroll over `seconds`, with the leapfrog.
    void AutoScroll(float seconds);
    /// Both copies back where they start.
    void ResetMargins();

private:
    void onCreate() override;
    void onEnable() override;
    void onStart() override;
    void onFrame() override;
    /// Whether the panel's own collider holds a world point.
    bool onPanel(glm::vec2 point) const;
};

}  // namespace zarn
