#pragma once

#include <optional>

#include "platform/render/Rect.h"
#include "platform/scene/Component.h"
#include "platform/scene/Schema.h"

namespace zarn {

/// Keeps two lines of texts clear of the widgets to their right: once, when it starts, it measures the right edge
/// of each line's two texts against the left edge of that line's widget and, when the narrower gap is under
/// `Margin`, moves its own object right by the difference. For labels whose length depends on their words.
class CheckTextSizes final : public Component {
public:
    static void describe(Schema<CheckTextSizes>& s);

    Ref<Object> textUp1, textUp2;      ///< The upper line's texts, each with a renderer.
    Ref<Object> textDown1, textDown2;  ///< The lower line's texts.
    Ref<Object> widgetUp, widgetDown;  ///< What stands right of the upper and the lower line.
    float Margin = 0.2f;               ///< The smallest gap wanted, world units.
    float maxUpX = 0.0f;               ///< Right edge of the upper texts, world x.
    float maxDownX = 0.0f;             ///< Right edge of the lower texts, world x.
    float minMargin = 0.0f;            ///< The narrower of the two gaps measured.

    /// One measuring pass, and the move it calls for. An object without a renderer is logged and nothing moves.
    void CheckGuiBounds();

private:
    void onStart() override { CheckGuiBounds(); }
    /// The world bounds of the object's renderer; none (logged) when it has none.
    std::optional<Rect> boundsOf(const Ref<Object>& o, const char* field) const;
};

}  // namespace zarn
