#pragma once

#include "platform/scene/EnumNames.h"
#include "runner/hero/PlatformerCharacter2D.h"

namespace zarn {

class CaveCameraScript;

/// A hero of the cave's carousel, one per growth stage: the run's motor with no player behind it, steered from the
/// wings to the middle of the screen and off again. A stage the player has not reached shows as a black
/// silhouette behind the padlock "klodka"; a stage reached by the last level plays its show the first time it
/// stands in the middle: the padlock opens with a fanfare and the hero takes its colours.
class PlatformerController2dCave final : public PlatformerCharacter2D {
public:
    enum class RunStatus {
        RUN_LEFT_MID = 0,
        RUN_MID_RIGHT = 1,
        RUN_RIGHT_MID = 2,
        RUN_MID_LEFT = 3,
        IDLE = 4,
        GO_OUT = 5,
        GO_IN = 6
    };
    enum class ActveStatus { LOCKED = 0, UNLOCKED = 1 };

    static void describe(Schema<PlatformerController2dCave>& s);

    /// The middle is reached inside these x (world units), coming from the left and from the right.
    static constexpr float arriveFromLeftX = -1.5f;
    static constexpr float arriveFromRightX = 1.5f;
    /// Within this x of the middle the hero brakes.
    static constexpr float brakeX = 4.0f;
    /// Gone off the screen at these x.
    static constexpr float goneRightX = 15.0f;
    static constexpr float goneLeftX = -13.0f;
    static constexpr float runInput = 0.4f;
    static constexpr float brakeInput = 0.05f;

    RunStatus state() const { return state_; }
    /// Faces the way of the run and, for a hero coming into view, shows its lock.
    void setState(RunStatus state);
    ActveStatus stateLocked() const { return currentState; }
    void setStateLocked(ActveStatus status) { currentState = status; }

    /// Black behind the padlock, or in full colour.
    void lockVekkDisplay(bool locked);
    void showLockIcon();
    void hideLockIcon(bool unlocked);
    /// The stage show: the padlock opens with a fanfare and the hero takes its colours.
    void unlock();
    void unlockLockAnimation();
    void offOnParticle(bool on);

    // Called by the hero's clips.
    void landEffect();
    void AnimatorStepSoundCave();
    void AnimatorVekkHit();

    bool isActive = false;    ///< Running.
    bool unlockVekk = false;  ///< Play the stage show at the next idle frame.
    RunStatus beforeState = RunStatus::IDLE;

private:
    void onCreate() override;
    void onEnable() override;
    void onFrame() override;

    void drive(float input);
    void arrive(bool hide);
    Object* padlock() const;

    RunStatus state_ = RunStatus::IDLE;
    ActveStatus currentState = ActveStatus::LOCKED;
    Ref<CaveCameraScript> camera;
};

template <>
inline const EnumNames<PlatformerController2dCave::RunStatus> enumNames<PlatformerController2dCave::RunStatus>{
    {"RUN_LEFT_MID", PlatformerController2dCave::RunStatus::RUN_LEFT_MID},
    {"RUN_MID_RIGHT", PlatformerController2dCave::RunStatus::RUN_MID_RIGHT},
    {"RUN_RIGHT_MID", PlatformerController2dCave::RunStatus::RUN_RIGHT_MID},
    {"RUN_MID_LEFT", PlatformerController2dCave::RunStatus::RUN_MID_LEFT},
    {"IDLE", PlatformerController2dCave::RunStatus::IDLE},
    {"GO_OUT", PlatformerController2dCave::RunStatus::GO_OUT},
    {"GO_IN", PlatformerController2dCave::RunStatus::GO_IN}};

template <>
inline const EnumNames<PlatformerController2dCave::ActveStatus> enumNames<PlatformerController2dCave::ActveStatus>{
    {"LOCKED", PlatformerController2dCave::ActveStatus::LOCKED},
    {"UNLOCKED", PlatformerController2dCave::ActveStatus::UNLOCKED}};

}  // namespace zarn
