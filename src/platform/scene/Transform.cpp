/*
 * Stores local values and derives world ones from the parent chain. The local setters mark the
 * cached matrix of the object and its descendants dirty, and localToWorld rebuilds it on the next
 * read. World setters convert into the parent's space and go through the local setters, so they
 * invalidate too.
 */
#include "platform/scene/Transform.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/euler_angles.hpp>

#include "platform/scene/Object.h"

namespace zarn {

void Transform::setLocalPosition(const glm::vec3& p) {
    localPosition_ = p;
    invalidate();
}

void Transform::setLocalRotation(const glm::quat& q) {
    localRotation_ = q;
    invalidate();
}

void Transform::setLocalScale(const glm::vec3& s) {
    localScale_ = s;
    invalidate();
}

glm::vec3 Transform::localEulerAngles() const {
    // Inverse of the z-x-y order used by setLocalEulerAngles.
    glm::mat4 m = glm::mat4_cast(localRotation_);
    float x = 0, y = 0, z = 0;
    glm::extractEulerAngleYXZ(m, y, x, z);
    // Brings angles into 0 to 360: -90 becomes 270.
    auto wrap = [](float deg) {
        deg = std::fmod(deg, 360.0f);
        return deg < 0 ? deg + 360.0f : deg;
    };
    return {wrap(glm::degrees(x)), wrap(glm::degrees(y)), wrap(glm::degrees(z))};
}

void Transform::setLocalEulerAngles(const glm::vec3& degrees) {
    glm::vec3 r = glm::radians(degrees);
    // The product is Y * X * Z, so a vector is turned by z first.
    setLocalRotation(glm::quat_cast(glm::eulerAngleYXZ(r.y, r.x, r.z)));
}

const glm::mat4& Transform::localToWorld() const {
    if (dirty_) {
        glm::mat4 local = glm::translate(glm::mat4(1.0f), localPosition_) * glm::mat4_cast(localRotation_) *
                          glm::scale(glm::mat4(1.0f), localScale_);
        Object* parent = owner_.parent();
        // Asking the parent first cleans it before this one, which keeps the rule that invalidate
        // relies on for stopping early.
        world_ = parent ? parent->transform().localToWorld() * local : local;
        dirty_ = false;
    }
    return world_;
}

glm::vec3 Transform::position() const { return glm::vec3(localToWorld()[3]); }

void Transform::setPosition(const glm::vec3& p) {
    Object* parent = owner_.parent();
    // Under an unrotated, unscaled parent at x = 10, a world x of 12 is stored as 2.
    setLocalPosition(parent ? parent->transform().inverseTransformPoint(p) : p);
}

glm::quat Transform::rotation() const {
    Object* parent = owner_.parent();
    return parent ? parent->transform().rotation() * localRotation_ : localRotation_;
}

void Transform::setRotation(const glm::quat& q) {
    Object* parent = owner_.parent();
    // Cancels the parent's turn, so that rotation() multiplies back to q.
    setLocalRotation(parent ? glm::inverse(parent->transform().rotation()) * q : q);
}

glm::vec3 Transform::lossyScale() const {
    Object* parent = owner_.parent();
    return parent ? parent->transform().lossyScale() * localScale_ : localScale_;
}

glm::vec3 Transform::inverseTransformPoint(const glm::vec3& world) const {
    // Needs a nonzero scale on each axis up the chain, or the matrix has no inverse.
    return glm::vec3(glm::inverse(localToWorld()) * glm::vec4(world, 1.0f));
}

void Transform::invalidate() const {
    if (dirty_) return;  // everything below is already dirty: a child is never clean under a dirty parent
    dirty_ = true;
    for (auto& child : owner_.children()) child->transform().invalidate();
}

}  // namespace zarn
