#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace zarn {

class Object;

/// Where an object stands relative to its parent: position (world units, z towards the camera is negative),
/// rotation and scale. A mirrored picture is either a negative x scale or a half turn about y.
/// World values are computed on demand from the parent chain and cached until something above changes.
class Transform {
public:
    explicit Transform(Object& owner) : owner_(owner) {}

    const glm::vec3& localPosition() const { return localPosition_; }
    const glm::quat& localRotation() const { return localRotation_; }
    const glm::vec3& localScale() const { return localScale_; }
    void setLocalPosition(const glm::vec3& p);
    void setLocalPosition(const glm::vec2& p) { setLocalPosition(glm::vec3(p, localPosition_.z)); }
    void setLocalRotation(const glm::quat& q);
    void setLocalScale(const glm::vec3& s);

    /// Euler angles in degrees, applied z, then x, then y (as most 2D tools expect).
    glm::vec3 localEulerAngles() const;
    void setLocalEulerAngles(const glm::vec3& degrees);

    glm::vec3 position() const;
    void setPosition(const glm::vec3& p);
    void setPosition(const glm::vec2& p) { setPosition(glm::vec3(p, position().z)); }
    glm::quat rotation() const;
    void setRotation(const glm::quat& q);
    /// The product of the scales up the chain (exact for unrotated parents, the usual case in 2D).
    glm::vec3 lossyScale() const;

    /// Local to world.
    const glm::mat4& localToWorld() const;
    glm::vec3 transformPoint(const glm::vec3& local) const { return glm::vec3(localToWorld() * glm::vec4(local, 1)); }
    glm::vec3 inverseTransformPoint(const glm::vec3& world) const;
    /// The world direction of local +x (flips with mirroring).
    glm::vec3 right() const { return glm::normalize(glm::vec3(localToWorld()[0])); }

    /// Marks this and everything below as moved; called by the object tree on reparenting.
    void invalidate() const;

private:
    Object& owner_;
    glm::vec3 localPosition_{0.0f};
    glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale_{1.0f};
    mutable glm::mat4 world_{1.0f};
    mutable bool dirty_ = true;
};

}  // namespace zarn
