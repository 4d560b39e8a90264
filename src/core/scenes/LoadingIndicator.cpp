/*
 * Shows or hides one indicator's direct children, or, through the static switch, the whole object
 * of the indicator created last.
 */
#include "core/scenes/LoadingIndicator.h"

namespace zarn {

void LoadingIndicator::setIndicatorEnabled(bool value) {
    _enabled = value;
    for (auto& child : object().children()) child->setActive(value);
}

void LoadingIndicator::setActive(bool value) {
    _active = value;
    if (LoadingIndicator* indicator = live_.tryGet()) indicator->object().setActive(value);
}

}  // namespace zarn
