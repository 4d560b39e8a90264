#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Schema.h"

namespace zarn {

class BarScript;
class HeroGameState;
class Slider;
class TextRenderer;

/// The run's heads-up display, on its root under the run controller's object: the rage bar ("RageBar", in
/// standard levels) or the run bar ("SliderRunner" with its start marker "SliderStart", in chase, escape and the
/// other modes but endless), the meat eaten in this run (the first text below the root), the hearts (children of
/// "LifePoints", in display order) and, in endless mode, the distance ("Canvas/DistanceObject" with its text
/// "DistanceValue"). The bars and the hearts are found by name at any depth, so each may sit under an object that
/// keeps it at its edge of the view. The run controller lays it out at each run start and resurrection (RestartUI); a
/// loop then refreshes it every 0.05 s of game time, so it stands still while the game is paused. Both stop when the
/// display's object is switched off.
///
/// The bars shake when nearly full through the shaker on each bar's object, reached by the message "ShakeActive";
/// a bar without a shaker does not shake.
class UIScript final : public Component {
public:
    static constexpr float refreshInterval = 0.05f;  ///< seconds of game time between refreshes

    static void describe(Schema<UIScript>& s);

    /// Lays the display out anew for the level's mode and makes sure the one refresh loop runs.
    void RestartUI();
    /// Brings the display up to the hero state now.
    void RefreshView();
    /// Switches the near-full shaking of the bar in view on or off.
    void ActiveUI(bool value);
    /// Hides every heart at once, without the break.
    void ResetLifePoint();
    void ShowMeatsValue();
    void ShowLifePoints();

    /// The distance text for `distance` world units: in steps of 2, halves of the half going to the even side.
    static int shownDistance(float distance);

    HeroGameState* hero = nullptr;
    Ref<BarScript> barScript;
    Ref<Slider> sliderScript;
    Ref<Object> barShake;     ///< the rage bar's object, which carries its shaker
    Ref<Object> sliderShake;  ///< the run bar's object, which carries its shaker
    Ref<TextRenderer> scoreText;
    Ref<Object> distanceObject;
    Ref<TextRenderer> distanceValue;
    Ref<Object> LifePoints;
    int lastMeatValue = -1;    ///< the meat count shown; -1 shows the next one whatever it is
    int lastPointsValue = -1;  ///< the life points shown; -1 likewise

private:
    void onStart() override;
    void findParts();
    Routine restartRoutine();
    Routine refreshLoop();
    static void shake(const Ref<Object>& bar, bool on);
    /// The level spawner's `day` flag; false when the scene has no spawner.
    static bool dayLevel();

    bool found_ = false;
};

}  // namespace zarn
