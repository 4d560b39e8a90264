/*
 * Fills the ComponentType registry with the core's components, each type paired with the string
 * that content uses for it, then calls registerCoreUiComponents() for the types that core/ui
 * registers itself. Each string repeats its class name letter for letter. A new core component
 * needs its header included here and one more add line; a class renamed without its string would
 * still be known to content by the old name.
 */
#include "core/Register.h"

#include "core/input/ControlsSwitchDialog.h"
#include "core/input/IndependentTime.h"
#include "core/input/KeyboardContolsCollider.h"
#include "core/input/TutorialControlsLoader.h"
#include "core/scenes/ButtonClick.h"
#include "core/scenes/ErrorDialogScript.h"
#include "core/scenes/GUIManager.h"
#include "core/scenes/LoadSceneController.h"
#include "core/scenes/LoadingIndicator.h"
#include "core/scenes/LogText.h"
#include "core/scenes/SceneFadeInOut.h"
#include "core/scenes/ScreenFaderController.h"
#include "core/scenes/SplashScreenBinariesManager.h"
#include "core/scenes/SplashScreenController.h"
#include "core/sound/Sound.h"
#include "core/sound/Volume3DSoundEffect.h"
#include "core/state/AchievementData.h"
#include "core/state/GameManagerScript.h"
#include "core/ui/BarScript.h"
#include "core/ui/ButtonPressLook.h"
#include "core/ui/CheckBoxScript.h"
#include "core/ui/Register.h"
#include "core/ui/Slider.h"
#include "platform/scene/ComponentType.h"

namespace zarn {

void registerCoreComponents() {
    ComponentType::add<GameManagerScript>("GameManagerScript");
    ComponentType::add<AchievementData>("AchievementData");
    ComponentType::add<Sound>("Sound");
    ComponentType::add<Volume3DSoundEffect>("Volume3DSoundEffect");
    ComponentType::add<ScreenFaderController>("ScreenFaderController");
    ComponentType::add<SceneFadeInOut>("SceneFadeInOut");
    ComponentType::add<LoadSceneController>("LoadSceneController");
    // Like GUIManagerToCategories, PanelsClickMethods, ErrorButtonTrigger and
    // OnStartConnectionCheck below, this type has no include named after it. Another of the
    // included headers brings it in, so check for such types before removing an include.
    ComponentType::add<LoadAsyncController>("LoadAsyncController");
    ComponentType::add<SplashScreenController>("SplashScreenController");
    ComponentType::add<SplashScreenBinariesManager>("SplashScreenBinariesManager");
    ComponentType::add<LoadingIndicator>("LoadingIndicator");
    ComponentType::add<ButtonClick>("ButtonClick");
    ComponentType::add<GUIManager>("GUIManager");
    ComponentType::add<GUIManagerToCategories>("GUIManagerToCategories");
    ComponentType::add<PanelsClickMethods>("PanelsClickMethods");
    ComponentType::add<ErrorDialogScript>("ErrorDialogScript");
    ComponentType::add<ErrorButtonTrigger>("ErrorButtonTrigger");
    ComponentType::add<OnStartConnectionCheck>("OnStartConnectionCheck");
    ComponentType::add<LogText>("LogText");
    ComponentType::add<IndependentTime>("IndependentTime");
    ComponentType::add<BarScript>("BarScript");
    ComponentType::add<Slider>("Slider");
    ComponentType::add<CheckBoxScript>("CheckBoxScript");
    ComponentType::add<ButtonPressLook>("ButtonPressLook");
    ComponentType::add<ControlsSwitchDialog>("ControlsSwitchDialog");
    // The spelling "Contols" is that of the class and its header; the string can change only
    // together with the content that names it.
    ComponentType::add<KeyboardContolsCollider>("KeyboardContolsCollider");
    ComponentType::add<TutorialControlsLoader>("TutorialControlsLoader");
    registerCoreUiComponents();
}

}  // namespace zarn
