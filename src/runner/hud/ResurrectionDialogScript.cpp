/*
 * Arranges the resurrection dialog from two facts read at each enabling: the hero's extra lives
 * and whether a rewarded video is loaded. onEnable lays the parts out first and only then plays
 * the opening animation, so the clip starts from a fresh layout. The clock's running out arrives
 * at EndTime, which goes through the GUIController's ButtonClick, so time-out and button press
 * share one path.
 */
#include "runner/hud/ResurrectionDialogScript.h"

#include <string>

#include "core/scenes/GUIController.h"
#include "core/state/GameManagerScript.h"
#include "platform/animation/Animation.h"
#include "platform/render/TextRenderer.h"
#include "progression/adverts/AdsManager.h"

namespace zarn {

void ResurrectionDialogScript::describe(Schema<ResurrectionDialogScript>& s) {
    s.method("EndTime", &ResurrectionDialogScript::EndTime);
}

void ResurrectionDialogScript::onStart() {
    if (!controller.tryGet()) controller = Ref<GUIController>(object().getInParent<GUIController>());
}

void ResurrectionDialogScript::onEnable() {
    layOut();
    if (auto* animation = object().get<Animation>()) animation->play();
}

void ResurrectionDialogScript::EndTime() {
    // The parent is searched for again here, since EndTime can be called while the reference is
    // still empty.
    if (!controller.tryGet()) controller = Ref<GUIController>(object().getInParent<GUIController>());
    if (GUIController* receiver = controller.tryGet()) receiver->ButtonClick("BtnResDialogContinue");
}

void ResurrectionDialogScript::show(const char* path, bool shown) {
    if (Object* part = object().child(path)) part->setActive(shown);
}

void ResurrectionDialogScript::place(const char* path, float x, float y) {
    if (Object* part = object().child(path)) part->transform().setLocalPosition(glm::vec3(x, y, 0.0f));
}

void ResurrectionDialogScript::layOut() {
    GameManagerScript* manager = GameManagerScript::Instance();
    // Without a manager the count is 0 and the dialog takes its egg form.
    const int extraLives = manager ? manager->heroGameState.extraLifeCount : 0;
    isExtraLifeLeft = extraLives > 0;

    show("heart", isExtraLifeLeft);
    if (Object* count = object().child("heart/CountText"))
        if (auto* text = count->get<TextRenderer>()) text->text = "EXTRA LIFE\n" + std::to_string(extraLives) + " LEFT";
    show("egg", !isExtraLifeLeft);
    show("BtnResDialogExtraLife", isExtraLifeLeft);
    show("clock", false);
    if (isExtraLifeLeft)
        place("clock", 1.85f, 1.58f);
    else
        place("clock", 0.0f, 1.85f);
    show("BtnResDialogGetFree/container/extraLife_icon", isExtraLifeLeft);
    show("BtnResDialogGetFree/container/resurrect_icon", !isExtraLifeLeft);

    // The cast gives null both for no instance and for another kind of IAdsManager; either way the
    // free button stays hidden.
    AdsManager* ads = dynamic_cast<AdsManager*>(IAdsManager::Instance());
    if (ads && ads->IsRewardAdLoaded()) {
        show("BtnResDialogGetFree", true);
        place("BtnResDialogGetFree", 0.0f, 0.0f);
        // Below the free button the extra-life button goes down to y -2; without it, it sits at
        // -1.4.
        place("BtnResDialogExtraLife", 0.0f, -2.0f);
    } else {
        show("BtnResDialogGetFree", false);
        place("BtnResDialogExtraLife", 0.0f, -1.4f);
    }
}

}  // namespace zarn
