/*
 * Plays an AnimatorController on an object: callers set parameters or start states by name, and
 * animate advances the layers with those values, blends their poses, writes the result and fires
 * the events passed. ready() guards nearly every entry point and rebuilds the runtime data when
 * the controller has changed, so parameters can be set before the first frame. values_ and layers_
 * run parallel to the controller's parameters and layers, and each parameter kind is stored as a
 * float.
 */
#include "platform/animation/Animator.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>
#include <algorithm>

namespace zarn {

using Kind = AnimatorController::ParameterKind;

void Animator::describe(Schema<Animator>& s) {
    describePlayer(s);
    s.field("controller", &Animator::controller);
}

void Animator::onCreate() {
    // Binding at creation takes the rest values from the object before this animator has written
    // any pose to it.
    if (ready()) bindAll();
}

bool Animator::ready() const {
    if (!controller) {
        // Forgetting the controller here means that assigning the same one again later starts
        // over, with initial values and new layers.
        readyFor_.reset();
        layers_.clear();
        values_.clear();
        return false;
    }
    if (readyFor_ == controller) return true;
    // From here on a different controller is being taken up: values set by code and the states of
    // the old layers are dropped.
    readyFor_ = controller;
    values_.clear();
    for (auto& p : controller->parameters) values_.push_back(p.initial);
    layers_.clear();
    layers_.reserve(controller->layers.size());
    for (size_t i = 0; i < controller->layers.size(); ++i) layers_.emplace_back(*controller, i);
    return true;
}

void Animator::bindAll() {
    // Call it only after ready() has returned true, since readyFor_ is dereferenced below. Binding
    // all states in advance reports missing targets at once, not when a state is first entered.
    if (boundFor_ == readyFor_.get()) return;
    boundFor_ = readyFor_.get();
    for (auto& layer : readyFor_->layers)
        for (auto& state : layer.states) {
            if (state.clip) targets().bind(state.clip);
            for (auto& m : state.motions) targets().bind(m.clip);
        }
}

void Animator::complain(const std::string& message) const {
    // The set lets each distinct message through once per animator, so a wrong name used every
    // frame does not flood the log.
    if (warned_.insert(message).second) spdlog::error("\"{}\": {}", object().path(), message);
}

int Animator::parameter(std::string_view name, const Kind* kind) const {
    if (!ready()) {
        complain(fmt::format("the animator has no controller, so no parameter \"{}\"", name));
        return -1;
    }
    const int p = controller->parameter(name);
    if (p < 0) {
        complain(fmt::format("no animator parameter \"{}\" in \"{}\"", name, controller->path));
        return -1;
    }
    const Kind actual = controller->parameters[static_cast<size_t>(p)].kind;
    // Setters pass the kind they expect; getters pass null and may read a parameter of another
    // kind.
    if (kind && actual != *kind) {
        complain(fmt::format("animator parameter \"{}\" is a {}, not a {}", name, AnimatorController::kindName(actual),
                             AnimatorController::kindName(*kind)));
        return -1;
    }
    return p;
}

void Animator::set(std::string_view name, Kind kind, float value) {
    const int p = parameter(name, &kind);
    if (p >= 0) values_[static_cast<size_t>(p)] = value;
}

void Animator::setFloat(std::string_view name, float value) { set(name, Kind::Float, value); }
void Animator::setInt(std::string_view name, int value) { set(name, Kind::Int, static_cast<float>(value)); }
void Animator::setBool(std::string_view name, bool value) { set(name, Kind::Bool, value ? 1.0f : 0.0f); }
void Animator::setTrigger(std::string_view name) { set(name, Kind::Trigger, 1.0f); }
void Animator::resetTrigger(std::string_view name) { set(name, Kind::Trigger, 0.0f); }

float Animator::getFloat(std::string_view name) const {
    const int p = parameter(name, nullptr);
    return p < 0 ? 0.0f : values_[static_cast<size_t>(p)];
}

// Rounds to the nearest whole number, halves away from zero, so a float parameter of 2.5 reads as
// 3.
int Animator::getInt(std::string_view name) const { return static_cast<int>(std::lround(getFloat(name))); }

bool Animator::getBool(std::string_view name) const { return getFloat(name) != 0.0f; }

const AnimatorLayer* Animator::layerAt(int layer) const {
    if (!ready()) {
        complain("the animator has no controller");
        return nullptr;
    }
    if (layer < 0 || layer >= static_cast<int>(layers_.size())) {
        complain(fmt::format("no layer {} in \"{}\"", layer, controller->path));
        return nullptr;
    }
    return &layers_[static_cast<size_t>(layer)];
}

void Animator::play(std::string_view state, int layer, float normalizedTime) {
    // layerAt also runs ready(), so past this line the controller is set and the layer index is in
    // range.
    if (!layerAt(layer)) return;
    const int s = controller->state(static_cast<size_t>(layer), state);
    if (s < 0) {
        spdlog::error("\"{}\": no state \"{}\" in layer {} of \"{}\"; it stays in \"{}\"", object().path(), state,
                      layer, controller->path, currentState(layer));
        return;
    }
    layers_[static_cast<size_t>(layer)].play(s, normalizedTime);
    rewrite_ = true;
}

const std::string& Animator::currentState(int layer) const {
    // A static string, because the function returns a reference and needs something lasting to
    // refer to when there is no state.
    static const std::string none;
    const AnimatorLayer* l = layerAt(layer);
    if (!l || l->current() < 0) return none;
    return controller->layers[static_cast<size_t>(layer)].states[static_cast<size_t>(l->current())].name;
}

float Animator::normalizedTime(int layer) const {
    const AnimatorLayer* l = layerAt(layer);
    return l ? static_cast<float>(l->passes()) : 0.0f;
}

bool Animator::isInState(std::string_view state, int layer) const { return currentState(layer) == state; }

bool Animator::isInTransition(int layer) const {
    const AnimatorLayer* l = layerAt(layer);
    return l && l->fading();
}

int Animator::layerCount() const { return ready() ? static_cast<int>(layers_.size()) : 0; }

void Animator::setLayerWeight(int layer, float weight) {
    if (layerAt(layer)) layers_[static_cast<size_t>(layer)].weight = std::clamp(weight, 0.0f, 1.0f);
}

float Animator::layerWeight(int layer) const {
    const AnimatorLayer* l = layerAt(layer);
    return l ? l->weight : 0.0f;
}

void Animator::animate(float seconds) {
    if (!ready()) return;
    bindAll();
    const float dt = std::max(0.0f, seconds * speed);
    events_.clear();
    bool entered = false;
    // update() stands first so that it runs for every layer; behind the ||, the layers after the
    // first one to enter a state would stand still for a frame.
    for (auto& layer : layers_) entered = layer.update(dt, values_, events_) || entered;
    AnimationTargets& t = targets();
    // A newly entered state must show its sprites and fields even if their values equal the last
    // ones written, since code may have changed them in between.
    if (entered || rewrite_) t.rewrite();
    rewrite_ = false;
    pose_.clear(t.channels());
    for (auto& layer : layers_) {
        layer.sample(t, values_, layerPose_);
        // Layers go on in order, each over the result so far. The first lands on an empty pose, so
        // at a weight below 1 its blended channels mix with their rest values.
        t.overlay(layerPose_, layer.weight, pose_);
    }
    t.fillRest(pose_);
    t.apply(pose_);
    // Events come after apply, so the methods they call find the object in this frame's pose.
    fire(events_);
}

}  // namespace zarn
