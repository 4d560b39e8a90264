#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/scene/Component.h"
#include "platform/scene/Schema.h"

namespace zarn {

/// The scene's store of ready copies of templates. The runner lays platforms, meat, enemies and effects ahead of
/// the camera many times a second and throws them away behind it; instead of making and destroying objects it
/// takes copies from here and gives them back. Game code calls the front in ObjectPoolExtensions.h
/// (`Spawn(prefab)`, `Recycle(copy)`); the statics here act on the pool in use, `instance()`.
///
/// A copy is either idle (inactive, under the pool's object, in its template's list) or out (recorded with its
/// template). Only templates listed in `startupPools` (or given to CreatePool) are pooled; a copy of any other
/// template is a plain copy, and giving it back destroys it. The pool and its copies belong to the scene.
class ObjectPool final : public Component {
public:
    /// When the startup pools are made.
    enum class StartupPoolMode {
        Awake = 0,        ///< when the pool's object is created
        Start = 1,        ///< just before the pool's first frame
        CallManually = 2  ///< only when CreateStartupPools is called
    };

    /// One entry of the scene's list of pools to make.
    struct StartupPool {
        int size = 0;        ///< copies made in advance
        TemplateRef prefab;  ///< the template; an entry without one is skipped
        static void describe(Schema<StartupPool>& s);
    };

    StartupPoolMode startupPoolMode = StartupPoolMode::Awake;
    /// Set in the scene. Other code reads entries by position, so the order is part of a scene's set-up.
    std::vector<StartupPool> startupPools;

    static void describe(Schema<ObjectPool>& s);

    /// The pool in use: the one last created, else the first found in the live scenes, else a new object
    /// "ObjectPool" at the scene's root with an empty pool.
    static ObjectPool& instance();

    /// Makes the startup pools, once per pool object.
    static void CreateStartupPools();
    /// Makes an empty pool for a template and fills it with that many idle copies. Nothing when the template is
    /// empty or already has a pool.
    static void CreatePool(const Ref<Object>& prefab, int initialPoolSize);

    /// A copy of the template under `parent` (null: the scene's root) at a local position and rotation: an idle
    /// copy made active when there is one, else a new copy (as active as its template). Copies of a pooled
    /// template are recorded as out; others are not. Throws std::invalid_argument for an empty template.
    static Object& Spawn(const Ref<Object>& prefab, Object* parent, glm::vec3 position, glm::quat rotation);

    /// Gives a copy back to its template's pool; an object that is not out is destroyed. Nothing for an empty one.
    static void Recycle(const Ref<Object>& copy);
    /// Gives a copy back to the pool of `prefab`, which must have one (std::logic_error otherwise).
    static void Recycle(const Ref<Object>& copy, const Ref<Object>& prefab);
    /// Gives back every copy of the template that is out.
    static void RecycleAll(const Ref<Object>& prefab);
    /// Gives back every copy that is out, of every template.
    static void RecycleAll();

    /// Whether the object is a copy that is out of the pool.
    static bool IsSpawned(const Ref<Object>& object);
    /// Idle copies of the template (0 when it has no pool).
    static int CountPooled(const Ref<Object>& prefab);
    /// Copies of the template that are out.
    static int CountSpawned(const Ref<Object>& prefab);
    /// Idle copies of every template together.
    static int CountAllPooled();

    /// Fills `list` with the idle copies (or the copies that are out) of the template and returns it; without
    /// `appendList` the list is emptied first.
    static std::vector<Ref<Object>>& GetPooled(const Ref<Object>& prefab, std::vector<Ref<Object>>& list,
                                               bool appendList);
    static std::vector<Ref<Object>>& GetSpawned(const Ref<Object>& prefab, std::vector<Ref<Object>>& list,
                                                bool appendList);

    /// Destroys every idle copy of the template; its pool stays, empty.
    static void DestroyPooled(const Ref<Object>& prefab);
    /// RecycleAll(prefab), then DestroyPooled(prefab).
    static void DestroyAll(const Ref<Object>& prefab);

    /// The pooled template of that name ("Stone(Clone)" names "Stone"), the earliest pooled first; empty (and an
    /// error logged) when none has it.
    static Ref<Object> findPrefabByName(std::string_view name);
    /// The pooled template named as the object (less "(Clone)"), or the object itself (and a warning logged).
    static Ref<Object> findPrefabByName(Object& object);

    /// Scratch space of the recycle-all operations, kept so that they allocate nothing; empty between calls.
    static const std::vector<Ref<Object>>& tempList() { return tempList_; }

private:
    struct Pool {
        Ref<Object> prefab;
        std::deque<Ref<Object>> idle;  ///< taken from the front, given back at the back
    };
    struct Out {
        Ref<Object> copy;
        Ref<Object> prefab;
    };

    void onCreate() override;
    void onStart() override;

    Pool* poolOf(const Ref<Object>& prefab);
    /// The earliest pooled template of exactly that name, or none.
    Ref<Object> pooledNamed(std::string_view name) const;
    /// Whether a copy can still be handed out: not destroyed, nor on its way to be at the end of this frame.
    static bool usable(const Ref<Object>& copy);
    void record(Object& copy, const Ref<Object>& prefab);
    void forget(const Ref<Object>& copy);
    /// Recycles the copies out for which `match` holds, in the order they went out.
    template <class Match>
    void recycleWhere(Match match);

    bool startupPoolsCreated = false;
    std::vector<Pool> pooledObjects;  ///< in the order the pools were made, as name lookups walk them
    std::unordered_map<Ref<Object>, size_t> poolIndex;
    std::map<std::uint64_t, Out> spawnedObjects;  ///< by the order they went out
    std::unordered_map<Ref<Object>, std::uint64_t> spawnedIndex;
    std::uint64_t nextSpawn = 0;

    static inline Ref<ObjectPool> instance_;
    static inline std::vector<Ref<Object>> tempList_;
};

template <>
inline const EnumNames<ObjectPool::StartupPoolMode> enumNames<ObjectPool::StartupPoolMode>{
    {"Awake", ObjectPool::StartupPoolMode::Awake},
    {"Start", ObjectPool::StartupPoolMode::Start},
    {"CallManually", ObjectPool::StartupPoolMode::CallManually}};

}  // namespace zarn
