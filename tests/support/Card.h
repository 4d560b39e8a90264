#pragma once

#include <glm/vec2.hpp>

#include "platform/render/Drawable.h"

namespace zarn::test {

/// A picture of a given size centred on its object, drawn as nothing: the rows, panels, cards and texts of the
/// tests, which need only bounds. Registered as "Card" by the fixtures that use it.
class Card final : public Drawable {
public:
    glm::vec2 size{1.0f};  ///< World units, before the object's scale.

    static void describe(Schema<Card>& s) {
        describeDrawable(s);
        s.field("size", &Card::size);
    }
    Rect bounds() const override {
        const glm::vec2 half = size * glm::vec2(transform().lossyScale()) * 0.5f;
        const glm::vec2 centre(position());
        return Rect::of(centre - half, centre + half);
    }

private:
    void draw(Canvas&) override {}
};

}  // namespace zarn::test
