/*
 * Plays one clip at a time and keeps the position as a count of passes, not seconds. Starting a
 * clip resets that count; each step then advances it, collects the events crossed, writes the pose
 * and fires the events last.
 */
#include "platform/animation/Animation.h"

#include <spdlog/spdlog.h>
#include <algorithm>

#include "platform/content/Assets.h"

namespace zarn {

void Animation::describe(Schema<Animation>& s) {
    describePlayer(s);
    s.field("clips", &Animation::clips).field("playOnAwake", &Animation::playOnAwake).field("wrap", &Animation::wrap);
}

const AnimationClip* Animation::clip(std::string_view name) const {
    // Names match exactly, paths without regard to case; the first match in the list wins.
    for (auto& c : clips)
        if (c && (c->name == name || Assets::lower(c->path) == Assets::lower(name))) return c.get();
    return nullptr;
}

bool Animation::play(std::string_view name) {
    for (auto& c : clips)
        if (c && (c->name == name || Assets::lower(c->path) == Assets::lower(name))) {
            start(c);
            return true;
        }
    spdlog::error("\"{}\": no clip \"{}\" to play", object().path(), name);
    return false;
}

bool Animation::play() {
    if (clips.empty() || !clips.front()) {
        spdlog::error("\"{}\": no clip to play", object().path());
        return false;
    }
    start(clips.front());
    return true;
}

void Animation::start(std::shared_ptr<const AnimationClip> clip) {
    playing_ = std::move(clip);
    passes_ = 0.0;
    fresh_ = true;
    targets().rewrite();
}

void Animation::stop() { playing_.reset(); }

bool Animation::isPlaying(std::string_view name) const { return playing_ && playing_.get() == clip(name); }

bool Animation::looping() const {
    if (wrap == AnimationWrap::Default) return playing_ && playing_->loop;
    return wrap == AnimationWrap::Loop;
}

void Animation::onEnable() {
    AnimationPlayer::onEnable();
    // Only the first enabling starts a clip, so enabling again resumes at the kept position.
    if (!awoke_ && playOnAwake && !clips.empty()) play();
    awoke_ = true;
}

void Animation::animate(float seconds) {
    if (!playing_) return;
    // Held for the step: an event may play another clip or change the list.
    std::shared_ptr<const AnimationClip> clip = playing_;
    const bool loops = looping();
    const double last = passes_;
    // With a 0.6 s clip at speed 2, a step of 0.03 s adds 0.1 passes; a negative speed holds
    // still.
    passes_ += std::max(0.0f, seconds * speed) / clip->length;
    events_.clear();
    clip->eventsBetween(last, passes_, fresh_, loops, events_);
    fresh_ = false;

    pose_.clear(targets().channels());
    targets().sample(clip, clip->localTime(passes_, loops), 1.0f, pose_);
    targets().apply(pose_);

    const bool once = wrap == AnimationWrap::Once || (wrap == AnimationWrap::Default && !clip->loop);
    if (once && passes_ >= 1.0) playing_.reset();
    // Last, after playing_ may have been cleared: a clip started by an event would otherwise be
    // dropped by that reset.
    fire(events_);
}

}  // namespace zarn
