/*
 * Gives the base Collider a centre and a scaled radius, and keeps unusable radii out of physics.
 */
#include "platform/physics/CircleCollider.h"

#include <spdlog/spdlog.h>

namespace zarn {

void CircleCollider::describe(Schema<CircleCollider>& s) {
    describeCollider(s);
    s.field("radius", &CircleCollider::radius_);
}

void CircleCollider::setRadius(float radius) {
    if (radius_ == radius) return;
    // Put as a negation so that NaN, for which the comparison is false, is refused as well.
    if (!(radius >= 0.0f)) {
        spdlog::error("CircleCollider of \"{}\": radius {} is negative; kept {}", object().path(), radius, radius_);
        return;
    }
    radius_ = radius;
    reshape();
}

Collider::Outline CircleCollider::outline(const glm::mat4& toFrame) const {
    Outline o;
    o.circle = true;
    o.points[0] = glm::vec2(toFrame * glm::vec4(offset(), 0.0f, 1.0f));
    // The matrix's first two columns are the transformed x and y axes, so their lengths are the
    // scales: radius 0.5 scaled by 2 and 3 gives 1.5.
    const float scale = std::max(glm::length(glm::vec2(toFrame[0])), glm::length(glm::vec2(toFrame[1])));
    o.radius = radius_ * scale;
    return o;
}

void CircleCollider::onEnable() {
    if (!(radius_ >= 0.0f)) {
        spdlog::error("CircleCollider of \"{}\": radius {} is negative; it takes no part in physics", object().path(),
                      radius_);
        return;
    }
    Collider::onEnable();
}

}  // namespace zarn
