/*
 * Shows the reward of a won fight and pays it in the same step. show() writes the number into the
 * text and its shadow before it activates the parts, so they appear with the new number. hide()
 * deactivates the same parts and leaves the payment alone.
 */
#include "vs/fighters/WinTextController.h"

#include <string>

#include "platform/render/ParticleSystem.h"
#include "platform/render/TextRenderer.h"
#include "platform/scene/Schema.h"
#include "vs/combat/VSFight.h"

namespace zarn {

void WinTextController::describe(Schema<WinTextController>& s) {
    s.field("pointText", &WinTextController::pointText)
        .field("xText", &WinTextController::xText)
        .field("meetIcon", &WinTextController::meetIcon)
        .field("fireworks", &WinTextController::fireworks)
        .method("show", &WinTextController::show)
        .method("hide", &WinTextController::hide);
}

void WinTextController::show() {
    if (ParticleSystem* f = fireworks.tryGet()) f->play();
    // The fight's record pays the reward once, however often the text is shown.
    shownReward_ = VSFight::PayMeatReward();
    // The text and its shadow need the same number; a missing child is skipped.
    if (Object* texts = pointText.tryGet())
        for (const char* name : {"pointText", "pointTextShadow"})
            if (Object* o = texts->child(name))
                if (auto* text = o->get<TextRenderer>()) text->text = std::to_string(shownReward_);
    setShown(true);
}

void WinTextController::hide() { setShown(false); }

// The fireworks are not among these parts, so hide() does not stop them.
void WinTextController::setShown(bool shown) {
    for (const Ref<Object>* part : {&pointText, &xText, &meetIcon})
        if (Object* o = part->tryGet()) o->setActive(shown);
}

}  // namespace zarn
