#pragma once

#include <string>

#include <glm/vec3.hpp>

#include "core/scenes/GUIController.h"
#include "platform/scene/Schema.h"

namespace zarn {

class TextRenderer;

/// The currency bar of the menu scenes, on the object "PointsFieldsManager" (template "Currency/PointsFieldsManager"):
/// the meat and diamond counters, which run up or down to the wallets whenever they change, the slot machine's egg
/// with its ticket badge, and the clock that counts down to the next free ticket. The bar's buttons report to the
/// bar itself, each to the method of its own name: "pointsClicked" and "Plus" (the counters), "goToShop" and
/// "slotMachineClicked" (the egg). The scene's controller stays the scene's receiver of every other button.
///
/// The free-ticket clock is kept in the hero record (beginTime, initSecondsLeft, addedLots, ...), so it goes on
/// counting while the game is closed. Its time base is the local date's day of month, hour, minute and second in
/// seconds: it falls back at each new month, and a countdown that then seems longer than four hours resumes from
/// just under four (see the clock routine). Every bar that is enabled outside the run keeps a clock routine; they
/// all read the same record, and `addedLots` lets only one of them grant the ticket.
class PointsManager final : public GUIController {
public:
    static void describe(Schema<PointsManager>& s);

    /// Calls the bar's method named `name`, on the next delayed-call pass.
    void ButtonClick(std::string name) override;

    /// The counters were tapped: a click, and in the shop its meat tab.
    void pointsClicked();
    void Plus() { pointsClicked(); }
    void goToShop();
    void slotMachineClicked();

    /// Slides both panels onto the view, or sideways off it.
    void showPanels();
    void hidePanels();

    /// The counter that a purchase could not pay shakes and flushes red.
    void TooFewMeat();
    void TooFewDiamonds();

    /// Redraws the ticket badge and the egg from the tickets owned, and tells the slot machine whether one waits.
    void refreshLotsCount();
    /// Starts a new free-ticket countdown of `seconds`.
    void StartTimer(int seconds);
    void startSlotMachineRefresh();
    float getSecondsLeft() const { return secondsLeft; }
    void SetInstantCountersValues();

    /// The wallets changed: the counters run to them, or run faster if they are running already.
    void OnRefreshHeroValues();
    void SetMeatsTextValue(int value);
    void SetDiamondsTextValue(int value);
    /// Writes the clock: "h:mm:ss", "mm:ss", or "00:00" once it has run out.
    void setTimeDisplay(int seconds);

    /// The clock's time base, now: day of month × 86400 + hour × 3600 + minute × 60 + second, local time.
    static long long clockNow();
    /// The clock text for `seconds` left (before the "00:00" of a countdown that has run out).
    static std::string clockText(int seconds);

    // Set in the template -----------------------------------------------------------------------------------
    Ref<Object> Points;       ///< the counters' panel
    Ref<Object> SlotMachine;  ///< the egg button's panel

    // Found when the bar wakes ----------------------------------------------------------------------------
    Ref<TextRenderer> MeatsAmount;     ///< "Points/GuiText/PointsAmount"
    Ref<TextRenderer> DiamondsAmount;  ///< "Points/GuiText/DiamondsAmount"
    Ref<Object> CanvasOfPoints;        ///< "Points/GuiText": pops while the counters run
    Ref<Object> TimeLeft;              ///< the clock's text
    Ref<Object> clockHand;             ///< the little clock's hand beside it, when the bar has one
    Ref<Object> eggPic;
    Ref<Object> circlePic;    ///< the badge's disc, "kolko"
    Ref<Object> lotsCounter;  ///< the badge's number, "losCount"
    Ref<Object> screenFader;  ///< tagged "fader"
    Ref<Component> store;     ///< the shop's controller, in the shop scene

    /// What the counters show, shared by every bar and kept from scene to scene. Doubles hold every wallet exactly,
    /// so a counter always lands on its wallet, however large.
    static inline double meats = 0;
    static inline double diamonds = 0;
    double speedCounters = 0;
    double speedCountersDiamonds = 0;
    bool refreshCountersRunning = false;
    float secondsLeft = 0;
    long long lastDrawClock = 0;
    std::string zeroTimerText;
    Ref<GUIController> oldInstance;

    /// One step of a counter towards `target`: `value` moves by at most `step` (never less than one), landing on
    /// the target when it is closer.
    static double stepTowards(double value, double target, double step);

private:
    void onCreate() override;
    void onEnable() override;
    void onStart() override;
    void onDisable() override;

    Routine refreshCounters();
    /// The counters have landed, or the bar goes away while they run: the group goes back to its rest.
    void endCounters();
    Routine slotMachineClock();
    void runClock();
    void setMargins(float margin);
    static void playNoMoney(const Ref<TextRenderer>& counter);
    glm::vec3 restScale_{1.0f};  ///< the counters' group at rest, while it pops
    glm::vec3 restPosition_{0.0f};
};

}  // namespace zarn
