#pragma once

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/AnimationPlayer.h"
#include "platform/animation/AnimatorController.h"
#include "platform/animation/AnimatorLayer.h"
#include "platform/animation/Pose.h"

namespace zarn {

/// Plays a rig through a state machine (AnimatorController): the game sets parameters, the controller's
/// transitions pick the states, and the states' clips move the pieces.
///
///     <object name="CurrentCharacter" from="Rigs/Zarn">
///         <Animator controller="Animations/Zarn/Hero"/>
///     </object>
///
///     anim->setFloat("Speed", std::abs(move));
///     anim->setTrigger("Jump");
///     if (anim->isInState("Run Tree")) ...
///
/// Every frame it writes every property that some clip of its controller animates: from the rest pose (as
/// the rig stood when the animator was created), then layer 0, then each later layer over the layers below
/// it, with the layer's weight, for what that layer's playing clips animate. Events of the clips playing in
/// every layer fire after the pose is written; see AnimatorLayer for cross-fades.
///
/// A trigger stays set until a transition that tests it fires, which consumes it (or resetTrigger). An
/// unknown parameter, a parameter of another kind, an unknown state or layer are logged with the object's
/// path (a parameter once per name) and change nothing. Disabling the animator holds it where it is; enabling
/// it goes on from there.
class Animator final : public AnimationPlayer {
public:
    static void describe(Schema<Animator>& s);

    std::shared_ptr<const AnimatorController> controller;

    void setFloat(std::string_view name, float value);
    void setInt(std::string_view name, int value);
    void setBool(std::string_view name, bool value);
    void setTrigger(std::string_view name);
    void resetTrigger(std::string_view name);
    /// Parameters of any kind read as numbers; a trigger that is set is true.
    float getFloat(std::string_view name) const;
    int getInt(std::string_view name) const;
    bool getBool(std::string_view name) const;

    /// Enters a state at once, without a cross-fade, `normalizedTime` passes into it.
    void play(std::string_view state, int layer = 0, float normalizedTime = 0.0f);
    /// The name of the state a layer is in (the one being entered, during a cross-fade); empty without one.
    const std::string& currentState(int layer = 0) const;
    /// How far a layer's current state has played, in passes: 0.5 halfway, 1 at its end, 2.5 halfway
    /// through the third pass of a looping state.
    float normalizedTime(int layer = 0) const;
    bool isInState(std::string_view state, int layer = 0) const;
    bool isInTransition(int layer = 0) const;
    int layerCount() const;
    void setLayerWeight(int layer, float weight);
    float layerWeight(int layer) const;

    void animate(float seconds) override;

private:
    void onCreate() override;
    /// Sets up parameters and layers for the controller on first use (and again if it is replaced).
    bool ready() const;
    /// Binds every clip of the controller to the object, so that every property they animate is known.
    void bindAll();
    int parameter(std::string_view name, const AnimatorController::ParameterKind* kind) const;
    void set(std::string_view name, AnimatorController::ParameterKind kind, float value);
    const AnimatorLayer* layerAt(int layer) const;
    void complain(const std::string& message) const;

    mutable std::shared_ptr<const AnimatorController> readyFor_;  ///< Kept while layers point into it.
    mutable std::vector<float> values_;
    mutable std::vector<AnimatorLayer> layers_;
    mutable std::set<std::string, std::less<>> warned_;
    const AnimatorController* boundFor_ = nullptr;
    bool rewrite_ = false;  ///< A state was entered by play(): write everything once.
    Pose layerPose_;
    Pose pose_;
    std::vector<const ClipEvent*> events_;
};

}  // namespace zarn
