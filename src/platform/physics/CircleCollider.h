#pragma once

#include "platform/physics/Collider.h"

namespace zarn {

/// A circle of `radius` (object units) centred at `offset`. It scales by the larger of its object's world x and
/// y scale, so it stays round.
class CircleCollider final : public Collider {
public:
    static void describe(Schema<CircleCollider>& s);

    float radius() const { return radius_; }
    void setRadius(float radius);

    Outline outline(const glm::mat4& toFrame) const override;

private:
    void onEnable() override;

    float radius_ = 0.5f;
};

}  // namespace zarn
