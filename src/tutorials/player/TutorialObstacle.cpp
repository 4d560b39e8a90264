/*
 * Looks an obstacle's object name up in a constant table of freeze, wake and reset functions and
 * runs the matching one on the object. The rows are built from small helpers that look for one
 * component, on the object itself or on its first child, and do nothing when it is absent. No
 * state is kept between the calls: a wake writes fixed values back instead of restoring what the
 * freeze found.
 */
#include "tutorials/player/TutorialObstacle.h"

#include <string_view>

#include "platform/animation/Animation.h"
#include "platform/animation/Animator.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/Object.h"
#include "runner/enemies/GeiserScript.h"
#include "tutorials/stage/TutorialEnemyRunnerController.h"

namespace zarn::TutorialObstacle {

namespace {

constexpr float emberRate = 100.0f;

void setPlayback(Object& o, float speed) {
    if (Animator* animator = o.get<Animator>()) animator->speed = speed;
}

void setEmbers(Object& o, float rate) {
    if (o.children().empty()) return;
    if (ParticleSystem* embers = o.children().front()->get<ParticleSystem>()) embers->rate = rate;
}

void setFirstClip(Object& o, bool on) {
    if (o.children().empty()) return;
    if (Animation* clip = o.children().front()->get<Animation>()) clip->setEnabled(on);
}

void setRunner(Object& o, bool on) {
    if (auto* runner = o.get<TutorialEnemyRunnerController>()) runner->setEnabled(on);
}

// The object ends up active even if it was off before, so a reset also brings back an obstacle
// that had been hidden.
void switchOffAndOn(Object& o) {
    o.setActive(false);
    o.setActive(true);
}

// The three functions are called without a null check, so a row with nothing to do names nothing()
// instead of leaving a gap.
struct Rule {
    std::string_view name;
    void (*freeze)(Object&);
    void (*wake)(Object&);
    void (*reset)(Object&);
};

void nothing(Object&) {}

constexpr Rule rules[] = {
    {"Stone", [](Object& o) { setPlayback(o, 0); }, [](Object& o) { setPlayback(o, 1); }, switchOffAndOn},
    {"Vulture", [](Object& o) { setPlayback(o, 0); }, [](Object& o) { setPlayback(o, 1); }, switchOffAndOn},
    {"LavaStone",
     [](Object& o) {
         setPlayback(o, 0);
         setEmbers(o, 0);
     },
     [](Object& o) {
         setPlayback(o, 1);
         setEmbers(o, emberRate);
     },
     switchOffAndOn},
    {"EnemyRunning1",
     [](Object& o) {
         setPlayback(o, 0);
         // The runner's physics step sets the body's velocity whatever the animator's speed is, so
         // holding the animation alone would not stop the run.
         setRunner(o, false);
     },
     [](Object& o) {
         setPlayback(o, 1);
         setRunner(o, true);
     },
     [](Object& o) {
         // 1.1 is also the factor from which the runner's own step starts its smoothing.
         if (Animator* animator = o.get<Animator>()) animator->setFloat("Speed", 1.1f);
         if (auto* runner = o.get<TutorialEnemyRunnerController>()) runner->tutorialReset();
     }},
    {"Enemy6", [](Object& o) { setFirstClip(o, false); }, [](Object& o) { setFirstClip(o, true); }, nothing},
    {"Geiser", nothing, nothing,
     [](Object& o) {
         if (auto* geyser = o.get<GeiserScript>()) geyser->setEnabled(false);
     }},
    {"LavaGeiser", nothing, nothing,
     [](Object& o) {
         if (auto* geyser = o.get<GeiserScript>()) geyser->setEnabled(false);
     }},
    {"ButtonTimeSlow", nothing, nothing, switchOffAndOn},
    {"BoneTunnel", nothing, nothing, [](Object& o) { o.setActive(true); }},
};

// Compares whole names, so "LavaGeiser" does not fall under "Geiser" and needs its own row. Null
// means that the obstacle is left alone.
const Rule* ruleFor(const Object& o) {
    for (const Rule& rule : rules)
        if (rule.name == o.name()) return &rule;
    return nullptr;
}

}  // namespace

void freeze(Object& obstacle) {
    if (const Rule* rule = ruleFor(obstacle)) rule->freeze(obstacle);
}

void wake(Object& obstacle) {
    if (const Rule* rule = ruleFor(obstacle)) rule->wake(obstacle);
}

void reset(Object& obstacle) {
    if (const Rule* rule = ruleFor(obstacle)) rule->reset(obstacle);
}

}  // namespace zarn::TutorialObstacle
