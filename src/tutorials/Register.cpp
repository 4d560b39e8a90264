/*
 * Ties the tutorials' component classes to the names by which content refers to them, one call for
 * each pair of type and string.
 */
#include "tutorials/Register.h"

#include "platform/scene/ComponentType.h"
#include "tutorials/browser/ButtonClickTutorialScene.h"
#include "tutorials/browser/TutorialVSManagerScript.h"
#include "tutorials/browser/TutorialsSceneManager.h"
#include "tutorials/buttons/TutorialButtonClick.h"
#include "tutorials/buttons/TutorialButtonTouch.h"
#include "tutorials/buttons/TutorialImmortalityButton.h"
#include "tutorials/player/TutorialManagerScript.h"
#include "tutorials/stage/TutorialCharacterPlatformController.h"
#include "tutorials/stage/TutorialEnemyRunnerController.h"

namespace zarn {

void registerTutorialsComponents() {
    // The string is what content looks up, so renaming a class must leave its string alone, or
    // content that uses the old name no longer finds it. A new tutorial component needs its own
    // line here before content can name it.
    ComponentType::add<TutorialManagerScript>("TutorialManagerScript");
    ComponentType::add<TutorialCharacterPlatformController>("TutorialCharacterPlatformController");
    ComponentType::add<TutorialEnemyRunnerController>("TutorialEnemyRunnerController");
    ComponentType::add<TutorialButtonClick>("TutorialButtonClick");
    ComponentType::add<TutorialImmortalityButton>("TutorialImmortalityButton");
    ComponentType::add<TutorialButtonTouch>("TutorialButtonTouch");
    ComponentType::add<TutorialVSManagerScript>("TutorialVSManagerScript");
    ComponentType::add<TutorialsSceneManager>("TutorialsSceneManager");
    ComponentType::add<ButtonClickTutorialScene>("ButtonClickTutorialScene");
}

}  // namespace zarn
