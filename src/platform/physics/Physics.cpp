/*
 * Keeps a Box2D world and the scene's transforms in agreement and decides which body carries each
 * collider. A step takes transform changes made elsewhere into Box2D, runs the solver, writes
 * moved bodies back and only then tells contacts, so hooks see the finished step. The matrix last
 * written for a body is what separates physics' own moves from those of others. Colliders change
 * body as Rigidbodies come and go or objects change parents.
 */
#include "platform/physics/Physics.h"

#include <box2d/box2d.h>
#include <stdexcept>

#include "platform/physics/Box2DMath.h"
#include "platform/physics/Collider.h"
#include "platform/physics/ContactTracker.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Object.h"
#include "platform/scene/Time.h"

namespace zarn {

namespace {

Physics* currentPhysics = nullptr;

constexpr int velocityIterations = 8;
constexpr int positionIterations = 3;

// Compared exactly, since callers ask whether anything changed at all; even the smallest move
// counts.
bool samePose(const Pose2D& a, const Pose2D& b) { return a.position == b.position && a.angle == b.angle; }

}  // namespace

template <class T>
void Physics::enlist(std::vector<T*>& list, T& item) {
    item.registered_ = true;
    item.slot_ = list.size();
    list.push_back(&item);
}

// Removes in constant time by moving the last item into the gap, so the list keeps no order.
// Taking A out of [A, B, C] leaves [C, B], with C's slot_ now 0. The item must be in the list, or
// slot_ points at another one.
template <class T>
void Physics::unlist(std::vector<T*>& list, T& item) {
    const size_t i = item.slot_;
    list[i] = list.back();
    list[i]->slot_ = i;
    list.pop_back();
    item.registered_ = false;
}

Physics::Physics()
    : contacts_(std::make_unique<ContactTracker>(layers_)), world_(std::make_unique<b2World>(b2Vec2(0.0f, -9.81f))) {
    // Thrown before currentPhysics is assigned, so a refused second world leaves the first one
    // current.
    if (currentPhysics) throw std::logic_error("only one physics world may exist at a time");
    world_->SetContactListener(contacts_.get());
    world_->SetContactFilter(contacts_.get());
    currentPhysics = this;
}

// Wrappers are abandoned and dropped before world_ is reset, because destroying a b2World frees
// its bodies and fixtures with it. With registered_ false, a later removeCollider, removeBody or
// discard returns at once.
Physics::~Physics() {
    // Components may outlive the world: they let go of Box2D here and take no part in physics afterwards.
    for (Collider* c : colliders_) {
        c->registered_ = false;
        if (c->ownBody_) c->ownBody_->abandon();
        c->ownBody_.reset();
        c->fixture_ = nullptr;
        c->host_ = nullptr;
    }
    for (Rigidbody* rb : bodies_) {
        rb->registered_ = false;
        rb->body_->abandon();
        rb->body_.reset();
        rb->object().drawOffset = glm::vec3(0.0f);
    }
    colliders_.clear();
    bodies_.clear();
    world_.reset();
    currentPhysics = nullptr;
}

Physics& Physics::current() {
    if (!currentPhysics) throw std::logic_error("no physics world exists");
    return *currentPhysics;
}

bool Physics::exists() { return currentPhysics != nullptr; }

glm::vec2 Physics::gravity() const { return toGlm(world_->GetGravity()); }

void Physics::setGravity(glm::vec2 gravity) { world_->SetGravity(toB2(gravity)); }

void Physics::setLayersMeet(int a, int b, bool meet) {
    if (layers_.meet(a, b) == meet) return;
    layers_.set(a, b, meet);
    // Box2D keeps contacts it has already let through; Refilter makes it ask ShouldCollide about
    // them again.
    for (Collider* c : colliders_)
        if (c->fixture_ && (c->seenLayer_ == a || c->seenLayer_ == b)) c->fixture_->Refilter();
}

// Colliders ------------------------------------------------------------------------------------------------

Rigidbody* Physics::bodyAbove(Object& object, const Rigidbody* excluding) const {
    // Starts at the object itself and climbs, so the nearest body wins. Only registered bodies
    // count, as the others have no body_ to attach to.
    for (Object* o = &object; o; o = o->parent())
        for (auto& component : o->components())
            if (auto* rb = dynamic_cast<Rigidbody*>(component.get()))
                if (rb != excluding && rb->registered_ && !rb->destroyed()) return rb;
    return nullptr;
}

// Expects c to be off any host, because ownBody_ may be dropped here: callers detach first, or c
// is new to the world. An own body that is still there is moved and used again.
void Physics::attach(Collider& c, const Rigidbody* excluding) {
    if (Rigidbody* rb = bodyAbove(c.object(), excluding)) {
        c.ownBody_.reset();
        rb->body_->attach(c);
        return;
    }
    const Pose2D pose = Pose2D::of(c.object().transform().localToWorld());
    if (c.ownBody_)
        c.ownBody_->place(pose);
    else
        c.ownBody_ = std::make_unique<PhysicsBody>(*world_, c.object(), nullptr, b2_staticBody, pose);
    c.ownBody_->attach(c);
}

void Physics::detach(Collider& c) {
    if (c.host_) c.host_->detach(c);
}

void Physics::addCollider(Collider& c) {
    if (c.registered_) return;
    enlist(colliders_, c);
    Object& o = c.object();
    // What is seen is noted at entry, so the next syncCollider finds nothing to do unless the
    // object changes in between.
    c.seenLayer_ = o.layer();
    c.seenWorld_ = o.transform().localToWorld();
    c.seenParent_ = o.parent();
    attach(c);
}

void Physics::removeCollider(Collider& c) {
    if (!c.registered_) return;
    // The order matters: forget reads the collider's host for the exit's body and velocity, so it
    // precedes detach, and tell comes last because its hooks may add or remove colliders and must
    // find the lists settled.
    contacts_->forget(c);
    detach(c);
    c.ownBody_.reset();
    unlist(colliders_, c);
    contacts_->tell();
}

// Like removeCollider, but the pairs end silently: no exits are queued and no hooks run.
void Physics::discard(Collider& c) {
    if (!c.registered_) return;
    contacts_->forget(c, false);
    detach(c);
    c.ownBody_.reset();
    unlist(colliders_, c);
}

void Physics::reshape(Collider& c) {
    if (c.host_) c.host_->refit(c, true);
}

// Bodies ---------------------------------------------------------------------------------------------------

void Physics::addBody(Rigidbody& rb) {
    if (rb.registered_) return;
    Object& o = rb.object();
    const glm::mat4& world = o.transform().localToWorld();
    const Pose2D pose = Pose2D::of(world);
    rb.body_ = std::make_unique<PhysicsBody>(*world_, o, &rb, toB2(rb.bodyType_), pose);
    b2Body& b = rb.body_->main();
    b.SetLinearVelocity(toB2(rb.velocity_));
    b.SetAngularVelocity(glm::radians(rb.angularVelocity_));
    rb.written_ = world;
    rb.writtenPose_ = pose;
    rb.stepFrom_ = rb.stepTo_ = pose.position;
    // Enlisted before the search below, since bodyAbove passes over bodies that are not
    // registered.
    enlist(bodies_, rb);
    rb.apply();
    // Colliders already in the world below it now belong to it.
    std::vector<Collider*> below;
    o.getAllInChildren(below);
    // Only colliders whose nearest body is now rb move over; one below a child with its own
    // registered Rigidbody stays with that child.
    for (Collider* c : below)
        if (c->registered_ && c->host_ != rb.body_.get() && bodyAbove(c->object(), nullptr) == &rb) {
            detach(*c);
            attach(*c);
        }
}

void Physics::removeBody(Rigidbody& rb) {
    if (!rb.registered_) return;
    PhysicsBody& body = *rb.body_;
    // Saved in the component's own units, degrees for the spin, so that addBody can start the new
    // Box2D body with the same motion.
    rb.velocity_ = toGlm(body.main().GetLinearVelocity());
    rb.angularVelocity_ = glm::degrees(body.main().GetAngularVelocity());
    // A copy, because the loops below detach colliders from the body.
    const std::vector<Collider*> carried = body.colliders();
    std::vector<Collider*> staying;
    // Leaving colliders are forgotten while they still have their host. Staying ones keep their
    // pairs, so if they touch again by the end of the next step they hear a stay and not an exit
    // and a new enter.
    for (Collider* c : carried) {
        // Colliders that stay in the world move to the next body above, or to fixed bodies of their own.
        if (c->isActiveAndEnabled() && !c->destroyed() && !c->object().destroyed())
            staying.push_back(c);
        else
            contacts_->forget(*c);
    }
    for (Collider* c : carried) body.detach(*c);
    for (Collider* c : carried)
        if (std::find(staying.begin(), staying.end(), c) == staying.end()) {
            c->ownBody_.reset();
            // This clears registered_, so a later removeCollider for the same collider does
            // nothing.
            unlist(colliders_, *c);
        }
    unlist(bodies_, rb);
    rb.body_.reset();
    rb.object().drawOffset = glm::vec3(0.0f);
    for (Collider* c : staying) attach(*c, &rb);
    contacts_->tell();
}

// Passes the colliders on to the next body above or to fixed bodies, without saving velocities,
// queuing exits or running hooks.
void Physics::discard(Rigidbody& rb) {
    if (!rb.registered_) return;
    const std::vector<Collider*> carried = rb.body_->colliders();
    for (Collider* c : carried) rb.body_->detach(*c);
    unlist(bodies_, rb);
    rb.body_.reset();
    for (Collider* c : carried) attach(*c, &rb);
}

// Keeping Box2D and the transforms together ------------------------------------------------------------------

void Physics::syncTransforms() {
    // Bodies go first: a collider's outline is built in its host's frame, so the host must already
    // stand at its new pose.
    for (Rigidbody* rb : bodies_) syncBody(*rb);
    for (Collider* c : colliders_) syncCollider(*c);
}

void Physics::syncBody(Rigidbody& rb) {
    const glm::mat4& world = rb.transform().localToWorld();
    // written_ holds the matrix physics itself last stored or read, so an equal one means nobody
    // else has moved the object.
    if (world == rb.written_) return;
    // Moved by someone else: a teleport, with nothing to interpolate across.
    const Pose2D pose = Pose2D::of(world);
    rb.body_->place(pose);
    rb.written_ = world;
    rb.writtenPose_ = pose;
    rb.stepFrom_ = rb.stepTo_ = pose.position;
}

void Physics::syncCollider(Collider& c) {
    Object& o = c.object();
    if (o.layer() != c.seenLayer_) {
        c.seenLayer_ = o.layer();
        if (c.fixture_) c.fixture_->Refilter();
    }
    const glm::mat4& world = o.transform().localToWorld();
    if (world == c.seenWorld_ && o.parent() == c.seenParent_) return;
    // The last test catches a change higher up: the collider's own parent is the same, but an
    // ancestor has been moved out from under the body.
    const bool rehome =
        o.parent() != c.seenParent_ || !c.host_ || (&c.host_->object() != &o && !o.isDescendantOf(c.host_->object()));
    c.seenWorld_ = world;
    c.seenParent_ = o.parent();
    if (rehome) {
        detach(c);
        attach(c);
        return;
    }
    if (c.ownBody_) {
        const Pose2D pose = Pose2D::of(world);
        // The matrix can differ while the pose does not, for example after a change of depth
        // alone; the fixed body is then left where it is.
        if (!samePose(pose, c.ownBody_->pose())) c.ownBody_->place(pose);
    }
    c.host_->refit(c);
}

void Physics::writeBack() {
    std::vector<Rigidbody*> written;
    for (Rigidbody* rb : bodies_) {
        b2Body& b = rb->body_->main();
        if (b.GetType() == b2_staticBody || !b.IsEnabled()) {
            // Both ends are made equal, so animate blends to no offset for a body that does not
            // move.
            rb->stepTo_ = rb->stepFrom_;
            continue;
        }
        const Pose2D now{toGlm(b.GetPosition()), b.GetAngle()};
        rb->stepTo_ = now.position;
        if (samePose(now, rb->writtenPose_)) continue;
        Transform& t = rb->transform();
        // Box2D knows no depth, so the object's own z is kept.
        t.setPosition(glm::vec3(now.position, t.position().z));
        // Turn by the change only, so that a mirrored object stays mirrored.
        if (now.angle != rb->writtenPose_.angle)
            t.setRotation(glm::angleAxis(now.angle - rb->writtenPose_.angle, glm::vec3(0, 0, 1)) * t.rotation());
        rb->writtenPose_ = now;
        written.push_back(rb);
    }
    for (Rigidbody* rb : written) {
        Transform& t = rb->transform();
        // A body below another body was moved again by its parent's write: put it back where Box2D has it.
        if (glm::distance(glm::vec2(t.position()), rb->writtenPose_.position) > 1e-4f)
            t.setPosition(glm::vec3(rb->writtenPose_.position, t.position().z));
        // Read after the first loop has made its writes, so that syncBody does not take a move
        // passed down from a parent for a teleport.
        rb->written_ = t.localToWorld();
    }
}

void Physics::physicsStep(float dt) {
    syncTransforms();
    for (Rigidbody* rb : bodies_) {
        b2Body& b = rb->body_->main();
        if (b.GetType() == b2_kinematicBody) rb->body_->followWithSensor();
        // Taken after syncTransforms, so a teleported body starts the step from its new place.
        rb->stepFrom_ = toGlm(b.GetPosition());
        if (rb->moveTarget_) {
            rb->heldVelocity_ = toGlm(b.GetLinearVelocity());
            // The speed that covers the distance in one step: from (1, 0) to (1.5, 0) with dt 0.02
            // it is (25, 0). This divides by dt, which must not be zero. The body is woken because
            // a sleeping one would not be moved.
            b.SetLinearVelocity(toB2((*rb->moveTarget_ - rb->stepFrom_) / dt));
            b.SetAwake(true);
        }
    }
    world_->Step(dt, velocityIterations, positionIterations);
    for (Rigidbody* rb : bodies_)
        if (rb->moveTarget_) {
            // Restored before afterStep, so stays and exits report the body's own velocity and not
            // the one borrowed for the move.
            rb->body_->main().SetLinearVelocity(toB2(rb->heldVelocity_));
            rb->moveTarget_.reset();
        }
    writeBack();
    // Last, because hooks may add or remove bodies and colliders, which would upset the loops over
    // bodies_ above.
    contacts_->afterStep();
}

void Physics::animate(const Time& time) {
    for (Rigidbody* rb : bodies_) {
        if (!rb->interpolate_) continue;
        Object& o = rb->object();
        if (o.transform().localToWorld() != rb->written_) {
            o.drawOffset = glm::vec3(0.0f);  // moved since the step: drawn where it is
            continue;
        }
        const glm::vec2 drawn = glm::mix(rb->stepFrom_, rb->stepTo_, time.physicsAlpha);
        // The transform already stands at stepTo_, so the offset leads back from there. From x 2
        // to x 3 with physicsAlpha 0.25, the object is drawn at 2.25 by an offset of -0.75.
        o.drawOffset = glm::vec3(drawn - rb->stepTo_, 0.0f);
    }
}

}  // namespace zarn
