/*
 * Registers the hero's component types under fixed names, so that they can be reached by name.
 */
#include "runner/hero/Register.h"

#include "platform/scene/ComponentType.h"
#include "runner/hero/ButtonRunnerTouchEffect.h"
#include "runner/hero/CharacterBehaviourScript.h"
#include "runner/hero/HeroAnimatorReceiver.h"
#include "runner/hero/Platformer2DUserControl.h"
#include "runner/hero/PlatformerCharacter2D.h"
#include "runner/hero/PlatformerMultipleCharacter2D.h"

namespace zarn {

void registerRunnerHeroComponents() {
    // Each string is a key of its own, not derived from the class: renaming a class leaves it
    // unchanged, while changing the string breaks lookups that use the old name.
    ComponentType::add<PlatformerCharacter2D>("PlatformerCharacter2D");
    ComponentType::add<PlatformerMultipleCharacter2D>("PlatformerMultipleCharacter2D");
    ComponentType::add<HeroAnimatorReceiver>("HeroAnimatorReceiver");
    ComponentType::add<Platformer2DUserControl>("Platformer2DUserControl");
    ComponentType::add<ButtonRunnerTouchEffect>("ButtonRunnerTouchEffect");
    ComponentType::add<CharacterBehaviourScript>("CharacterBehaviourScript");
}

}  // namespace zarn
