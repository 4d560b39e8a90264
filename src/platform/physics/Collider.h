#pragma once

#include <array>
#include <glm/glm.hpp>
#include <memory>

#include "platform/physics/Bounds.h"
#include "platform/scene/Component.h"
#include "platform/scene/Schema.h"

class b2Fixture;

namespace zarn {

class PhysicsBody;
class Rigidbody;

/// A shape that takes part in contacts and queries. It belongs to the nearest Rigidbody in its own object or
/// above it, at its object's world position, rotation and scale relative to that body; with no body above, it
/// stands on a fixed body of its own. A trigger senses overlaps (onTriggerEnter, Stay, Exit) and pushes
/// nothing; a solid collider collides (onCollisionEnter, Stay, Exit). Switching it off, deactivating or
/// destroying its object takes it out of the world at once, and whatever it touched hears the exit.
class Collider : public Component {
public:
    /// The shape in some frame: a box's four corners, or a circle's centre and radius.
    struct Outline {
        bool circle = false;
        std::array<glm::vec2, 4> points{};
        float radius = 0.0f;
        /// Whether Box2D can hold it (no box thinner than its tolerance, no negative radius).
        bool usable() const;
        bool near(const Outline& other) const;
    };

    ~Collider() override;

    bool trigger() const { return trigger_; }
    void setTrigger(bool trigger);
    /// Centre of the shape in the object's own units, before its scale.
    glm::vec2 offset() const { return offset_; }
    void setOffset(glm::vec2 offset);
    /// How much it drags on what slides over it, 0 (ice) and up; two surfaces drag by the root of the product
    /// of theirs, so one with 0 slides over anything.
    float friction() const { return friction_; }

    /// The world box around the shape where the object stands now (also while switched off).
    Bounds bounds() const;
    /// The body this collider moves with; null while it stands on a fixed body of its own or is switched off.
    Rigidbody* attachedBody() const;

    /// The shape as seen through `toFrame` (from this object's local space to the frame).
    virtual Outline outline(const glm::mat4& toFrame) const = 0;

protected:
    Collider();
    template <class T>
    static void describeCollider(Schema<T>& s) {
        s.field("trigger", &Collider::trigger_)
            .field("offset", &Collider::offset_)
            .field("friction", &Collider::friction_);
    }
    /// A field of the shape changed: rebuilds it in the world.
    void reshape();

    void onEnable() override;
    void onDisable() override;

private:
    friend class Physics;
    friend class PhysicsBody;
    friend class ContactTracker;
    friend class ContactSide;

    bool trigger_ = false;
    glm::vec2 offset_{0.0f};
    float friction_ = 0.4f;

    // What physics keeps of it while it is in the world.
    bool registered_ = false;
    size_t slot_ = 0;                       ///< Index in Physics' list.
    PhysicsBody* host_ = nullptr;           ///< The body carrying its fixture.
    std::unique_ptr<PhysicsBody> ownBody_;  ///< Its fixed body, when no Rigidbody is above it.
    b2Fixture* fixture_ = nullptr;          ///< Null while its outline is unusable (a zero scale).
    Outline built_;                         ///< The outline in its host's frame, as built.
    glm::mat4 seenWorld_{0.0f};             ///< The object's world matrix when physics last looked.
    Object* seenParent_ = nullptr;
    int seenLayer_ = 0;
};

}  // namespace zarn
