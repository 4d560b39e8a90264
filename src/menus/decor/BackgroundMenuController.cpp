/*
 * Sizes the menu backdrop to the screen and brings the hero into it. The scale is settled in
 * onCreate; onStart then makes the hero through LoadZarn and starts ZarnMoveTo, which depends on
 * the `zarn` reference that LoadZarn leaves behind.
 */
#include "menus/decor/BackgroundMenuController.h"

#include <spdlog/spdlog.h>

#include "core/state/GameManagerScript.h"
#include "menus/decor/MainMenuCharacter2DController.h"
#include "platform/content/Assets.h"
#include "platform/render/Camera.h"
#include "platform/scene/World.h"

namespace zarn {

void BackgroundMenuController::describe(Schema<BackgroundMenuController>& s) {
    s.field("heroState", &BackgroundMenuController::heroState).method("LoadZarn", &BackgroundMenuController::LoadZarn);
}

void BackgroundMenuController::onCreate() {
    const Camera* camera = Camera::main();
    // An aspect of 2.0 gets scale 1.1, while 16:9 (about 1.78) keeps the scale it has. The new
    // scale replaces the old one on all three axes.
    if (camera && camera->aspect() > wideAspect) transform().setLocalScale(glm::vec3(wideScale));
}

void BackgroundMenuController::onStart() {
    LoadZarn();
    start("ZarnMoveTo", ZarnMoveTo(heroDestination, heroDelay));
}

void BackgroundMenuController::LoadZarn() {
    Assets& assets = World::current().assets();
    Object* plan = object().child("Plan_1");
    const Object* hero = assets.loadTemplate(heroPath);
    // Without a manager `heroState` keeps its present value. It goes into the object's name and
    // the log, and does not choose the template.
    if (const GameManagerScript* manager = GameManagerScript::Instance()) heroState = manager->MaxUnlockedHeroState();

    if (hero) {
        Object& made = instantiate(*hero, nullptr, heroStart);
        made.setName("HeroState" + std::to_string(heroState));
        zarn = made.get<MainMenuCharacter2DController>();
        // The hero is made at heroStart with no parent and attached afterwards; without a "Plan_1"
        // it simply stays unattached.
        if (plan) made.setParent(plan, true);
        return;
    }
    spdlog::error("Failed to load hero:{}", heroState);
    spdlog::error("Trying to load Default hero:");
    const Object* fallback = assets.loadTemplate(defaultHeroPath);
    if (!fallback) {
        spdlog::error("Failed to load Default Level");
        return;
    }
    Object& made = instantiate(*fallback, plan);
    zarn = made.get<MainMenuCharacter2DController>();
}

Routine BackgroundMenuController::ZarnMoveTo(glm::vec3 destination, float delay) {
    co_await seconds(delay);
    // Without a hero (its template missing, logged when it was asked for) there is nobody to send.
    if (MainMenuCharacter2DController* hero = zarn.tryGet()) hero->Run(destination);
}

}  // namespace zarn
