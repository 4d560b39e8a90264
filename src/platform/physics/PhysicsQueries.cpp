#include <box2d/box2d.h>
#include <algorithm>

#include "platform/physics/Box2DMath.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Object.h"
#include "platform/scene/World.h"

namespace zarn {

namespace {

Collider* colliderOf(b2Fixture* f) { return reinterpret_cast<Collider*>(f->GetUserData().pointer); }

/// Gathers the fixtures whose boxes overlap a query box.
class Gather final : public b2QueryCallback {
public:
    std::vector<b2Fixture*> found;
    bool ReportFixture(b2Fixture* fixture) override {
        found.push_back(fixture);
        return true;
    }
};

/// Keeps the nearest fixture along a ray, of the layers asked for.
class NearestOnRay final : public b2RayCastCallback {
public:
    explicit NearestOnRay(LayerMask mask) : mask_(mask) {}
    std::optional<RaycastHit> hit;
    float fraction = 1.0f;
    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float f) override {
        Collider* c = colliderOf(fixture);
        if (!c || !mask_.contains(c->object().layer())) return -1.0f;  // ignore it and go on
        hit = RaycastHit{c, toGlm(point), toGlm(normal), 0.0f};
        fraction = f;
        return f;  // only nearer ones from now on
    }

private:
    LayerMask mask_;
};

/// Where an object comes in the drawing order of the tree: its sibling indices from the root down, behind
/// the rank of its scene. Later (greater) is drawn over earlier; a child comes after its parent.
std::vector<int> drawOrder(const Object& o) {
    std::vector<int> path;
    for (const Object* at = &o; at; at = at->parent()) path.push_back(at->siblingIndex());
    const bool kept = World::exists() && o.scene() == &World::current().keptScene();
    path.push_back(kept ? 1 : 0);
    std::reverse(path.begin(), path.end());
    return path;
}

}  // namespace

std::vector<Collider*> Physics::sortedFrontFirst(std::vector<Collider*> hits) const {
    if (hits.size() < 2) return hits;
    struct Entry {
        Collider* collider;
        float z;
        std::vector<int> order;
    };
    std::vector<Entry> entries;
    entries.reserve(hits.size());
    for (Collider* c : hits) entries.push_back({c, c->object().transform().position().z, {}});
    // Only ties on z need the tree order, and it is not free to find.
    for (auto& e : entries)
        for (auto& other : entries)
            if (&e != &other && e.z == other.z) {
                e.order = drawOrder(e.collider->object());
                break;
            }
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        if (a.z != b.z) return a.z < b.z;
        return a.order > b.order;
    });
    for (size_t i = 0; i < hits.size(); ++i) hits[i] = entries[i].collider;
    return hits;
}

Collider* Physics::overlapPoint(glm::vec2 point, LayerMask mask) {
    syncTransforms();
    Gather gather;
    const b2Vec2 p = toB2(point);
    b2AABB box;
    box.lowerBound = p - b2Vec2(1e-4f, 1e-4f);
    box.upperBound = p + b2Vec2(1e-4f, 1e-4f);
    world_->QueryAABB(&gather, box);
    std::vector<Collider*> hits;
    for (b2Fixture* f : gather.found) {
        Collider* c = colliderOf(f);
        if (c && mask.contains(c->seenLayer_) && f->TestPoint(p)) hits.push_back(c);
    }
    hits = sortedFrontFirst(std::move(hits));
    return hits.empty() ? nullptr : hits.front();
}

std::vector<Collider*> Physics::overlapCircleAll(glm::vec2 centre, float radius, LayerMask mask) {
    syncTransforms();
    if (!(radius >= 0.0f)) return {};
    b2CircleShape circle;
    circle.m_radius = radius;
    b2Transform at(toB2(centre), b2Rot(0.0f));
    b2AABB box;
    circle.ComputeAABB(&box, at, 0);
    Gather gather;
    world_->QueryAABB(&gather, box);
    std::vector<Collider*> hits;
    for (b2Fixture* f : gather.found) {
        Collider* c = colliderOf(f);
        if (c && mask.contains(c->seenLayer_) &&
            b2TestOverlap(&circle, 0, f->GetShape(), 0, at, f->GetBody()->GetTransform()))
            hits.push_back(c);
    }
    return sortedFrontFirst(std::move(hits));
}

Collider* Physics::overlapCircle(glm::vec2 centre, float radius, LayerMask mask) {
    auto hits = overlapCircleAll(centre, radius, mask);
    return hits.empty() ? nullptr : hits.front();
}

std::optional<RaycastHit> Physics::raycast(glm::vec2 origin, glm::vec2 direction, float distance, LayerMask mask) {
    syncTransforms();
    if (glm::dot(direction, direction) == 0.0f || !(distance > 0.0f)) return std::nullopt;
    const glm::vec2 end = origin + glm::normalize(direction) * distance;
    NearestOnRay ray(mask);
    world_->RayCast(&ray, toB2(origin), toB2(end));
    if (ray.hit) ray.hit->distance = ray.fraction * distance;
    return ray.hit;
}

}  // namespace zarn
