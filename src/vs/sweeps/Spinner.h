#pragma once

#include <array>

#include "platform/render/Color.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/scene/Schema.h"
#include "vs/combat/VSDifficultLevel.h"

#include <glm/vec2.hpp>

namespace zarn {

class Animator;
class BarSpinGameScript;
class Camera;
class SpriteRenderer;

/// The spin game's input and rules, on the object "Spinner" (a child of the game's object). Every degree the
/// finger turns clockwise around the spinner fills the bar of "PowerBarSpinGame" (which starts at 50 and drains
/// 0.1 a frame); at 0 it tells the game "GameOver", at 100 "SuperAttack", by name on its parent object. The point
/// of "spinPointContainer" follows the finger while it turns clockwise and turns on by itself while no finger is
/// down; the animator of "bgContainer" speeds up and the light of "bgLight" brightens as the bar fills.
///
/// Angles are degrees counter-clockwise on the screen: 0 straight up, 90 left, 180 down, 270 right. Crossing the
/// vertical line through the centre takes a new reference without gain. The step is skipped while the time scale
/// is 0, and the first position after a pause only takes the reference, so a drag over the pause menu turns nothing.
class Spinner final : public Component {
public:
    /// Rise of the bar per degree, by difficulty bucket.
    static constexpr std::array<float, VSDifficultLevel::bucketCount> risePerDegree{0.05f, 0.04f, 0.03f,
                                                                                    0.02f, 0.01f, 0.005f};
    /// Seconds the round may last (on the game's slow timer), by difficulty bucket.
    static constexpr std::array<float, VSDifficultLevel::bucketCount> timeLimits{6.0f, 5.0f, 4.0f, 3.0f, 2.0f, 1.5f};

    static void describe(Schema<Spinner>& s);

    void Init() { isRun = true; }
    /// Light full, point back to the top, bar back to 50, angles to 0.
    void ResetSpinner();
    /// The strength of a hit at this moment: the bar's value / 100 + 0.5.
    float GetEffectivenes() const;
    void SetLightAlpha(float value);
    /// Turns the point's container halfway from where it is towards `angle` degrees.
    void RotatePoint(float angle);

    /// The finger's angle around a centre, both in screen pixels, and whether it lies right of the centre.
    static float angleAround(glm::vec2 centre, glm::vec2 finger, bool& rightSide);

    bool isRun = false;
    Ref<Object> spinPointContainer;
    Ref<Object> bg;
    Ref<Animator> bgAnim;
    Ref<SpriteRenderer> bgLightRenderer;
    Color colorLight = Color::white();
    float touchAngle = 0.0f;
    float lastAngle = 0.0f;
    bool isRightSide = false;
    bool isLastSideRight = false;
    Ref<Camera> camera;
    Ref<BarSpinGameScript> bar;
    float decreaseFactor = 0.1f;
    float increaseFactor = 0.03f;

private:
    void onCreate() override;
    void onFrame() override;
    /// `touchAngle` and `isRightSide` for the pointer now.
    void readFinger();
    Object* findNamed(const char* name) const;

    bool wasPaused = false;
};

}  // namespace zarn
