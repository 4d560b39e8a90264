#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Object.h"
#include "platform/scene/Routine.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Time.h"

namespace zarn {

class Assets;
class Component;
class System;
class SceneLoad;
struct RoutineTask;

/// The running game: its scenes, clocks, routines and systems, and the frame loop that drives them.
///
/// A frame runs, in order: systems' frameStart (input); onApplicationPause(false) and onStart of newly
/// enabled components; physics steps of 0.02 s of game time, each onPhysicsStep then the solver and its
/// contacts; onFrame; routines and delayed calls that are due; systems' animate; onLateFrame; systems' draw;
/// end-of-frame routines; destruction; a pending scene change. At time scale 0 everything goes on but the
/// physics steps and the waits on game time.
///
/// There is one world at a time, reached by World::current().
class World {
public:
    explicit World(Assets& assets);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& current();
    static bool exists();

    Assets& assets() { return assets_; }
    Time& time() { return time_; }
    /// False while templates are being edited as they load (see Component::onEdit).
    bool isPlaying() const { return playing_; }

    void addSystem(System& system);
    void removeSystem(System& system);

    // Scenes --------------------------------------------------------------------------------------------
    Scene& activeScene() { return *active_; }
    Scene& keptScene() { return kept_; }
    Scene& templates() { return templates_; }
    /// Replaces the active scene at the end of this frame. A content error keeps the old scene and is logged.
    void loadScene(std::string name);
    /// Builds a scene over the coming frames and switches to it at the end of the frame in which it is
    /// ready (unless told to wait, see SceneLoad).
    std::shared_ptr<SceneLoad> loadSceneInBackground(std::string name);
    /// Builds a scene now, replacing the active one; for start-up and tests. Throws ContentError.
    void loadSceneNow(const std::string& name);
    /// Moves a root object to the scene that survives scene changes.
    void keepAcrossScenes(Object& object);
    /// A new empty object in the active scene (under `parent` when given).
    Object& createObject(std::string name, Object* parent = nullptr);

    // Finding (active objects only) ---------------------------------------------------------------------
    Object* find(std::string_view name) const;
    /// "Root/Child" from a root of the active or kept scene, inactive ones included.
    Object* findPath(std::string_view path) const;
    Object* findWithTag(std::string_view tag) const;
    std::vector<Object*> findAllWithTag(std::string_view tag) const;
    template <class T>
    T* findOfType() const;
    template <class T>
    std::vector<T*> findAllOfType() const;
    /// Walks every active object of the live scenes, parents first.
    void forEachActive(const std::function<void(Object&)>& visit) const;

    // The frame loop --------------------------------------------------------------------------------------
    /// Runs one frame of `realDelta` seconds (capped at Time::maxFrame).
    void frame(float realDelta);
    /// The application was paused or resumed: every component hears it and no frame runs meanwhile.
    void pauseApplication(bool paused);
    bool applicationPaused() const { return appPaused_; }
    /// Reports an exception that escaped a hook; logs it with the object's path.
    void reportHookError(const Object* where, std::string_view hook, const std::exception& e);

    // For the scene model itself ---------------------------------------------------------------------------
    void createComponent(Component& c);
    void enableComponent(Component& c);
    void disableComponent(Component& c);
    void scheduleDestroy(Object& object);
    /// Destroys at once, for templates and outside play.
    void destroyImmediately(Object& object);
    void scheduleDestroy(Component& component);
    void addRoutine(Component& owner, std::string name, Routine routine);
    void stopRoutines(const Component& owner, std::string_view name);
    void stopRoutines(const Component& owner);
    void stopRoutines(const Object& object);
    bool isRunning(const Component& owner, std::string_view name) const;
    void addDelayedCall(Component& owner, std::string method, float delay);
    void cancelDelayedCalls(const Component& owner, std::string_view method);
    bool hasDelayedCall(const Component& owner, std::string_view method) const;
    /// Runs onCreate and onEnable of a tree just made active for the first time (or instantiated).
    void create(Object& root);
    void setPlaying(bool playing) { playing_ = playing; }
    /// While content is being built no hook runs: objects wake once the whole tree stands.
    void beginBuilding() { ++building_; }
    void endBuilding() { --building_; }
    bool building() const { return building_ > 0; }
    /// Every live component, in creation order (a slot turns null once its component is destroyed).
    const std::vector<Component*>& liveComponents() const { return live_; }

private:
    void startPending();
    void runPhysics();
    template <class Hook>
    void runHook(Hook hook, std::string_view name);
    void reap();
    void runRoutines(bool endOfFrame);
    void runDelayedCalls();
    void destroyPending();
    void destroyNow(Object& object);
    void changeScene();
    void buildScene(const std::string& name, Scene& into);
    void switchTo(std::unique_ptr<Scene> scene);
    void resumeTask(RoutineTask& task);

    Assets& assets_;
    Time time_;
    bool playing_ = true;
    bool appPaused_ = false;
    int building_ = 0;
    double physicsClock_ = 0.0;
    std::vector<System*> systems_;
    Scene kept_{"Kept", Scene::Kind::Kept};
    Scene templates_{"Templates", Scene::Kind::Templates};
    std::unique_ptr<Scene> active_;
    std::vector<Component*> live_;
    std::vector<Component*> pendingStart_;
    std::vector<std::unique_ptr<RoutineTask>> tasks_;
    struct DelayedCall;
    std::vector<DelayedCall> delayed_;
    std::vector<Object*> doomedObjects_;
    std::vector<Component*> doomedComponents_;
    std::string pendingScene_;
    std::shared_ptr<SceneLoad> backgroundLoad_;
};

/// A scene being built in the background. `progress` runs from 0 to 1; with `allowActivation` false the
/// finished scene waits until it is set.
class SceneLoad {
public:
    std::string name;
    float progress = 0.0f;
    bool allowActivation = true;
    bool done = false;
    bool failed = false;

private:
    friend class World;
    std::unique_ptr<Scene> scene;
    int step = 0;
};

inline World& world() { return World::current(); }

template <class T>
T* World::findOfType() const {
    T* found = nullptr;
    forEachActive([&](Object& o) {
        if (!found) found = o.get<T>();
    });
    return found;
}

template <class T>
std::vector<T*> World::findAllOfType() const {
    std::vector<T*> all;
    forEachActive([&](Object& o) {
        for (auto& c : o.components())
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed()) all.push_back(t);
    });
    return all;
}

}  // namespace zarn
