#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Schema.h"

namespace zarn {

class TextRenderer;

/// The endless mode's panel in the play menu: each time it is shown, the player's best endless distance and best
/// endless score, rounded down to whole numbers.
class EndlessModeMainMenuPopUp final : public Component {
public:
    static void describe(Schema<EndlessModeMainMenuPopUp>& s);

    Ref<TextRenderer> bestTimeText;   ///< The distance, at "Distance/Value" unless content names another.
    Ref<TextRenderer> bestScoreText;  ///< The score, at "Points/Value" unless content names another.

    /// A best as the panel prints it: the whole number at or below it.
    static std::string wholeNumber(float value);

private:
    void onCreate() override;
    void onEnable() override;
};

}  // namespace zarn
