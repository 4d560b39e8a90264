/*
 * Runs one layer of a controller: which state plays, how far it has come, and the pose that
 * results. An update moves playback on, collects clip events and then takes at most one
 * transition; sampling mixes the current state with the one being left. The two share the fade's
 * progress, and the last sampled pose is what an interrupted fade freezes. Positions count passes,
 * not seconds, so exit times mean the same for clips of any length.
 */
#include "platform/animation/AnimatorLayer.h"

#include <algorithm>
#include <cmath>

#include "platform/animation/AnimationTargets.h"

namespace zarn {

using Test = AnimatorController::Condition::Test;

AnimatorLayer::AnimatorLayer(const AnimatorController& controller, size_t index)
    : weight(controller.layers[index].weight), controller_(controller), layer_(controller.layers[index]) {
    current_ = {layer_.defaultState, 0.0, true};
}

// Drops any fade and marks the state as fresh, so that the next advance also fires events at its
// very start. A negative position becomes 0.
void AnimatorLayer::play(int state, double passes) {
    current_ = {state, std::max(0.0, passes), true};
    previous_ = {};
    fading_ = frozen_ = false;
}

bool AnimatorLayer::update(float seconds, std::vector<float>& parameters, std::vector<const ClipEvent*>& events) {
    if (current_.state < 0) return false;
    if (fading_ && !frozen_) advance(previous_, seconds, parameters, events);
    const double before = current_.passes;
    advance(current_, seconds, parameters, events);
    if (fading_) {
        faded_ += seconds;
        if (faded_ >= fade_) {
            fading_ = frozen_ = false;
            previous_ = {};
        }
    }
    // Chosen after the fade has been moved on, so in the update that ends a fade, transitions
    // without `interrupt` can already fire.
    const Transition* t = choose(parameters, before, current_.passes);
    if (!t) return false;
    begin(*t, parameters);
    advance(current_, 0.0f, parameters, events);  // the events at the new state's very start
    return true;
}

void AnimatorLayer::advance(Playback& p, float seconds, const std::vector<float>& parameters,
                            std::vector<const ClipEvent*>& events) {
    const State& s = layer_.states[static_cast<size_t>(p.state)];
    float rate = s.speed;
    if (s.speedParameter >= 0) rate *= parameters[static_cast<size_t>(s.speedParameter)];
    const double before = p.passes;
    // With speed 1.5 and a 2 second clip, a step of 0.1 seconds adds 0.1 * 1.5 / 2 = 0.075 passes.
    // A negative rate adds nothing, so playback never runs backwards.
    p.passes += std::max(0.0, static_cast<double>(seconds) * rate / passLength(s, parameters));
    // A blend fires the events of its heaviest motion only, so walk and run together step once.
    const AnimationClip* clip = s.clip.get();
    if (!s.motions.empty()) {
        const auto& w = blend(s, parameters);
        clip = s.motions[static_cast<size_t>(std::max_element(w.begin(), w.end()) - w.begin())].clip.get();
    }
    if (clip) clip->eventsBetween(before, p.passes, p.fresh, clip->loop, events);
    p.fresh = false;
}

const AnimatorController::Transition* AnimatorLayer::choose(const std::vector<float>& parameters, double before,
                                                            double after) const {
    for (bool fromAny : {true, false})
        for (const Transition& t : layer_.transitions) {
            if (fromAny ? t.from != -1 : t.from != current_.state) continue;
            // Otherwise a transition from any state would restart its own target for as long as
            // its conditions held.
            if (fromAny && t.to == current_.state) continue;
            if (fading_ && !t.interrupt) continue;
            if (t.exitTime && !exitReached(t, before, after)) continue;
            if (!holds(t, parameters)) continue;
            return &t;
        }
    return nullptr;
}

bool AnimatorLayer::holds(const Transition& t, const std::vector<float>& parameters) const {
    for (const auto& c : t.conditions) {
        const float v = parameters[static_cast<size_t>(c.parameter)];
        bool ok = false;
        switch (c.test) {
            case Test::Above: ok = v > c.threshold; break;
            case Test::Below: ok = v < c.threshold; break;
            case Test::Is: ok = std::lround(v) == std::lround(c.threshold); break;
            case Test::True: ok = v != 0.0f; break;
            case Test::False: ok = v == 0.0f; break;
        }
        if (!ok) return false;
    }
    return true;
}

bool AnimatorLayer::exitReached(const Transition& t, double before, double after) const {
    const double exit = *t.exitTime;
    // A state that ends holds its last pose, and may leave at any time after its exit time. A looping one
    // leaves only as it passes its exit time, in whichever pass, so that it changes on the beat.
    if (!layer_.states[static_cast<size_t>(current_.state)].loops()) return after >= exit;
    // With exit 0.9, a step from 1.85 to 2.05 passes 1.9 and leaves; one from 1.95 to 2.05 waits
    // for 2.9. Starting exactly on 0.9 also waits for the next pass.
    const double next = before < exit ? exit : exit + std::floor(before - exit) + 1.0;
    return next <= after;
}

// Triggers are cleared only here, once the transition has been chosen, so one that fails another
// condition keeps its trigger set.
void AnimatorLayer::begin(const Transition& t, std::vector<float>& parameters) {
    for (const auto& c : t.conditions)
        if (controller_.parameters[static_cast<size_t>(c.parameter)].kind == AnimatorController::ParameterKind::Trigger)
            parameters[static_cast<size_t>(c.parameter)] = 0.0f;
    if (t.fade > 0.0f) {
        if (fading_) {
            // Two states are already mixed, and previous_ can hold only one, so the new fade
            // starts from the pose last shown, which avoids a jump.
            frozenPose_ = shown_;
            frozen_ = true;
        } else {
            previous_ = current_;
            frozen_ = false;
        }
        fading_ = true;
        fade_ = t.fade;
        faded_ = 0.0f;
    } else {
        fading_ = frozen_ = false;
        previous_ = {};
    }
    current_ = {t.to, 0.0, true};
}

// Fills one weight per motion, adding up to 1; values outside the range give everything to the end
// motion. The result is a shared buffer that the next call overwrites.
const std::vector<float>& AnimatorLayer::blend(const State& s, const std::vector<float>& parameters) const {
    const auto& m = s.motions;
    weights_.assign(m.size(), 0.0f);
    const float v = parameters[static_cast<size_t>(s.blendParameter)];
    if (v <= m.front().at) {
        weights_.front() = 1.0f;
    } else if (v >= m.back().at) {
        weights_.back() = 1.0f;
    } else {
        size_t i = 0;
        while (v >= m[i + 1].at) ++i;
        // For motions at 0.2 and 1, a value of 0.4 gives u = 0.2 / 0.8 = 0.25, so weights of 0.75
        // and 0.25.
        const float u = (v - m[i].at) / (m[i + 1].at - m[i].at);
        weights_[i] = 1.0f - u;
        weights_[i + 1] = u;
    }
    return weights_;
}

double AnimatorLayer::passLength(const State& s, const std::vector<float>& parameters) const {
    if (s.clip) return s.clip->length;
    if (s.motions.empty()) return 1.0;
    // Blended clips keep in step: a pass lasts the weighted mean of their lengths.
    const auto& w = blend(s, parameters);
    // Weights 0.75 and 0.25 with lengths of 1 and 0.6 seconds give a pass of 0.9 seconds.
    double length = 0.0;
    for (size_t i = 0; i < w.size(); ++i) length += w[i] * s.motions[i].clip->length;
    return length;
}

// All motions are sampled at the same count of passes, which keeps their strides aligned whatever
// their lengths.
void AnimatorLayer::add(const Playback& p, float weight, AnimationTargets& targets,
                        const std::vector<float>& parameters, Pose& pose) const {
    if (p.state < 0 || weight <= 0.0f) return;
    const State& s = layer_.states[static_cast<size_t>(p.state)];
    if (s.clip) targets.sample(s.clip, s.clip->localTime(p.passes, s.clip->loop), weight, pose);
    if (s.motions.empty()) return;
    const auto& w = blend(s, parameters);
    for (size_t i = 0; i < w.size(); ++i)
        if (w[i] > 0.0f) {
            const auto& c = s.motions[i].clip;
            targets.sample(c, c->localTime(p.passes, c->loop), weight * w[i], pose);
        }
}

void AnimatorLayer::sample(AnimationTargets& targets, const std::vector<float>& parameters, Pose& pose) {
    pose.clear(targets.channels());
    // At 0.05 seconds into a 0.2 second fade the new state weighs 0.25 and the old one, or the
    // frozen pose, 0.75.
    const float w = fading_ ? std::clamp(faded_ / fade_, 0.0f, 1.0f) : 1.0f;
    add(current_, w, targets, parameters, pose);
    if (fading_) {
        if (frozen_)
            targets.add(frozenPose_, 1.0f - w, pose);
        else
            add(previous_, 1.0f - w, targets, parameters, pose);
    }
    targets.settle(pose);
    shown_ = pose;
}

}  // namespace zarn
