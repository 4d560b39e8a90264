#pragma once

#include <map>
#include <string>

#include "platform/scene/Codec.h"
#include "platform/scene/Component.h"

namespace zarn {

class Animator;
class AudioController;
class SlotMachineController;

/// The row of eggs of the slot machine. While the lottery waits for the player's tap the eggs shuffle, one move
/// for each shuffle sound: the move takes as long as its sound, and the next begins 0.3 s after the sound has
/// ended. The tap stops them and one egg cracks. When the visit is no lottery and the player owns no ticket, the
/// eggs stand still and silent.
///
/// The animator plays the moves "lottery_1" to "lottery_5" in turn and the cracks "cracked_1" to "cracked_5",
/// the crack matching the last move; its bool "stop" says the shuffle is over.
class lotteryController final : public Component {
public:
    static void describe(Schema<lotteryController>& s);

    /// The shuffle may go on ("stop" off).
    void startLottery();
    /// The tap: the shuffle's routines stop, no further sound, "stop" on.
    void stopLottery();
    /// The puff, the burst and the crack of an egg.
    void endLottery();
    /// No further shuffle sounds.
    void stopAnimation();
    /// The next shuffle move, from its start.
    void playAnimation();
    /// Animation event of the cracks: which egg broke, for the log.
    void crackEgg(int which);

    Ref<Object> particleSystem;  ///< shown when an egg cracks
    Ref<Animator> anim;
    Ref<AudioController> audioController;
    bool sound = false;  ///< the shuffle sounds run
    bool _wait = false;  ///< a next sound is pending
    std::map<int, std::string> animations;
    std::map<int, std::string> crackAnimation;
    int currentAnimation = 0;

private:
    void onStart() override;
    void onFrame() override;
    Routine nextShuffle();
};

}  // namespace zarn
