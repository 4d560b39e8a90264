/*
 * Enters the currency bar and the daily-reward panel in ComponentType's registry; run it before
 * either name is looked up.
 */
#include "progression/currency/Register.h"

#include "platform/scene/ComponentType.h"
#include "progression/currency/NewRewards.h"
#include "progression/currency/PointsManager.h"

namespace zarn {

void registerProgressionCurrencyComponents() {
    ComponentType::add<PointsManager>("PointsManager");
    ComponentType::add<NewRewards>("NewRewards");
}

}  // namespace zarn
