#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <optional>
#include <vector>

#include "platform/physics/LayerMask.h"
#include "platform/physics/LayerTable.h"
#include "platform/physics/RaycastHit.h"
#include "platform/scene/System.h"

class b2World;

namespace zarn {

class Collider;
class ContactTracker;
class Object;
class Rigidbody;

/// The physics world: Box2D with gravity, the table of which layers meet, the bodies and colliders of the live
/// scenes, and the queries. The frame loop drives it: every physics step of 0.02 s of game time it brings the
/// bodies up to date with transforms that were moved, runs the solver, writes the bodies' positions back to
/// their transforms and then tells components of their contacts (see ContactTracker). Before drawing it sets
/// the draw offset of interpolated bodies.
///
/// Construct it before any scene is loaded and add it to the world; components reach it by Physics::current().
/// One exists at a time. Colliders and bodies enabled while none exists take no part in physics.
class Physics final : public System {
public:
    Physics();
    ~Physics() override;
    Physics(const Physics&) = delete;
    Physics& operator=(const Physics&) = delete;

    static Physics& current();
    static bool exists();

    /// World units per second squared; (0, -9.81) at first.
    glm::vec2 gravity() const;
    void setGravity(glm::vec2 gravity);

    /// Whether colliders of two layers touch at all (triggers and solids alike); every pair meets at first.
    bool layersMeet(int a, int b) const { return layers_.meet(a, b); }
    void setLayersMeet(int a, int b, bool meet);
    const LayerTable& layerTable() const { return layers_; }

    // Queries: they see every collider of the mask's layers, triggers included, where its object stands now,
    // also at time scale 0. Among several hits the one nearest the camera comes first: the camera looks along
    // +z, so the smallest world z is nearest; at equal z the one drawn later (deeper in the tree, or a later
    // sibling) is in front. Pointers are good until the frame's end at most.

    /// The collider nearest the camera that holds a world point, or null.
    Collider* overlapPoint(glm::vec2 point, LayerMask mask = LayerMask::everything());
    /// The collider nearest the camera that overlaps a circle, or null.
    Collider* overlapCircle(glm::vec2 centre, float radius, LayerMask mask = LayerMask::everything());
    /// Every collider that overlaps a circle, nearest the camera first.
    std::vector<Collider*> overlapCircleAll(glm::vec2 centre, float radius, LayerMask mask = LayerMask::everything());
    /// The first collider along a ray of `distance` world units; none for a zero direction. A ray that starts
    /// inside a shape does not hit that shape.
    std::optional<RaycastHit> raycast(glm::vec2 origin, glm::vec2 direction, float distance = 1000.0f,
                                      LayerMask mask = LayerMask::everything());

    /// Hands Box2D every transform moved since physics last wrote or read it: teleports bodies, moves fixed
    /// colliders, refits colliders whose scale or place on their body changed, takes new layers. Steps and
    /// queries do it themselves.
    void syncTransforms();

    // System
    void physicsStep(float dt) override;
    void animate(const Time& time) override;

private:
    friend class Collider;
    friend class Rigidbody;

    void addCollider(Collider& c);
    void removeCollider(Collider& c);
    void discard(Collider& c);
    void reshape(Collider& c);
    void addBody(Rigidbody& rb);
    void removeBody(Rigidbody& rb);
    void discard(Rigidbody& rb);

    /// The nearest enabled Rigidbody in the object or above it, other than `excluding`.
    Rigidbody* bodyAbove(Object& object, const Rigidbody* excluding) const;
    /// Puts a collider on the body it belongs to (or on a fixed body of its own).
    void attach(Collider& c, const Rigidbody* excluding = nullptr);
    void detach(Collider& c);
    void syncBody(Rigidbody& rb);
    void syncCollider(Collider& c);
    void writeBack();
    template <class T>
    static void enlist(std::vector<T*>& list, T& item);
    template <class T>
    static void unlist(std::vector<T*>& list, T& item);
    std::vector<Collider*> sortedFrontFirst(std::vector<Collider*> hits) const;

    LayerTable layers_;
    std::unique_ptr<ContactTracker> contacts_;
    std::unique_ptr<b2World> world_;
    std::vector<Collider*> colliders_;
    std::vector<Rigidbody*> bodies_;
};

}  // namespace zarn
