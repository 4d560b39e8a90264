#pragma once

#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"
#include "platform/scene/Routine.h"
#include "platform/scene/Schema.h"

namespace zarn {

class SpriteRenderer;

/// A sprite revealed from its left edge to a part of its width: the SpriteRenderer on the same object shows its
/// picture cut to `value / MaxValue` of its width, hung on its left edge. Changes of the target follow smoothly
/// (in about 0.05 s); told to, it reveals itself whole and, after a delay, fades to clear in about 6 s, after
/// which it stays clear. Everything runs on game time, so it stands still while the game is paused.
class SpriteMaskAnimation final : public Component {
public:
    enum class AnimationType { LeftToRight = 0 };
    enum class ObjectState { SHOW = 0, HIDE = 1, NONE = 2 };

    static void describe(Schema<SpriteMaskAnimation>& s);

    /// Shows `value` at once.
    void SetValue(float value);
    /// The value to follow smoothly.
    void setCurrentValue(float value) { CurrentValue = value; }
    /// Sets the value of a whole picture, moves the object left by the picture's right edge (so that the cut,
    /// hung on its left edge, starts where the whole picture started) and shows `value` at once.
    void ResetBar(float newMaxValue, float value);
    /// Reveals the whole picture and fades it after `hideAfterTime` seconds. The type and speed change nothing.
    void ShowSprite(AnimationType animType, float animSpeed, float hideAfterTime);
    /// Fades after `wait` seconds.
    void HideSprite(float wait);

    AnimationType currentState = AnimationType::LeftToRight;
    ObjectState objectState = ObjectState::SHOW;
    float MaxValue = 100.0f;
    float CurrentValue = 0.0f;  ///< the target
    float oldValue = 0.0f;      ///< the value shown
    float pixelsToUnits = 100.0f;
    float moveSmoothTime = 0.05f;
    float moveVelocity = 0.0f;
    float StartValue = 0.0f;  ///< shown whenever the object is enabled again

private:
    void onStart() override;
    void onEnable() override;
    void onFrame() override;
    void draw(float value);
    Routine hideAfter(float wait);

    Ref<SpriteRenderer> renderer;
    SpriteRef sprite;  ///< the whole picture
    bool started = false;
};

template <>
inline const EnumNames<SpriteMaskAnimation::AnimationType> enumNames<SpriteMaskAnimation::AnimationType>{
    {"LeftToRight", SpriteMaskAnimation::AnimationType::LeftToRight}};
template <>
inline const EnumNames<SpriteMaskAnimation::ObjectState> enumNames<SpriteMaskAnimation::ObjectState>{
    {"SHOW", SpriteMaskAnimation::ObjectState::SHOW},
    {"HIDE", SpriteMaskAnimation::ObjectState::HIDE},
    {"NONE", SpriteMaskAnimation::ObjectState::NONE}};

}  // namespace zarn
