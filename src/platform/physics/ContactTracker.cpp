/*
 * Sorts Box2D's begin and end reports into one record per collider pair, then turns those records
 * into hook calls. BeginContact and EndContact run inside the step and touch only the records;
 * afterStep compares each record with what was queued before and queues an enter, a stay or an
 * exit. forget ends a collider's pairs through the same queue. tell drains the queue in order, and
 * its re-entry guard lets hooks call back into physics while an earlier event is still being told.
 */
#include "platform/physics/ContactTracker.h"

#include "platform/physics/Box2DMath.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/LayerTable.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/scene/Hooks.h"
#include "platform/scene/World.h"

namespace zarn {

// Shared by pairs_, byKey_ and the queued events, so an event can still read ended and told after
// the pair has left the tracker.
struct ContactTracker::Pair {
    Collider* a = nullptr;  ///< As Box2D first paired them; identity only, see refA for the living one.
    Collider* b = nullptr;
    Ref<Collider> refA, refB;
    Ref<Object> bodyA, bodyB;  ///< The objects of the Rigidbodies they belonged to when last seen.
    int touching = 0;          ///< Box2D contacts of the pair now touching (one, or none).
    bool entered = false;      ///< The enter has been queued.
    bool told = false;         ///< The enter has been told, so an exit is owed.
    bool ended = false;
    bool trigger = false;
    b2Contact* contact = nullptr;
    glm::vec2 enterVelocity{0.0f};  ///< b's velocity minus a's as the contact began, before the solver.
};

// The bodies are copied from the pair when the event is queued, so an exit still reaches the body
// a collider belonged to after that collider has lost its host.
struct ContactTracker::Event {
    Kind kind;
    std::shared_ptr<Pair> pair;
    Ref<Object> bodyA, bodyB;
    std::vector<glm::vec2> points;
    glm::vec2 normal{0.0f};    ///< From a towards b.
    glm::vec2 velocity{0.0f};  ///< b's minus a's.
};

namespace {

Collider* colliderOf(b2Fixture* f) { return reinterpret_cast<Collider*>(f->GetUserData().pointer); }

bool isExit(auto kind) { return kind == decltype(kind)::TriggerExit || kind == decltype(kind)::CollisionExit; }
bool isEnter(auto kind) { return kind == decltype(kind)::TriggerEnter || kind == decltype(kind)::CollisionEnter; }

/// Resets the telling flag however telling ends.
struct Telling {
    bool& flag;
    explicit Telling(bool& f) : flag(f) { flag = true; }
    ~Telling() { flag = false; }
};

}  // namespace

// Each side's velocity and body are read through the collider's host, which only physics' own classes see.
class ContactSide {
public:
    static glm::vec2 velocity(const Collider* c) {
        return c && c->host_ ? toGlm(c->host_->main().GetLinearVelocity()) : glm::vec2(0.0f);
    }
    // Empty when the collider has no host or its host has no owner; tellSide then speaks to the
    // collider's own object alone.
    static Ref<Object> bodyObject(const Collider* c) {
        return c && c->host_ && c->host_->owner() ? Ref<Object>(&c->host_->object()) : Ref<Object>();
    }
};

ContactTracker::ContactTracker(const LayerTable& layers) : layers_(layers) {}

ContactTracker::~ContactTracker() = default;

size_t ContactTracker::KeyHash::operator()(const Key& k) const noexcept {
    return std::hash<const void*>()(k.first) * 31u ^ std::hash<const void*>()(k.second);
}

// The layers compared are those physics last saw, which Physics::syncCollider updates before it
// asks Box2D to filter the fixture again. Colliders on one host are refused, so the parts of a
// compound body do not push one another.
bool ContactTracker::ShouldCollide(b2Fixture* fa, b2Fixture* fb) {
    const Collider* a = colliderOf(fa);
    const Collider* b = colliderOf(fb);
    if (!a || !b || a->host_ == b->host_) return false;
    return layers_.meet(a->seenLayer_, b->seenLayer_);
}

// keyOf orders the two pointers, so the pair is found whichever fixture Box2D lists first.
ContactTracker::Pair* ContactTracker::find(b2Contact* contact) {
    auto it = byKey_.find(keyOf(colliderOf(contact->GetFixtureA()), colliderOf(contact->GetFixtureB())));
    return it == byKey_.end() ? nullptr : it->second.get();
}

void ContactTracker::BeginContact(b2Contact* contact) {
    Collider* a = colliderOf(contact->GetFixtureA());
    Collider* b = colliderOf(contact->GetFixtureB());
    if (!a || !b) return;
    Pair* p = find(contact);
    if (!p) {
        auto made = std::make_shared<Pair>();
        made->a = a;
        made->b = b;
        made->refA = Ref<Collider>(a);
        made->refB = Ref<Collider>(b);
        made->trigger = a->trigger() || b->trigger();
        pairs_.push_back(made);
        byKey_.emplace(keyOf(a, b), made);
        p = made.get();
    }
    // Read here because Box2D reports a beginning contact before its solver changes velocities. A
    // pair that has already entered and touches again before afterStep keeps its old value and
    // goes on with a stay.
    if (++p->touching == 1 && !p->entered) p->enterVelocity = ContactSide::velocity(p->b) - ContactSide::velocity(p->a);
    p->contact = contact;
}

void ContactTracker::EndContact(b2Contact* contact) {
    Pair* p = find(contact);
    if (!p) return;
    if (p->touching > 0) --p->touching;
    // Box2D may destroy the contact after this call, so queue must not be left a pointer to ask
    // for a manifold.
    if (p->contact == contact) p->contact = nullptr;
}

void ContactTracker::queue(const std::shared_ptr<Pair>& sp, Kind kind) {
    Pair& p = *sp;
    Event e{kind, sp, p.bodyA, p.bodyB, {}, glm::vec2(0.0f), glm::vec2(0.0f)};
    const bool exit = isExit(kind);
    // Stays and exits read the velocity through the collider's host, so forget has to run before
    // the collider is detached.
    e.velocity = kind == Kind::CollisionEnter
                     ? p.enterVelocity
                     : ContactSide::velocity(p.refB.tryGet()) - ContactSide::velocity(p.refA.tryGet());
    if (!exit && !p.trigger && p.contact) {
        b2WorldManifold world;
        p.contact->GetWorldManifold(&world);
        const int count = p.contact->GetManifold()->pointCount;
        for (int i = 0; i < count; ++i) e.points.push_back(toGlm(world.points[i]));
        e.normal = toGlm(world.normal);
        // Box2D's normal runs from fixture A to fixture B. A contact made anew can list the pair
        // the other way round; the normal is then turned so that it still runs from a to b.
        if (colliderOf(p.contact->GetFixtureA()) != p.a) e.normal = -e.normal;
    }
    queue_.push_back(std::move(e));
}

// Clearing told means an enter is answered by one exit at most, even if the pair is reached again
// later.
void ContactTracker::queueExit(const std::shared_ptr<Pair>& sp) {
    queue(sp, sp->trigger ? Kind::TriggerExit : Kind::CollisionExit);
    sp->told = false;
}

// Pairs that still touch move to kept in their old order; the others end. A contact that began and
// ended within one step has touching 0 and told false, so nothing is heard of it.
void ContactTracker::afterStep() {
    std::vector<std::shared_ptr<Pair>> kept;
    kept.reserve(pairs_.size());
    for (auto& sp : pairs_) {
        Pair& p = *sp;
        Collider* a = p.refA.tryGet();
        Collider* b = p.refB.tryGet();
        const bool alive = a && b;
        if (alive) {
            p.bodyA = ContactSide::bodyObject(a);
            p.bodyB = ContactSide::bodyObject(b);
            const bool trigger = a->trigger() || b->trigger();
            if (trigger != p.trigger) {
                // A collider turned trigger (or back) while touching: the old kind of contact ends.
                if (p.told) queueExit(sp);
                // The kind of exit comes from p.trigger, so the flag changes only after the exit
                // is queued. With entered cleared, a solid pair that turns trigger gets its
                // collision exit and then a trigger enter in the same step.
                p.entered = false;
                p.trigger = trigger;
            }
        }
        if (alive && p.touching > 0) {
            queue(sp, p.entered ? (p.trigger ? Kind::TriggerStay : Kind::CollisionStay)
                                : (p.trigger ? Kind::TriggerEnter : Kind::CollisionEnter));
            p.entered = true;
            kept.push_back(sp);
            continue;
        }
        if (p.told) queueExit(sp);
        p.ended = true;
        byKey_.erase(keyOf(p.a, p.b));
    }
    // Swapped in before telling, because hooks can reach forget, which erases from pairs_.
    pairs_.swap(kept);
    tell();
}

// With the key gone, a later EndContact for the pair finds no record and does nothing. Enters and
// stays still waiting in the queue are skipped by tell, since the pair is marked ended.
void ContactTracker::forget(const Collider& collider, bool withExits) {
    std::erase_if(pairs_, [&](const std::shared_ptr<Pair>& sp) {
        Pair& p = *sp;
        if (p.a != &collider && p.b != &collider) return false;
        p.bodyA = ContactSide::bodyObject(p.refA.tryGet());
        p.bodyB = ContactSide::bodyObject(p.refB.tryGet());
        if (withExits && p.told) queueExit(sp);
        p.ended = true;
        byKey_.erase(keyOf(p.a, p.b));
        return true;
    });
}

void ContactTracker::tell() {
    if (telling_) return;
    Telling guard(telling_);
    // By index: hooks add events behind the one being told.
    for (size_t i = 0; i < queue_.size(); ++i) {
        // Moved out, since a hook may grow queue_ and so move its elements in memory.
        Event e = std::move(queue_[i]);
        if (!isExit(e.kind) && e.pair->ended) continue;
        // Set before the hooks run: if an enter hook removes one of the colliders, forget finds
        // told true and queues the exit. An enter skipped above leaves told false, so no exit
        // follows it.
        if (isEnter(e.kind)) e.pair->told = true;
        tellSide(e, true);
        tellSide(e, false);
    }
    queue_.clear();
}

void ContactTracker::tellSide(const Event& e, bool sideA) {
    const Ref<Collider>& selfRef = sideA ? e.pair->refA : e.pair->refB;
    const Ref<Collider>& otherRef = sideA ? e.pair->refB : e.pair->refA;
    Collider* self = selfRef.tryGet();
    if (!self || !otherRef.alive()) return;
    Object* objects[2] = {&self->object(), (sideA ? e.bodyA : e.bodyB).tryGet()};
    // When the collider sits on the body's own object, its components would otherwise be told
    // twice.
    if (objects[1] == objects[0]) objects[1] = nullptr;

    Collision k;
    const bool trigger = e.kind == Kind::TriggerEnter || e.kind == Kind::TriggerStay || e.kind == Kind::TriggerExit;
    if (!trigger) {
        Collider* other = otherRef.tryGet();
        k.collider = other;
        k.object = &other->object();
        k.rigidbody = other->attachedBody();
        k.ownCollider = self;
        k.points = e.points;
        // With e.normal (1, 0) and e.velocity (-3, 0), side a gets normal (-1, 0) and velocity
        // (-3, 0), while side b gets (1, 0) and (3, 0).
        k.normal = sideA ? -e.normal : e.normal;
        k.relativeVelocity = sideA ? e.velocity : -e.velocity;
    }

    // Indexed by Kind, so the order must match the enum's.
    static constexpr const char* names[] = {"onTriggerEnter",   "onTriggerStay",   "onTriggerExit",
                                            "onCollisionEnter", "onCollisionStay", "onCollisionExit"};
    for (Object* o : objects) {
        if (!o) continue;
        // A snapshot: hooks may add components.
        std::vector<Ref<Component>> receivers;
        receivers.reserve(o->components().size());
        for (auto& c : o->components())
            if (!c->destroyed()) receivers.emplace_back(c.get());
        // Both ends are looked up again for each receiver, because the hook before it may have
        // destroyed or disabled the component or destroyed the other collider.
        for (auto& r : receivers) {
            Component* c = r.tryGet();
            Collider* other = otherRef.tryGet();
            if (!c || !other || c->destroyed() || !c->isActiveAndEnabled()) continue;
            try {
                switch (e.kind) {
                    case Kind::TriggerEnter: Hooks::triggerEnter(*c, *other); break;
                    case Kind::TriggerStay: Hooks::triggerStay(*c, *other); break;
                    case Kind::TriggerExit: Hooks::triggerExit(*c, *other); break;
                    case Kind::CollisionEnter: Hooks::collisionEnter(*c, k); break;
                    case Kind::CollisionStay: Hooks::collisionStay(*c, k); break;
                    case Kind::CollisionExit: Hooks::collisionExit(*c, k); break;
                }
            } catch (const std::exception& ex) {
                if (World::exists()) World::current().reportHookError(o, names[static_cast<int>(e.kind)], ex);
            }
        }
    }
}

}  // namespace zarn
