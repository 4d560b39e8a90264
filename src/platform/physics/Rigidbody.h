#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <optional>

#include "platform/physics/Pose2D.h"
#include "platform/scene/Component.h"
#include "platform/scene/Schema.h"

namespace zarn {

class PhysicsBody;

/// Makes its object a body of the physics world, carrying the colliders of its object and of the children that
/// have no nearer body. A dynamic body falls and is pushed; a kinematic one moves only by its velocity (or
/// movePosition) and pushes dynamic ones; a static one stays. After each step the body's position and turn are
/// written to the object's transform; moving the transform yourself teleports the body.
///
/// Units: world units (metres), seconds, kilograms; angles in degrees.
class Rigidbody final : public Component {
public:
    enum class BodyType { Dynamic, Kinematic, Static };
    static void describe(Schema<Rigidbody>& s);
    Rigidbody();
    ~Rigidbody() override;

    BodyType bodyType() const { return bodyType_; }
    void setBodyType(BodyType type);
    /// The body's mass in kilograms, whatever its colliders' sizes; above 0.
    float mass() const { return mass_; }
    void setMass(float mass);
    float gravityScale() const { return gravityScale_; }
    void setGravityScale(float scale);
    bool fixedRotation() const { return fixedRotation_; }
    void setFixedRotation(bool fixed);
    /// Slows the body by this fraction of its speed per second (roughly), 0 for none.
    float linearDamping() const { return linearDamping_; }
    void setLinearDamping(float damping);
    float angularDamping() const { return angularDamping_; }
    void setAngularDamping(float damping);
    /// Draws the object between its last two step positions (see Object::drawOffset).
    bool interpolate() const { return interpolate_; }
    void setInterpolate(bool on);
    /// A body that is not simulated takes part in nothing: no motion, no contacts, no queries.
    bool simulated() const { return simulated_; }
    void setSimulated(bool on);

    /// Units per second.
    glm::vec2 velocity() const;
    void setVelocity(glm::vec2 velocity);
    /// Degrees per second, counter-clockwise.
    float angularVelocity() const;
    void setAngularVelocity(float degreesPerSecond);
    /// A force in newtons at the centre of mass, acting through the next step only.
    void addForce(glm::vec2 force);
    /// An impulse in newton-seconds at the centre of mass: changes the velocity at once by impulse / mass.
    void addImpulse(glm::vec2 impulse);
    /// Where the body stands: its object's world x, y.
    glm::vec2 position() const;
    /// Moves the body to `target` through the next step, sweeping what lies between (for kinematic bodies;
    /// a dynamic body is carried there too). Its velocity is the same afterwards as before. Box2D moves a body
    /// at most 2 units a step; for a longer way set the transform instead.
    void movePosition(glm::vec2 target);

private:
    friend class Physics;
    friend class PhysicsBody;

    void onEnable() override;
    void onDisable() override;
    /// Hands the settings to the Box2D body, when there is one.
    void apply();

    BodyType bodyType_ = BodyType::Dynamic;
    float mass_ = 1.0f;
    float gravityScale_ = 1.0f;
    bool fixedRotation_ = false;
    float linearDamping_ = 0.0f;
    float angularDamping_ = 0.05f;
    bool interpolate_ = false;
    bool simulated_ = true;
    glm::vec2 velocity_{0.0f};      ///< Kept until the body exists.
    float angularVelocity_ = 0.0f;  ///< Degrees per second, kept until the body exists.

    // What physics keeps of it while it is in the world.
    bool registered_ = false;
    size_t slot_ = 0;
    std::unique_ptr<PhysicsBody> body_;
    glm::mat4 written_{0.0f};                  ///< The object's world matrix as physics last wrote or read it.
    Pose2D writtenPose_;                       ///< The Box2D pose that matrix stands for.
    glm::vec2 stepFrom_{0.0f}, stepTo_{0.0f};  ///< Positions before and after the last step, for drawing.
    std::optional<glm::vec2> moveTarget_;
    glm::vec2 heldVelocity_{0.0f};
};

template <>
inline const EnumNames<Rigidbody::BodyType> enumNames<Rigidbody::BodyType>{
    {"Dynamic", Rigidbody::BodyType::Dynamic},
    {"Kinematic", Rigidbody::BodyType::Kinematic},
    {"Static", Rigidbody::BodyType::Static}};

}  // namespace zarn
