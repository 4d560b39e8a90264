/*
 * Drives the scenes: it advances the clocks, calls component hooks and systems in a fixed order,
 * resumes routines, makes delayed calls and swaps scenes. Destruction is split in two:
 * scheduleDestroy marks and queues, and destroyPending later runs the farewell hooks and frees the
 * memory, so pointers stay usable during the frame. Lists that hooks can extend are walked by
 * index or copied first. Standard exceptions from hooks are logged with the object's path, so one
 * failing component does not stop the others.
 */
#include "platform/scene/World.h"

#include <spdlog/spdlog.h>
#include <algorithm>
#include <array>

#include "platform/content/Assets.h"
#include "platform/content/ContentError.h"
#include "platform/content/ContentLoader.h"
#include "platform/scene/Component.h"
#include "platform/scene/Hooks.h"
#include "platform/scene/RoutineTask.h"
#include "platform/scene/System.h"

namespace zarn {

namespace {
// Set by the constructor and cleared by the destructor; World::current() reads it for code that
// has no world at hand, such as the routine waits.
World* currentWorld = nullptr;
}

struct World::DelayedCall {
    std::shared_ptr<Anchor> owner;
    // Compared by address only; the owner itself is reached through the anchor.
    const Component* key;
    std::string method;
    double due;
    // Keeps a call from running in the frame that added it, even with a delay of 0.
    long long frameAdded;
    bool done = false;
};

World::World(Assets& assets) : assets_(assets), active_(std::make_unique<Scene>("", Scene::Kind::Live)) {
    // Thrown before currentWorld is touched, so the existing world stays current.
    if (currentWorld) throw std::logic_error("only one world may exist at a time");
    currentWorld = this;
}

World::~World() {
    // Tear down with hooks, so that components let go of what they hold elsewhere.
    for (auto* scene : {active_.get(), &kept_}) {
        for (auto& root : scene->roots_) scheduleDestroy(*root);
    }
    // Runs while currentWorld is still set, so onDisable and onDestroy can call World::current().
    destroyPending();
    for (auto& task : tasks_)
        if (task->root) task->root.destroy();
    tasks_.clear();
    // Templates have run no hooks, so they are simply freed.
    templates_.roots_.clear();
    currentWorld = nullptr;
}

World& World::current() {
    if (!currentWorld) throw std::logic_error("no world exists");
    return *currentWorld;
}

bool World::exists() { return currentWorld != nullptr; }

void World::addSystem(System& system) { systems_.push_back(&system); }

// The frame loop walks systems_ with iterators, so systems must not be added or removed from
// inside a system's callback.
void World::removeSystem(System& system) { std::erase(systems_, &system); }

// Hooks ---------------------------------------------------------------------------------------------------

void World::reportHookError(const Object* where, std::string_view hook, const std::exception& e) {
    spdlog::error("{} of \"{}\": {}", hook, where ? where->path() : std::string("?"), e.what());
}

template <class Hook>
void World::runHook(Hook hook, std::string_view name) {
    // By index: hooks may create components, which join at the end and wait for their onStart.
    for (size_t i = 0; i < live_.size(); ++i) {
        // Copied out of the list, because a hook that creates components can make live_
        // reallocate.
        Component* c = live_[i];
        // A component takes part once startPending has marked it started, and drops out while it
        // or its object is inactive or once it is doomed.
        if (!c || c->destroyPending_ || !c->started_ || !c->enabled_ || !c->object_->activeInHierarchy()) continue;
        try {
            hook(*c);
        } catch (const std::exception& e) {
            reportHookError(c->object_, name, e);
        }
    }
}

void World::createComponent(Component& c) {
    if (c.created_) return;
    // Set before the hook, so a nested call for the same component does nothing. A component whose
    // onCreate throws still counts as created and stays in live_.
    c.created_ = true;
    live_.push_back(&c);
    try {
        Hooks::create(c);
    } catch (const std::exception& e) {
        reportHookError(c.object_, "onCreate", e);
    }
}

void World::enableComponent(Component& c) {
    // Enabling, disabling and enabling again before the first start queues the component twice;
    // startPending drops the second entry because started_ is set by then. Queued before the hook,
    // so a throwing onEnable does not cost it its onStart.
    if (!c.started_) pendingStart_.push_back(&c);
    try {
        Hooks::enable(c);
    } catch (const std::exception& e) {
        reportHookError(c.object_, "onEnable", e);
    }
}

void World::disableComponent(Component& c) {
    try {
        Hooks::disable(c);
    } catch (const std::exception& e) {
        reportHookError(c.object_, "onDisable", e);
    }
}

void World::create(Object& root) {
    if (root.isTemplate() || !root.activeInHierarchy()) return;
    // Every component of the active tree hears onCreate (file order, parents first), then the enabled
    // ones hear onEnable, so that each onEnable can count on every onCreate having run.
    std::vector<Object*> order;
    std::function<void(Object&)> collect = [&](Object& o) {
        // Stops at an inactive object together with everything below it, and at objects that were
        // created earlier.
        if (!o.activeInHierarchy() || o.created_) return;
        order.push_back(&o);
        for (auto& child : o.children_) collect(*child);
    };
    collect(root);
    // Marked before the first hook runs, so a nested create on part of this tree finds nothing
    // left to do.
    for (Object* o : order) o->created_ = true;
    std::vector<Component*> created;
    for (Object* o : order)
        for (auto& c : o->components_) {
            created.push_back(c.get());
            createComponent(*c);
        }
    // Checked again here, since an onCreate above may have disabled, deactivated or doomed a
    // component.
    for (Component* c : created)
        if (c->enabled_ && !c->destroyPending_ && c->object_->activeInHierarchy()) enableComponent(*c);
}

void World::startPending() {
    // Components enabled while this runs start in the next frame.
    std::vector<Component*> starting;
    // Emptying the queue first separates this round from components that are enabled by the hooks
    // below.
    starting.swap(pendingStart_);
    for (Component* c : starting) {
        if (c->destroyPending_ || c->started_ || !c->enabled_ || !c->object_->activeInHierarchy()) {
            if (!c->destroyPending_ && !c->started_) pendingStart_.push_back(c);  // starts when it is enabled
            continue;
        }
        // Set before the hook, so a failing onStart is not tried again and the component takes
        // part in the frame hooks from now on.
        c->started_ = true;
        try {
            // A component hears once that the application is not paused, just before its onStart.
            // If that hook throws, onStart is skipped, as both share one try block.
            if (!c->heardResume_) {
                c->heardResume_ = true;
                Hooks::applicationPause(*c, false);
            }
            Hooks::start(*c);
        } catch (const std::exception& e) {
            reportHookError(c->object_, "onStart", e);
        }
    }
}

// The frame -----------------------------------------------------------------------------------------------

void World::frame(float realDelta) {
    // While the application is paused nothing moves, real time included.
    if (appPaused_) return;
    // A hitch of 0.5 s counts as 0.1 s, and a negative delta as 0. At scale 0.5 those 0.1 s become
    // 0.05 s of game time.
    time_.unscaledDelta = std::clamp(realDelta, 0.0f, Time::maxFrame);
    time_.delta = time_.unscaledDelta * time_.scale;
    time_.time += time_.delta;
    time_.realTime += time_.unscaledDelta;
    // Counted up before any work, so that whatever is stamped during this frame becomes due in a
    // later one at the earliest.
    ++time_.frame;

    for (System* s : systems_) s->frameStart(time_);
    // Comes before physics and onFrame, so that onStart precedes a component's first step and
    // first frame.
    startPending();
    runPhysics();
    runHook(Hooks::frame, "onFrame");
    runRoutines(false);
    runDelayedCalls();
    for (System* s : systems_) s->animate(time_);
    runHook(Hooks::lateFrame, "onLateFrame");
    for (System* s : systems_) s->draw(time_);
    // Resumes the routines that wait for the end of the frame, now that drawing is done.
    runRoutines(true);
    // Doomed objects are freed after drawing and before a scene change, when the hooks and
    // routines of this frame have finished with them.
    destroyPending();
    changeScene();
    for (System* s : systems_) s->frameEnd(time_);
}

void World::runPhysics() {
    // Game time is saved up and spent in fixed steps. A delta of 0.05 on an empty clock gives two
    // steps of 0.02 and leaves 0.01, so physicsAlpha is 0.5; a delta of 0.01 gives no step yet.
    physicsClock_ += time_.delta;
    // The tolerance lets a sum that rounding left just short of a step count as full. The clock
    // can then dip slightly below zero, which the clamp after the loop undoes.
    while (physicsClock_ >= Time::physicsStep - 1e-6) {
        physicsClock_ -= Time::physicsStep;
        runHook(Hooks::physicsStep, "onPhysicsStep");
        for (System* s : systems_) s->physicsStep(Time::physicsStep);
    }
    physicsClock_ = std::max(0.0, physicsClock_);
    time_.physicsAlpha = static_cast<float>(physicsClock_ / Time::physicsStep);
}

void World::pauseApplication(bool paused) {
    if (appPaused_ == paused) return;
    appPaused_ = paused;
    for (size_t i = 0; i < live_.size(); ++i) {
        Component* c = live_[i];
        // Unlike runHook, this also reaches components that are disabled or not yet started.
        if (!c || c->destroyPending_ || !c->object_->activeInHierarchy()) continue;
        try {
            Hooks::applicationPause(*c, paused);
        } catch (const std::exception& e) {
            reportHookError(c->object_, "onApplicationPause", e);
        }
    }
}

// Routines and delayed calls -----------------------------------------------------------------------------

void World::addRoutine(Component& owner, std::string name, Routine routine) {
    // Takes the coroutine over from the Routine, whose destructor would otherwise destroy it on
    // return. From here the task list owns it, and reap or the destructor of the world destroys
    // it.
    auto handle = routine.release();
    if (!handle) return;
    auto task = std::make_unique<RoutineTask>();
    task->owner = owner.anchor();
    task->ownerKey = &owner;
    task->name = std::move(name);
    task->root = handle;
    task->leaf = handle;
    task->waitBegan = time_.frame;
    // The record lives on the heap, so this pointer holds even when tasks_ grows.
    handle.promise().task = task.get();
    RoutineTask& t = *task;
    tasks_.push_back(std::move(task));
    // The routine runs at once up to its first wait, before addRoutine returns to the caller.
    resumeTask(t);
}

void World::resumeTask(RoutineTask& task) {
    // Keeps reap from destroying the coroutine while its own code is on the stack, for instance
    // when it calls destroyImmediately.
    task.running = true;
    task.leaf.resume();
    task.running = false;
    // Errors of awaited routines arrive here too, unless a routine on the way up caught them.
    if (auto error = task.root.promise().error) {
        task.finished = true;
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& e) {
            // The anchor's target is null once the owner is gone, and the report then names no
            // object.
            const Component* owner = static_cast<const Component*>(task.owner->target);
            reportHookError(owner ? owner->object_ : nullptr, "routine " + task.name, e);
        } catch (...) {
        }
    }
    if (task.stopped) task.finished = true;
}

void World::runRoutines(bool endOfFrame) {
    // By index, since a resumed routine may add others. Those carry the current frame in
    // waitBegan, so the ordinary pass does not resume them a second time.
    for (size_t i = 0; i < tasks_.size(); ++i) {
        RoutineTask& t = *tasks_[i];
        if (t.finished || t.stopped || t.running) continue;
        const Wait& w = t.wait;
        const bool later = time_.frame > t.waitBegan;
        bool due = false;
        if (endOfFrame) {
            // No later-frame test here: a routine that starts this wait in onFrame resumes after
            // the drawing of that same frame.
            due = w.kind == Wait::Kind::EndOfFrame;
        } else {
            switch (w.kind) {
                case Wait::Kind::Frame: due = later; break;
                case Wait::Kind::EndOfFrame: break;
                // The later test makes even seconds(0) wait one frame, and the tolerance absorbs
                // rounding in the summed clock.
                case Wait::Kind::Seconds: due = later && time_.time >= w.until - 1e-9; break;
                case Wait::Kind::RealSeconds: due = later && time_.realTime >= w.until - 1e-9; break;
                case Wait::Kind::Until: try { due = later && w.ready && w.ready();
                    } catch (const std::exception& e) {
                        const Component* owner = static_cast<const Component*>(t.owner->target);
                        reportHookError(owner ? owner->object_ : nullptr, "routine " + t.name, e);
                        // A condition that throws ends its routine, as it would otherwise fail
                        // again in each frame.
                        t.finished = true;
                    }
                    break;
            }
        }
        if (due) resumeTask(*tasks_[i]);
    }
    reap();
}

void World::reap() {
    std::erase_if(tasks_, [](const std::unique_ptr<RoutineTask>& t) {
        if (!t->finished && !t->stopped) return false;
        if (t->running) return false;  // it is destroyed once it suspends
        // Destroying the outermost frame also destroys the Routine objects held in it, and with
        // them the routines it was awaiting.
        if (t->root) t->root.destroy();
        return true;
    });
}

// Only marks them, so it may be called from inside a routine or while tasks_ is being walked; reap
// frees them later.
void World::stopRoutines(const Component& owner, std::string_view name) {
    for (auto& t : tasks_)
        if (t->ownerKey == &owner && t->name == name) t->stopped = true;
}

void World::stopRoutines(const Component& owner) {
    for (auto& t : tasks_)
        if (t->ownerKey == &owner) t->stopped = true;
}

void World::stopRoutines(const Object& object) {
    for (auto& c : object.components_) stopRoutines(*c);
}

// A stopped routine counts as ended at once, even while its record still waits for reap.
bool World::isRunning(const Component& owner, std::string_view name) const {
    for (auto& t : tasks_)
        if (t->ownerKey == &owner && t->name == name && !t->finished && !t->stopped) return true;
    return false;
}

void World::addDelayedCall(Component& owner, std::string method, float delay) {
    // The delay runs on game time, so it stands still at scale 0. A call added at time 5 with a
    // delay of 0.25 is due in the first later frame whose time reaches 5.25.
    delayed_.push_back({owner.anchor(), &owner, std::move(method), time_.time + delay, time_.frame});
}

void World::cancelDelayedCalls(const Component& owner, std::string_view method) {
    // An empty method name matches all calls of the owner. Entries are marked rather than erased,
    // because runDelayedCalls may be walking the list at this moment.
    for (auto& d : delayed_)
        if (d.key == &owner && (method.empty() || d.method == method)) d.done = true;
}

bool World::hasDelayedCall(const Component& owner, std::string_view method) const {
    for (auto& d : delayed_)
        if (!d.done && d.key == &owner && (method.empty() || d.method == method)) return true;
    return false;
}

void World::runDelayedCalls() {
    for (size_t i = 0; i < delayed_.size(); ++i) {
        if (delayed_[i].done || time_.frame <= delayed_[i].frameAdded || time_.time < delayed_[i].due - 1e-9) continue;
        // Marked before the call, so a method that schedules itself again adds a fresh entry and
        // hasDelayedCall no longer counts this one.
        delayed_[i].done = true;
        auto* owner = static_cast<Component*>(delayed_[i].owner->target);
        // A call whose owner is gone or doomed is dropped. A disabled owner still receives it.
        if (!owner || owner->destroyPending_) continue;
        std::string method = delayed_[i].method;  // the call may add delayed calls and move the list
        try {
            owner->call(method);
        } catch (const std::exception& e) {
            reportHookError(owner->object_, method, e);
        }
    }
    std::erase_if(delayed_, [](const DelayedCall& d) { return d.done; });
}

// Destruction --------------------------------------------------------------------------------------------

void World::scheduleDestroy(Object& object) {
    // Keeps an object from being queued twice.
    if (object.destroyPending_) return;
    // Marks the whole tree, so destroyed() answers true for descendants at once. Components are
    // marked later, in destroyNow, and go on hearing hooks until then.
    std::function<void(Object&)> mark = [&](Object& o) {
        o.destroyPending_ = true;
        for (auto& child : o.children_) mark(*child);
    };
    mark(object);
    doomedObjects_.push_back(&object);
}

void World::scheduleDestroy(Component& component) {
    if (component.destroyPending_) return;
    component.destroyPending_ = true;
    doomedComponents_.push_back(&component);
}

namespace {
// Cancels what could still call into the component. Both calls only mark; destroyPending reaps the
// coroutines before it frees the component.
void farewell(World& w, Component& c) {
    w.stopRoutines(c);
    w.cancelDelayedCalls(c, {});
}
}  // namespace

// Says goodbye to a tree without freeing it: the components are marked, then onDisable runs across
// the tree, then onDestroy. The memory stays until destroyPending releases it, so hooks can still
// reach their neighbours.
void World::destroyNow(Object& object) {
    std::vector<Object*> all;
    std::function<void(Object&)> collect = [&](Object& o) {
        all.push_back(&o);
        for (auto& child : o.children_) collect(*child);
    };
    collect(object);
    // All are doomed before any hears of it, so one that destroys a neighbour in onDisable finds it doomed already.
    for (Object* o : all)
        for (auto& c : o->components_) c->destroyPending_ = true;
    for (Object* o : all)
        for (auto& c : o->components_)
            if (o->created_ && c->created_ && c->enabled_ && o->activeInHierarchy()) disableComponent(*c);
    for (Object* o : all)
        for (auto& c : o->components_) {
            // A component that never had onCreate, such as one on an object that was never active,
            // gets no onDestroy either.
            if (c->created_) {
                try {
                    Hooks::destroy(*c);
                } catch (const std::exception& e) {
                    reportHookError(o, "onDestroy", e);
                }
            }
            farewell(*this, *c);
        }
}

void World::destroyPending() {
    // Repeats because the hooks may doom more; those land in the emptied queues and are handled in
    // the next round.
    while (!doomedObjects_.empty() || !doomedComponents_.empty()) {
        auto objects = std::move(doomedObjects_);
        auto components = std::move(doomedComponents_);
        // A moved-from vector has no guaranteed content, so it is emptied explicitly.
        doomedObjects_.clear();
        doomedComponents_.clear();
        for (Component* c : components) {
            if (c->object_->destroyPending_) continue;  // goes with its object
            Object& o = *c->object_;
            if (c->created_ && c->enabled_ && o.activeInHierarchy()) disableComponent(*c);
            if (c->created_) {
                try {
                    Hooks::destroy(*c);
                } catch (const std::exception& e) {
                    reportHookError(&o, "onDestroy", e);
                }
            }
            farewell(*this, *c);
        }
        for (Object* o : objects) destroyNow(*o);
        // A component doomed meanwhile whose object goes now goes with it: the object is about to be freed.
        std::erase_if(doomedComponents_, [](Component* c) { return c->object_->destroyPending_; });
        // Forget them before they are freed.
        std::erase_if(live_, [](Component* c) { return c->destroyPending_; });
        // This queue holds bare pointers, just like live_.
        std::erase_if(pendingStart_, [](Component* c) { return c->destroyPending_; });
        // Coroutines go before the components, since the locals in their frames may refer to them.
        reap();
        for (Component* c : components) {
            Object& o = *c->object_;
            // The component is owned by its object and is freed with it further down.
            if (o.destroyPending_) continue;
            std::erase_if(o.components_, [c](auto& p) { return p.get() == c; });
        }
        // An object whose parent is also doomed goes with the parent.
        for (Object* o : objects) {
            bool withParent = false;
            for (Object* p = o->parent_; p; p = p->parent_)
                if (std::find(objects.begin(), objects.end(), p) != objects.end()) withParent = true;
            if (withParent) continue;
            if (o->parent_) {
                std::erase_if(o->parent_->children_, [o](auto& p) { return p.get() == o; });
            } else if (o->scene_) {
                // A root is owned by its scene, so it is taken out of the list and freed on the
                // spot.
                o->scene_->releaseRoot(*o).reset();
            }
        }
    }
}

void World::destroyImmediately(Object& object) {
    if (!object.isTemplate()) {
        // This works through the whole queue: whatever else was doomed earlier is freed now as
        // well.
        scheduleDestroy(object);
        destroyPending();
        return;
    }
    if (object.parent_)
        std::erase_if(object.parent_->children_, [&](auto& p) { return p.get() == &object; });
    else if (object.scene_)
        object.scene_->releaseRoot(object).reset();
}

// Scenes ---------------------------------------------------------------------------------------------------

void World::loadScene(std::string name) { pendingScene_ = std::move(name); }

// The request is stored here and carried out by changeScene at the end of later frames; the caller
// follows it through the shared SceneLoad. The world tracks one such load, the latest.
std::shared_ptr<SceneLoad> World::loadSceneInBackground(std::string name) {
    backgroundLoad_ = std::make_shared<SceneLoad>();
    backgroundLoad_->name = std::move(name);
    return backgroundLoad_;
}

void World::buildScene(const std::string& name, Scene& into) {
    auto file = assets_.locate("Scenes/" + name, ".xml");
    if (!file) throw ContentError("no scene named \"" + name + "\"");
    assets_.content().loadScene(*file, into);
}

void World::loadSceneNow(const std::string& name) {
    auto scene = std::make_unique<Scene>(name, Scene::Kind::Live);
    // Built before anything is torn down: if this throws, the active scene is untouched.
    buildScene(name, *scene);
    switchTo(std::move(scene));
}

void World::switchTo(std::unique_ptr<Scene> scene) {
    // The old scene says goodbye while it is still the active one, so its hooks find it through
    // activeScene().
    for (auto& root : active_->roots_) scheduleDestroy(*root);
    destroyPending();
    active_ = std::move(scene);
    // Copied, because an onCreate may add roots to the scene and make its list reallocate.
    std::vector<Object*> roots;
    for (auto& root : active_->roots_) roots.push_back(root.get());
    for (Object* root : roots) create(*root);
    spdlog::info("scene {}", active_->name());
    assets_.sceneReplaced();
}

void World::changeScene() {
    if (backgroundLoad_) {
        SceneLoad& load = *backgroundLoad_;
        // One step a frame: the build, then the wait for activation.
        if (load.step == 0) {
            load.step = 1;
            load.scene = std::make_unique<Scene>(load.name, Scene::Kind::Live);
            try {
                buildScene(load.name, *load.scene);
                // Built and waiting for allowActivation; the last tenth follows on activation, in
                // a later frame at the earliest.
                load.progress = 0.9f;
            } catch (const std::exception& e) {
                spdlog::error("scene {} could not be loaded: {}", load.name, e.what());
                // Both flags are set, so a caller that waits for done is not left waiting after a
                // failure.
                load.failed = load.done = true;
                backgroundLoad_.reset();
                return;
            }
        } else if (load.allowActivation) {
            load.progress = 1.0f;
            load.done = true;
            // The scene is taken out first, since the reset may free the SceneLoad it sits in. A
            // plain loadScene request stays pending until the next frame.
            auto scene = std::move(load.scene);
            backgroundLoad_.reset();
            switchTo(std::move(scene));
            return;
        }
    }
    if (pendingScene_.empty()) return;
    // Cleared before the build, so a loadScene called from the new scene's hooks survives as the
    // next request.
    std::string name = std::exchange(pendingScene_, {});
    auto scene = std::make_unique<Scene>(name, Scene::Kind::Live);
    try {
        buildScene(name, *scene);
    } catch (const std::exception& e) {
        spdlog::error("scene {} could not be loaded: {}", name, e.what());
        // The current scene simply carries on after a failed load.
        return;
    }
    switchTo(std::move(scene));
}

void World::keepAcrossScenes(Object& object) {
    // The whole tree is moved, even when the call names a child, because scenes own roots.
    Object* root = &object;
    while (root->parent_) root = root->parent_;
    if (root->scene_ == &kept_ || !root->scene_) return;
    auto owned = root->scene_->releaseRoot(*root);
    std::function<void(Object&)> move = [&](Object& o) {
        // Set on each object, as adoptRoot updates just the root.
        o.scene_ = &kept_;
        for (auto& c : o.children_) move(*c);
    };
    move(*owned);
    kept_.adoptRoot(std::move(owned));
}

Object& World::createObject(std::string name, Object* parent) {
    Object& o = active_->create(std::move(name));
    // An empty object has no components waiting for onCreate, so it counts as created from the
    // start.
    o.created_ = true;
    if (parent) o.setParent(parent, false);
    return o;
}

// Finding -----------------------------------------------------------------------------------------------

void World::forEachActive(const std::function<void(Object&)>& visit) const {
    // Goes depth first with parents before children. An inactive or doomed object hides everything
    // below it.
    std::function<void(Object&)> walk = [&](Object& o) {
        if (!o.activeInHierarchy() || o.destroyPending_) return;
        visit(o);
        for (auto& child : o.children_) walk(*child);
    };
    // The active scene is searched before the kept objects, so its matches come first in the find
    // methods.
    for (const Scene* scene : std::array<const Scene*, 2>{active_.get(), &kept_})
        for (auto& root : scene->roots_) walk(*root);
}

Object* World::find(std::string_view name) const {
    if (name.find('/') != std::string_view::npos) {
        Object* o = findPath(name);
        // findPath also returns inactive objects, so they are filtered out here.
        return o && o->activeInHierarchy() ? o : nullptr;
    }
    Object* found = nullptr;
    forEachActive([&](Object& o) {
        // The walk cannot be cut short, so later matches are ignored to keep the first.
        if (!found && o.name() == name) found = &o;
    });
    return found;
}

Object* World::findPath(std::string_view path) const {
    if (path.starts_with('/')) path.remove_prefix(1);
    // "Root/Body/Head" splits into the root's name "Root" and the path "Body/Head" below it. Where
    // several roots share that name, the next is tried when the path does not exist under the
    // first.
    auto slash = path.find('/');
    std::string_view first = path.substr(0, slash);
    std::string_view rest = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    for (const Scene* scene : std::array<const Scene*, 2>{active_.get(), &kept_})
        for (auto& root : scene->roots_)
            if (root->name() == first && !root->destroyPending_)
                if (Object* o = root->child(rest)) return o;
    return nullptr;
}

Object* World::findWithTag(std::string_view tag) const {
    Object* found = nullptr;
    forEachActive([&](Object& o) {
        if (!found && o.tag() == tag) found = &o;
    });
    return found;
}

std::vector<Object*> World::findAllWithTag(std::string_view tag) const {
    std::vector<Object*> all;
    forEachActive([&](Object& o) {
        if (o.tag() == tag) all.push_back(&o);
    });
    return all;
}

}  // namespace zarn
