#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Schema.h"

namespace zarn {

/// One heart of the display's life points. Its object carries an Animation with the clips "HearLifePointIdle"
/// (the whole heart, breathing) and "HearLifePointBreak" (the heart cracks and leaves its empty socket).
class HeartLifePoint final : public Component {
public:
    static constexpr const char* idleClip = "HearLifePointIdle";
    static constexpr const char* breakClip = "HearLifePointBreak";

    static void describe(Schema<HeartLifePoint>& s);

    /// The heart whole again, idling.
    void Show();
    /// With `animate`, breaks a whole heart (a broken one is not broken again); without, hides it at once.
    void Hide(bool animate);

    bool isActive = true;  ///< the heart is shown whole

private:
    void playClip(const char* clip);
};

}  // namespace zarn
