#pragma once

#include <box2d/box2d.h>
#include <glm/glm.hpp>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/scene/Handle.h"

namespace zarn {

class Collider;
class LayerTable;
class Object;

/// Turns Box2D's contacts into what components hear. During a step it only counts which collider pairs
/// touch (Box2D may not be changed then); after the step each pair, in the order pairs began, becomes an
/// enter, a stay (every step while it lasts) or an exit, told to every component of each collider's object and
/// of the object of the body it belongs to. A collider that leaves the world ends its pairs at once.
///
/// Telling runs hooks that may change colliders, destroy, deactivate or move objects: events are queued and
/// told one after another, and whatever a hook causes joins the queue behind them.
class ContactTracker final : public b2ContactListener, public b2ContactFilter {
public:
    explicit ContactTracker(const LayerTable& layers);
    ~ContactTracker() override;

    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;

    /// After a step: queues the step's enters, stays and exits and tells them.
    void afterStep();
    /// A collider leaves the world: queues exits for what it touched, to be told by the next `tell`.
    void forget(const Collider& collider, bool withExits = true);
    /// Tells what is queued, unless telling is under way already (it then reaches the new events too).
    void tell();

private:
    enum class Kind { TriggerEnter, TriggerStay, TriggerExit, CollisionEnter, CollisionStay, CollisionExit };
    struct Pair;
    struct Event;
    using Key = std::pair<const Collider*, const Collider*>;
    struct KeyHash {
        size_t operator()(const Key& k) const noexcept;
    };

    static Key keyOf(const Collider* a, const Collider* b) { return a < b ? Key{a, b} : Key{b, a}; }
    Pair* find(b2Contact* contact);
    void queueExit(const std::shared_ptr<Pair>& pair);
    void queue(const std::shared_ptr<Pair>& pair, Kind kind);
    void tellSide(const Event& e, bool sideA);

    const LayerTable& layers_;
    std::vector<std::shared_ptr<Pair>> pairs_;  ///< In the order they began.
    std::unordered_map<Key, std::shared_ptr<Pair>, KeyHash> byKey_;
    std::vector<Event> queue_;
    bool telling_ = false;
};

}  // namespace zarn
