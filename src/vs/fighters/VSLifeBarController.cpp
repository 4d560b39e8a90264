#include "vs/fighters/VSLifeBarController.h"

#include <stdexcept>

#include "platform/scene/Schema.h"
#include "vs/combat/VSModel.h"
#include "vs/fighters/VSBarScript.h"

namespace zarn {

void VSLifeBarController::describe(Schema<VSLifeBarController>& s) {
    s.field("isHero", &VSLifeBarController::isHero).method("setCurrentValue", &VSLifeBarController::setCurrentValue);
}

void VSLifeBarController::onStart() {
    bar = object().get<VSBarScript>();
    if (!bar) throw std::runtime_error("life bar " + object().path() + " needs a VSBarScript on its object");
    // Empty, with the fighter's life as the full bar; the controller fills it when the fight starts.
    bar->ResetBar(isHero ? VSModel::LIFE_HERO : VSModel::LIFE_ENEMY, 0.0f);
}

void VSLifeBarController::setCurrentValue(float value) {
    if (VSBarScript* b = bar.tryGet()) b->CurrentValue = value;
}

}  // namespace zarn
