/*
 * Gives the base Collider a rectangle's four corners and refuses negative sizes, both when set and
 * when enabled.
 */
#include "platform/physics/BoxCollider.h"

#include <spdlog/spdlog.h>

namespace zarn {

void BoxCollider::describe(Schema<BoxCollider>& s) {
    describeCollider(s);
    s.field("size", &BoxCollider::size_);
}

void BoxCollider::setSize(glm::vec2 size) {
    if (size_ == size) return;
    if (size.x < 0.0f || size.y < 0.0f) {
        spdlog::error("BoxCollider of \"{}\": size {} {} is negative; kept {} {}", object().path(), size.x, size.y,
                      size_.x, size_.y);
        return;
    }
    size_ = size;
    reshape();
}

Collider::Outline BoxCollider::outline(const glm::mat4& toFrame) const {
    Outline o;
    const glm::vec2 h = size_ * 0.5f;
    // Runs round the box, so that consecutive points share an edge, as Outline::usable expects.
    const glm::vec2 corners[4] = {{-h.x, -h.y}, {h.x, -h.y}, {h.x, h.y}, {-h.x, h.y}};
    for (int i = 0; i < 4; ++i) o.points[i] = glm::vec2(toFrame * glm::vec4(offset() + corners[i], 0.0f, 1.0f));
    return o;
}

// The schema binds "size" directly to the member, past setSize's check, so the value is tested
// here before the base class registers the collider.
void BoxCollider::onEnable() {
    if (size_.x < 0.0f || size_.y < 0.0f) {
        spdlog::error("BoxCollider of \"{}\": size {} {} is negative; it takes no part in physics", object().path(),
                      size_.x, size_.y);
        return;
    }
    Collider::onEnable();
}

}  // namespace zarn
