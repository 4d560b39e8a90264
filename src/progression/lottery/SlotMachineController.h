#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/scenes/GUIController.h"
#include "platform/audio/SoundClip.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Codec.h"
#include "progression/lottery/Award.h"

namespace zarn {

class PointsManager;
class ScreenFaderController;
class ScreenTap;
class lotteryController;

/// The controller of "SlotMachine", the egg lottery. A visit with a waiting ticket is a lottery: the ticket is
/// used at once, the eggs shuffle until the player taps the screen, one egg cracks and a prize drawn from the
/// weighted table shows, with a fanfare; a tap from 1.5 s on, or the time-out at 4 s, pays it and goes back. A
/// visit without a ticket only shows the currency bar's clock to the next free one, over the dimmed, still eggs.
///
/// Each lottery restarts the free-ticket clock with a growing cool-down: 10 minutes after the first, then an hour,
/// two hours, and four hours for good. The prize is paid once, by the first way out after the draw: the back
/// button, Escape, the tap after the result or the time-out; leaving before the tap pays nothing and the ticket
/// stays used. The used ticket is saved at once, and a prize drawn is also paid when the game is put away.
class SlotMachineController final : public GUIController {
public:
    static void describe(Schema<SlotMachineController>& s);

    /// "backButton" leaves the scene; other names do nothing.
    void ButtonClick(std::string name) override;
    /// Pays what was won and fades back to the scene the player came from (the main menu when there is none).
    /// Only the first call does anything.
    void backToPrevScene();
    /// The player's first tap: the reminder goes, the eggs stop, and the result follows.
    void stopLottery();
    /// The draw, the crack and the result's timed steps.
    void endLottery();
    /// A fresh prize table for this visit.
    void initAwards();
    /// The one draw of the visit's table.
    Award getAward();
    /// Draws the prize and lays out the prize label: its icon, its amount, and its place by the amount's length.
    void createAwardLabel();
    /// Restarts the free-ticket clock with the cool-down earned by the lotteries started so far.
    void setTimer();
    /// Pays the prize into the hero record and saves it, once.
    void save();
    /// Shows or hides the tap reminder.
    void blink();
    /// The eggs' shuffle sounds stop.
    void StopEggs();
    bool isLotteryActive() const { return isLottery; }
    /// Plays a clip once on the controller's own sound source (for the scene's animations).
    void playSound(const SoundClip& clip);

    /// The cool-down after the lottery number `started` (0 for the first): 600, 3600, 7200, then 14400 s.
    static int coolDown(int started);

    std::vector<Award> awards;
    std::optional<Award> wonAward;
    bool isLottery = true;  ///< the visit plays a lottery
    bool stopped = false;   ///< the player has tapped; the reminder stays off
    bool show = false;      ///< the prize label's fade-in is over
    float alpha = 0.01f;    ///< of the prize label
    bool isTest = false;    ///< draws from the test table
    /// The prize icons: meat, VS power, indestructibility, extra life, tickets.
    std::vector<SpriteRef> awardSprite;
    Ref<ScreenFaderController> screenFader;
    Ref<Object> SlotTimer;    ///< the currency bar, "PointsFieldsManager"
    Ref<Object> PointsField;  ///< the same
    Ref<PointsManager> pointsManager;
    Ref<Object> reminder;
    Ref<Object> Eggs;
    Ref<Object> award;

private:
    void onCreate() override;
    void onStart() override;
    void onFrame() override;
    void onApplicationPause(bool paused) override;

    /// The ticket of this visit is used, restarting the clock the first time it may.
    void useTicket();
    lotteryController* eggs() const;
    ScreenTap* screenTap() const;
    Routine remind(float wait);
    Routine fadeInLabel();
    Routine fanfare();
    Routine allowExit();
    Routine returnAutomatically();

    bool leaving_ = false;
    bool paid_ = false;
};

}  // namespace zarn
