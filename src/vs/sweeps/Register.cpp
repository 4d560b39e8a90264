/*
 * Ties each component class of the folder to a string name. These strings are what content and
 * by-name lookups match, so renaming a class must leave its string as it is.
 */
#include "vs/sweeps/Register.h"

#include "platform/scene/ComponentType.h"
#include "vs/sweeps/BarSpinGameScript.h"
#include "vs/sweeps/GameSliderTimingController.h"
#include "vs/sweeps/GameSpinController.h"
#include "vs/sweeps/SliderTiming.h"
#include "vs/sweeps/Spinner.h"
#include "vs/sweeps/SpriteMaskAnimation.h"

namespace zarn {

void registerVsSweepsComponents() {
    ComponentType::add<GameSliderTimingController>("GameSliderTimingController");
    ComponentType::add<SliderTiming>("SliderTiming");
    ComponentType::add<GameSpinController>("GameSpinController");
    ComponentType::add<Spinner>("Spinner");
    ComponentType::add<BarSpinGameScript>("BarSpinGameScript");
    ComponentType::add<SpriteMaskAnimation>("SpriteMaskAnimation");
}

}  // namespace zarn
