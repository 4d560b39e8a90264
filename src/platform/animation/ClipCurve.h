#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/Ease.h"

namespace zarn {

/// What a curve moves. Content names them in `property`:
///   x, y, z                 local position, world units
///   rotation, rotation.y    local rotation in degrees, about z (turning) and about y (a half turn mirrors)
///   scale.x, scale.y        local scale ("scale" moves both with one curve)
///   color.r|g|b|a           the colour of the object's SpriteRenderer, 0 to 1
///   sprite                  the SpriteRenderer's sprite, by name ("Creatures/Zarn/zarn.eyeShut"); stepped
///   active                  whether the object is active (true/false); stepped
///   Type.field              a number field of a component of the object ("SpriteRenderer.fill")
enum class ClipProperty {
    X,
    Y,
    Z,
    Rotation,
    RotationY,
    ScaleX,
    ScaleY,
    ColorR,
    ColorG,
    ColorB,
    ColorA,
    Sprite,
    Active,
    Field
};

/// The property a content word names ("rotation", "color.a"), or none; "Type.field" gives Field.
std::optional<ClipProperty> clipPropertyNamed(std::string_view word);
/// Whether a property jumps from key to key instead of blending (sprites, activity).
bool isStepped(ClipProperty property);

/// One key of a curve: at `time` seconds the curve has `value`; `ease` shapes the way to the next key.
struct ClipKey {
    float time = 0.0f;
    float value = 0.0f;
    Ease ease = Ease::Linear;
    /// For a cubic segment: slopes leaving this key and arriving at the next, value units per second.
    float outSlope = 0.0f;
    float inSlope = 0.0f;
    bool autoSlopes = true;  ///< Cubic without given slopes: a spline through the neighbouring keys.
};

/// The keys of one property of one object of a rig, in time order.
class ClipCurve {
public:
    std::string path;  ///< Child path from the animated object ("body/thigh"); empty for the object itself.
    ClipProperty property = ClipProperty::X;
    std::string component;  ///< For Field: the component type and its field.
    std::string field;
    std::vector<ClipKey> keys;
    /// For sprite curves: the sprite names; a key's value is an index into them.
    std::vector<std::string> words;

    bool stepped() const { return isStepped(property); }
    /// The value at `time` seconds: the first key's before it, the last key's after it.
    float sample(float time) const;
    /// Works out the slopes of cubic keys that were given none; call once the keys are complete.
    void settleSlopes();
};

}  // namespace zarn
