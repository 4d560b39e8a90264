/*
 * Passes the events of the roar clip on to each direct child: showing it, freezing its animator,
 * making it tremble or fading it out.
 */
#include "menus/intro/RoarController.h"

#include "menus/intro/StoryParts.h"
#include "platform/animation/Animator.h"
#include "platform/scene/Schema.h"

namespace zarn {

void RoarController::describe(Schema<RoarController>& s) {
    s.method("unhide", &RoarController::unhide)
        .method("shake", &RoarController::shake)
        .method("shake2", &RoarController::shake2)
        .method("hide", &RoarController::hide);
}

void RoarController::unhide() {
    for (const auto& child : object().children()) showStoryPart(*child);
    // Half a second of the parts' animation plays before shake freezes it.
    invoke("shake", shakeDelay);
}

void RoarController::shake() {
    for (const auto& child : object().children())
        if (auto* animator = child->get<Animator>()) animator->setEnabled(false);
    sendShake();
}

void RoarController::shake2() { sendShake(); }

void RoarController::hide() {
    for (const auto& child : object().children())
        if (auto* animator = child->get<Animator>()) {
            // shake may have left the animator off. The state is chosen first, so that once
            // enabled it runs "FadeOut" and not the pose it was frozen in.
            animator->play("FadeOut");
            animator->setEnabled(true);
        }
}

void RoarController::sendShake() {
    // A copy: a part that is done may go meanwhile.
    std::vector<Ref<Object>> parts;
    for (const auto& child : object().children()) parts.push_back(child->self());
    // Each reference is tested just before use, since an earlier part's message may have removed a
    // later one.
    for (auto& part : parts)
        if (Object* o = part.tryGet()) o->send("Shake", shakeSeconds, shakeAmount, shakeDecrease);
}

}  // namespace zarn
