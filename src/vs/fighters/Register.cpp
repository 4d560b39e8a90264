/*
 * Ties the component classes of the battle's fighters to the names that content refers to them by,
 * in one flat list run by a single call.
 */
#include "vs/fighters/Register.h"

#include "platform/scene/ComponentType.h"
#include "vs/fighters/BloodController.h"
#include "vs/fighters/EndImgController.h"
#include "vs/fighters/RandomPopup.h"
#include "vs/fighters/TopBarContainer.h"
#include "vs/fighters/VSBarScript.h"
#include "vs/fighters/VSCharacterController.h"
#include "vs/fighters/VSCharacterGroupController.h"
#include "vs/fighters/VSLifeBarController.h"
#include "vs/fighters/VSPowerController.h"
#include "vs/fighters/VSSignController.h"
#include "vs/fighters/VSSpawnerManager.h"
#include "vs/fighters/WinTextController.h"

namespace zarn {

void registerVsFightersComponents() {
    // The string is what a template writes, as in VSCharacterController with isHero="false", so
    // changing it breaks the content that uses it. IVSCharacter, the base of the fighters, is
    // abstract and has no entry.
    ComponentType::add<VSCharacterController>("VSCharacterController");
    ComponentType::add<VSCharacterGroupController>("VSCharacterGroupController");
    ComponentType::add<VSBarScript>("VSBarScript");
    ComponentType::add<VSLifeBarController>("VSLifeBarController");
    ComponentType::add<TopBarContainer>("TopBarContainer");
    ComponentType::add<VSSignController>("VSSignController");
    // This class lives in the nested namespace VSScene, but its content name leaves the namespace
    // out.
    ComponentType::add<VSScene::EndImgController>("EndImgController");
    ComponentType::add<RandomPopup>("RandomPopup");
    ComponentType::add<BloodController>("BloodController");
    ComponentType::add<WinTextController>("WinTextController");
    ComponentType::add<VSPowerController>("VSPowerController");
    ComponentType::add<VSSpawnerManager>("VSSpawnerManager");
}

}  // namespace zarn
