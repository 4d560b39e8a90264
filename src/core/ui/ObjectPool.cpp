/*
 * Hands out copies of templates and takes them back for reuse, falling back to plain making and
 * destroying for templates without a pool. A copy of a pooled template moves between its pool's
 * idle queue and the records of copies out: Spawn takes from the queue and records, Recycle queues
 * and forgets. The records are two maps that must change together, one by spawn order and one by
 * handle, which is why record and forget do the writing. Waking or sleeping a copy may run its
 * hooks, which may call the pool again, so the books are settled before each setActive on a copy.
 */
#include "core/ui/ObjectPool.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include <stdexcept>
#include <utility>

#include "platform/scene/World.h"

namespace zarn {

namespace {

/// Keeps a template inactive while it is copied, so that its copies wake only when the pool says so.
class InactiveWhileCopying {
public:
    explicit InactiveWhileCopying(Object& prefab) : prefab_(prefab), wasActive_(prefab.activeSelf()) {
        prefab_.setActive(false);
    }
    // Runs on an exception too, so a failed copy does not leave the template switched off.
    ~InactiveWhileCopying() { prefab_.setActive(wasActive_); }
    InactiveWhileCopying(const InactiveWhileCopying&) = delete;
    InactiveWhileCopying& operator=(const InactiveWhileCopying&) = delete;
    bool wasActive() const { return wasActive_; }

private:
    Object& prefab_;
    bool wasActive_;
};

/// A copy is named after its template with "(Clone)" at the end.
std::string_view withoutClone(std::string_view name) {
    constexpr std::string_view clone = "(Clone)";
    if (name.find(clone) != std::string_view::npos) name.remove_suffix(clone.size());
    return name;
}

}  // namespace

void ObjectPool::StartupPool::describe(Schema<StartupPool>& s) {
    s.field("size", &StartupPool::size).field("prefab", &StartupPool::prefab);
}

void ObjectPool::describe(Schema<ObjectPool>& s) {
    s.field("startupPoolMode", &ObjectPool::startupPoolMode).field("startupPools", &ObjectPool::startupPools);
}

ObjectPool& ObjectPool::instance() {
    // A pool already marked destroyed can still have a live handle, so both are checked before it
    // is reused.
    if (ObjectPool* pool = instance_.tryGet(); pool && !pool->object().destroyed()) return *pool;
    World& world = World::current();
    if (ObjectPool* found = world.findOfType<ObjectPool>()) {
        instance_ = found;
        return *found;
    }
    ObjectPool& made = world.createObject("ObjectPool").add<ObjectPool>();
    instance_ = made;
    return made;
}

void ObjectPool::onCreate() {
    // A pool of a newly loaded scene takes over from the one remembered.
    instance_ = this;
    // Comes after instance_ is set, because CreateStartupPools fills the pool in use rather than
    // `this`.
    if (startupPoolMode == StartupPoolMode::Awake) CreateStartupPools();
}

void ObjectPool::onStart() {
    if (startupPoolMode == StartupPoolMode::Start) CreateStartupPools();
}

void ObjectPool::CreateStartupPools() {
    ObjectPool& pool = instance();
    if (pool.startupPoolsCreated) return;
    pool.startupPoolsCreated = true;
    for (const StartupPool& entry : pool.startupPools) CreatePool(entry.prefab, entry.size);
}

void ObjectPool::CreatePool(const Ref<Object>& prefab, int initialPoolSize) {
    ObjectPool& pool = instance();
    // The first pool made for a template wins: startup entries of 5 and then 8 for one template
    // leave it with 5 copies.
    if (!prefab || pool.poolOf(prefab)) return;
    // The size before the push is the position the new entry gets. Pools are never removed, so the
    // index stays right, while a pointer could go stale when the vector grows.
    pool.poolIndex[prefab] = pool.pooledObjects.size();
    pool.pooledObjects.push_back({prefab, {}});
    // The pool exists even at size 0, so copies spawned from now on are recorded and can be
    // reused.
    if (initialPoolSize <= 0) return;
    InactiveWhileCopying inactive(*prefab);
    auto& idle = pool.pooledObjects.back().idle;
    while (static_cast<int>(idle.size()) < initialPoolSize) idle.push_back(instantiate(*prefab, &pool.object()).self());
}

Object& ObjectPool::Spawn(const Ref<Object>& prefab, Object* parent, glm::vec3 position, glm::quat rotation) {
    if (!prefab) throw std::invalid_argument("Spawn needs a template, and was given none");
    ObjectPool& pool = instance();
    Pool* own = pool.poolOf(prefab);
    // Not recorded as out, so a later Recycle destroys this copy.
    if (!own) return instantiate(*prefab, parent, position, rotation);

    while (!own->idle.empty()) {
        Ref<Object> copy = std::move(own->idle.front());
        // Popped before the check, so a dead entry and a reused one both leave the queue.
        own->idle.pop_front();
        if (!usable(copy)) continue;  // destroyed while idle: dropped here
        Object& reused = *copy;
        // The parent is set first, so that the local position and rotation written next are
        // relative to the new one.
        reused.setParent(parent);
        reused.transform().setLocalPosition(position);
        reused.transform().setLocalRotation(rotation);
        // Recorded before it wakes, so that its own hooks already see it as out.
        pool.record(reused, prefab);
        reused.setActive(true);
        return reused;
    }

    // Declared outside the block so that the template has its own active state back before the
    // copy wakes. A hook that spawns the same template would otherwise find it off and get an
    // inactive copy.
    Object* made = nullptr;
    bool active = false;
    {
        InactiveWhileCopying inactive(*prefab);
        active = inactive.wasActive();
        made = &instantiate(*prefab, parent, position, rotation);
    }
    pool.record(*made, prefab);
    // A new copy follows its template and may stay inactive, whereas a reused one is always
    // switched on.
    made->setActive(active);
    return *made;
}

void ObjectPool::Recycle(const Ref<Object>& copy) {
    if (!copy) {
        // A copy destroyed while out is no longer out.
        if (ObjectPool* pool = instance_.tryGet()) pool->forget(copy);
        return;
    }
    ObjectPool& pool = instance();
    if (auto it = pool.spawnedIndex.find(copy); it != pool.spawnedIndex.end()) {
        // Held by value, because the call below erases the record this handle is read from.
        Ref<Object> prefab = pool.spawnedObjects.at(it->second).prefab;
        Recycle(copy, prefab);
    } else {
        // Also reached by a copy that is already idle; its entry stays in the queue until Spawn
        // drops it or DestroyPooled empties the queue.
        destroy(*copy);
    }
}

void ObjectPool::Recycle(const Ref<Object>& copy, const Ref<Object>& prefab) {
    ObjectPool& pool = instance();
    Pool* own = pool.poolOf(prefab);
    if (!own) {
        const Object* named = prefab.tryGet();
        throw std::logic_error(fmt::format("cannot give a copy back to \"{}\", which has no pool",
                                           named ? named->name() : std::string("no template")));
    }
    if (!copy) return pool.forget(copy);
    // Queued at the back, so the copy that has been idle longest goes out next.
    own->idle.push_back(copy);
    pool.forget(copy);
    copy->setParent(&pool.object());
    // Last, so that the copy's hooks see it idle, under the pool.
    copy->setActive(false);
}

// Collects first and recycles afterwards, because each Recycle erases from the map being walked.
template <class Match>
void ObjectPool::recycleWhere(Match match) {
    // The scratch list is taken for the walk, so that a copy's hooks may recycle in turn without disturbing it.
    std::vector<Ref<Object>> collected = std::move(tempList_);
    // A moved-from vector is valid but its contents are unspecified, so it is emptied explicitly.
    collected.clear();
    for (auto it = spawnedObjects.begin(); it != spawnedObjects.end();) {
        const Out& out = it->second;
        if (!match(out)) {
            ++it;
        } else if (!out.copy) {
            // The index entry goes first, as `out` refers into the record that the next line
            // erases.
            spawnedIndex.erase(out.copy);
            it = spawnedObjects.erase(it);
        } else {
            collected.push_back(out.copy);
            ++it;
        }
    }
    // A copy given back already by the hooks of one before it must not be destroyed as "not out".
    for (const Ref<Object>& copy : collected)
        if (IsSpawned(copy)) Recycle(copy);
    // Emptied but not freed: handing the buffer back lets the next call reuse its capacity.
    collected.clear();
    tempList_ = std::move(collected);
}

void ObjectPool::RecycleAll(const Ref<Object>& prefab) {
    instance().recycleWhere([&prefab](const Out& out) { return out.prefab == prefab; });
}

void ObjectPool::RecycleAll() {
    instance().recycleWhere([](const Out&) { return true; });
}

bool ObjectPool::IsSpawned(const Ref<Object>& object) {
    // Testing usable first answers false for a dead handle without looking up, or making, a pool.
    return usable(object) && instance().spawnedIndex.contains(object);
}

int ObjectPool::CountPooled(const Ref<Object>& prefab) {
    Pool* own = instance().poolOf(prefab);
    if (!own) return 0;
    int n = 0;
    // Destroyed copies may still sit in the queue, so its size is not the answer: 4 entries with 1
    // destroyed count as 3.
    for (const Ref<Object>& copy : own->idle) n += usable(copy);
    return n;
}

int ObjectPool::CountSpawned(const Ref<Object>& prefab) {
    int n = 0;
    // Walks the records of all templates, so the cost grows with everything that is out.
    for (const auto& [order, out] : instance().spawnedObjects) n += out.prefab == prefab && usable(out.copy);
    return n;
}

int ObjectPool::CountAllPooled() {
    int n = 0;
    for (const Pool& pool : instance().pooledObjects)
        for (const Ref<Object>& copy : pool.idle) n += usable(copy);
    return n;
}

std::vector<Ref<Object>>& ObjectPool::GetPooled(const Ref<Object>& prefab, std::vector<Ref<Object>>& list,
                                                bool appendList) {
    if (!appendList) list.clear();
    if (Pool* own = instance().poolOf(prefab))
        for (const Ref<Object>& copy : own->idle)
            if (usable(copy)) list.push_back(copy);
    return list;
}

std::vector<Ref<Object>>& ObjectPool::GetSpawned(const Ref<Object>& prefab, std::vector<Ref<Object>>& list,
                                                 bool appendList) {
    if (!appendList) list.clear();
    for (const auto& [order, out] : instance().spawnedObjects)
        if (out.prefab == prefab && usable(out.copy)) list.push_back(out.copy);
    return list;
}

void ObjectPool::DestroyPooled(const Ref<Object>& prefab) {
    Pool* own = instance().poolOf(prefab);
    if (!own) return;
    // The queue is detached before anything is destroyed, so a Spawn made meanwhile cannot pick a
    // copy from it. Copies that are out are untouched.
    auto idle = std::exchange(own->idle, {});
    for (const Ref<Object>& copy : idle) destroy(copy);
}

void ObjectPool::DestroyAll(const Ref<Object>& prefab) {
    // Must come first: it turns the copies that are out into idle ones, which the next call then
    // destroys.
    RecycleAll(prefab);
    DestroyPooled(prefab);
}

Ref<Object> ObjectPool::findPrefabByName(std::string_view name) {
    const std::string_view wanted = withoutClone(name);
    if (Ref<Object> found = instance().pooledNamed(wanted)) return found;
    spdlog::error("Cannot Find Prefab with name: {}", wanted);
    return {};
}

Ref<Object> ObjectPool::findPrefabByName(Object& object) {
    const std::string_view wanted = withoutClone(object.name());
    if (Ref<Object> found = instance().pooledNamed(wanted)) return found;
    spdlog::warn("Object Pool Cannot Find Prefab with name: {}", wanted);
    // Unlike the lookup by text, this one never returns empty, so the caller can go on with the
    // object as its own template.
    return object.self();
}

Ref<Object> ObjectPool::pooledNamed(std::string_view name) const {
    // Pools in the order they were made: of two templates with one name, the earlier wins.
    for (const Pool& pool : pooledObjects)
        if (const Object* prefab = pool.prefab.tryGet(); prefab && prefab->name() == name) return pool.prefab;
    return {};
}

ObjectPool::Pool* ObjectPool::poolOf(const Ref<Object>& prefab) {
    // The pointer returned is good only until another pool is added, which may move the entries.
    auto it = poolIndex.find(prefab);
    return it == poolIndex.end() ? nullptr : &pooledObjects[it->second];
}

bool ObjectPool::usable(const Ref<Object>& copy) {
    const Object* o = copy.tryGet();
    return o && !o->destroyed();
}

void ObjectPool::record(Object& copy, const Ref<Object>& prefab) {
    Ref<Object> handle = copy.self();
    // emplace leaves an existing key alone, so an old record has to go before the new order can be
    // stored.
    forget(handle);
    // Orders are not reused: with 0, 1 and 2 out, recycling 1 and spawning it again gives 3, and
    // walks then go 0, 2, 3.
    const std::uint64_t order = nextSpawn++;
    spawnedObjects.emplace(order, Out{handle, prefab});
    spawnedIndex.emplace(handle, order);
}

void ObjectPool::forget(const Ref<Object>& copy) {
    // A copy without a record is ignored, so callers need not check first.
    if (auto it = spawnedIndex.find(copy); it != spawnedIndex.end()) {
        spawnedObjects.erase(it->second);
        spawnedIndex.erase(it);
    }
}

}  // namespace zarn
