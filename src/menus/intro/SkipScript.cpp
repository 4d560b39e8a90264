#include "menus/intro/SkipScript.h"

#include "core/CoreServices.h"
#include "menus/intro/IntroController.h"
#include "platform/scene/Schema.h"
#include "platform/scene/World.h"
#include "platform/system/SystemServices.h"

namespace zarn {

void SkipScript::describe(Schema<SkipScript>& s) { s.field("clicked", &SkipScript::clicked); }

void SkipScript::onStart() { screenFader = World::current().findOfType<ScreenFaderController>(); }

void SkipScript::onPointerDown() {
    if (clicked) return;
    clicked = true;
    CoreServices::current().system.app.setScreenSleep(ScreenSleep::SystemSetting);
    if (auto* fader = screenFader.tryGet()) fader->goToNextScene(IntroController::nextScene());
}

}  // namespace zarn
