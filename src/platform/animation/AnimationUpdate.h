#pragma once

#include "platform/scene/Codec.h"

namespace zarn {

/// Which clock a player follows: game time (stops at time scale 0) or real time (runs on in paused menus).
enum class AnimationUpdate { Normal, Unscaled };

template <>
inline const EnumNames<AnimationUpdate> enumNames<AnimationUpdate>{{"Normal", AnimationUpdate::Normal},
                                                                   {"Unscaled", AnimationUpdate::Unscaled}};

}  // namespace zarn
