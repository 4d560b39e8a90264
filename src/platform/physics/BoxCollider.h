#pragma once

#include "platform/physics/Collider.h"

namespace zarn {

/// A rectangle of `size` (object units, before scale) centred at `offset`; it turns and stretches with its
/// object, mirrored objects included.
class BoxCollider final : public Collider {
public:
    static void describe(Schema<BoxCollider>& s);

    glm::vec2 size() const { return size_; }
    void setSize(glm::vec2 size);

    Outline outline(const glm::mat4& toFrame) const override;

private:
    void onEnable() override;

    glm::vec2 size_{1.0f, 1.0f};
};

}  // namespace zarn
