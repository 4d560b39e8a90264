/*
 * Adds TipGenerator to the component types under the name "TipGenerator".
 */
#include "menus/tips/Register.h"

#include "menus/tips/TipGenerator.h"
#include "platform/scene/ComponentType.h"

namespace zarn {

void registerMenusTipsComponents() { ComponentType::add<TipGenerator>("TipGenerator"); }

}  // namespace zarn
