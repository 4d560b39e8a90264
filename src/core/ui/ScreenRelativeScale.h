#pragma once

#include <glm/glm.hpp>

#include "platform/scene/Component.h"
#include "platform/scene/Schema.h"

namespace zarn {

/// Scales an object once, before its first frame, to the width of the main camera's view: by half the view's width
/// over 10.24 world units, the width taken as if the aspect were at most 1.8. Scale 1 thus suits a view 20.48
/// units wide; a view 5.12 high at 1.8 or wider gives 0.9, and narrower screens shrink the object.
class ScreenRelativeScale final : public Component {
public:
    static constexpr float widestAspect = 1.8f;
    static constexpr float fullScaleHalfWidth = 10.24f;  ///< World units.

    static void describe(Schema<ScreenRelativeScale>&) {}

    /// The scale the object was given; its own until then.
    glm::vec3 newScale() const { return newScale_; }

private:
    void onStart() override;

    glm::vec3 newScale_{1.0f};
};

}  // namespace zarn
