#include "menus/intro/SkipScript.h"

#include "core/CoreServices.h"
#include "menus/intro/IntroController.h"
#include "platform/input/Input.h"
#include "platform/scene/Schema.h"
#include "platform/scene/World.h"
#include "platform/system/SystemServices.h"

namespace zarn {

void SkipScript::describe(Schema<SkipScript>& s) { s.field("clicked", &SkipScript::clicked); }

void SkipScript::onStart() { screenFader = World::current().findOfType<ScreenFaderController>(); }

void SkipScript::onPointerDown() { skip(); }

void SkipScript::onFrame() {
    // Escape, the device's Back, skips as the button does.
    if (Input::exists() && Input::current().keyUp(KeyCode::Escape)) skip();
}

void SkipScript::skip() {
    if (clicked) return;
    // A press in the scene's first frame comes before onStart: without the fader it would mark the skip taken
    // and leave nothing, and every later press would be ignored.
    if (!screenFader) screenFader = World::current().findOfType<ScreenFaderController>();
    clicked = true;
    CoreServices::current().system.app.setScreenSleep(ScreenSleep::SystemSetting);
    if (auto* fader = screenFader.tryGet()) fader->goToNextScene(IntroController::nextScene());
}

}  // namespace zarn
