#pragma once

#include <array>

#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"
#include "platform/scene/Schema.h"
#include "vs/combat/VSDifficultLevel.h"

namespace zarn {

class Animation;
class SpriteRenderer;

/// The slider game's bar, on the object "SliderTiming": an arrow (the child "SliderArrow", moved by the clip of its
/// Animation) sweeps along the bar, and the child "WinRange" marks the range that counts, centred on the bar. The
/// bar stands centred on world x = 0, so the arrow's world x is compared with the range directly.
///
/// When it wakes it reads the fight's row of `tuning` (VSDifficultLevel::GamesTableRow) and narrows the range's
/// picture to the kept part of it for the whole battle.
class SliderTiming final : public Component {
public:
    /// One row of the slider's tuning, by difficulty bucket.
    struct Tuning {
        float arrowSpeed;  ///< playback rate of the arrow's clip
        float rangeKept;   ///< part of the full range that counts, 0 to 1
        float timeLimit;   ///< seconds before the round is a miss
    };
    static constexpr std::array<Tuning, VSDifficultLevel::bucketCount> tuning{{
        {0.7f, 0.8f, 5.0f},  // veryEasy
        {0.8f, 0.7f, 5.0f},  // easy
        {1.0f, 0.6f, 4.0f},  // normal
        {1.2f, 0.5f, 3.0f},  // hard
        {1.4f, 0.4f, 2.0f},  // veryHard
        {1.8f, 0.3f, 1.5f},  // impossible
    }};
    /// The row of the current fight.
    static const Tuning& currentTuning();

    static void describe(Schema<SliderTiming>& s);

    /// Keeps `value` (0..1) of the range: the range's picture is cut to that part of its width around its centre.
    void SetWinRangeValue(float value);
    /// Finds its pieces when it has not yet, puts the arrow at the left end of the full range and starts it.
    void Init();
    /// Plays the arrow's clip at `sliderSpeed`.
    void StartSlider();
    /// Stop the arrow where it is.
    void StopSlider();
    void PauseSlider();
    /// Whether the arrow stands inside the kept range, edges included.
    bool CheckIsWin() const;
    /// (b − |x|) / b with b the kept half-width and x the arrow's world x: 1 at the centre, 0 at the range's edges,
    /// below 0 outside.
    float GetAttackEffectiveness() const;
    /// Puts the arrow at the left end of the full range.
    void ResetSliderPos();

    /// The arrow's world x.
    float arrowX() const;
    /// The kept half-width b in world units.
    float keptHalfWidth() const { return winRangeBase * winRangeValue; }
    Animation* arrowAnimation() const;

    Ref<Object> sliderArrow;
    Ref<Object> winRange;
    float winRangeBase = 0.0f;   ///< half the full range's width in world units
    float winRangeValue = 1.0f;  ///< part of the range that counts
    float sliderSpeed = 1.0f;    ///< playback rate of the arrow's clip
    Ref<SpriteRenderer> barRenderer;
    SpriteRef barSprite;  ///< the range's whole picture; every cut is taken from it
    float pixelsToUnits = 100.0f;

private:
    void onCreate() override;
    /// Looks up the arrow, the range and its measures. False when a piece is missing.
    bool findPieces();
};

}  // namespace zarn
