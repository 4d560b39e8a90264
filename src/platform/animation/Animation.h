#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/animation/AnimationClip.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/animation/Pose.h"

namespace zarn {

/// How a plain clip ends: as the clip says (its `loop`), once (then it stops, holding its last pose), in a
/// loop, or clamped (it holds its last pose and counts as playing).
enum class AnimationWrap { Default, Once, Loop, Clamp };

template <>
inline const EnumNames<AnimationWrap> enumNames<AnimationWrap>{{"Default", AnimationWrap::Default},
                                                               {"Once", AnimationWrap::Once},
                                                               {"Loop", AnimationWrap::Loop},
                                                               {"Clamp", AnimationWrap::Clamp}};

/// Plain clip playback, without a state machine: one clip at a time from a list, for signs, hearts, eggs and
/// story slides.
///
///     <Animation clips="Animations/Ui/HeartIdle, Animations/Ui/HeartBreak" playOnAwake="false"/>
///
/// It writes only what the playing clip animates; when it stops, the pose stays. With playOnAwake the first
/// clip starts when the component is first enabled; a player disabled and enabled again goes on where it was.
class Animation final : public AnimationPlayer {
public:
    static void describe(Schema<Animation>& s);

    std::vector<std::shared_ptr<const AnimationClip>> clips;
    bool playOnAwake = true;
    AnimationWrap wrap = AnimationWrap::Default;

    /// Plays a clip of the list by name (or resource path) from its start; an unknown name is logged with the
    /// object's path and changes nothing. Returns whether it plays.
    bool play(std::string_view name);
    /// Plays the first clip of the list from its start.
    bool play();
    void stop();
    bool isPlaying() const { return playing_ != nullptr; }
    bool isPlaying(std::string_view name) const;
    /// The clip of the list with that name, or null.
    const AnimationClip* clip(std::string_view name) const;

    void animate(float seconds) override;

private:
    void onEnable() override;
    bool looping() const;
    void start(std::shared_ptr<const AnimationClip> clip);

    std::shared_ptr<const AnimationClip> playing_;
    double passes_ = 0.0;  ///< Playback position in passes of the clip.
    bool fresh_ = false;   ///< Just started: events at the very start fire too.
    bool awoke_ = false;
    Pose pose_;
    std::vector<const ClipEvent*> events_;
};

}  // namespace zarn
