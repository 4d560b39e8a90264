/*
 * Drives the top bar through its animator, apart from the one direct placement in StartPos. The
 * calls belong in the order StartPos, Show, Hide: the first stops the animator, Show sets it
 * running again, and Hide only changes the clip.
 */
#include "vs/fighters/TopBarContainer.h"

#include <stdexcept>

#include "platform/animation/Animator.h"
#include "platform/scene/Schema.h"

namespace zarn {

namespace {
constexpr float waitingHeight = 6.0f;  // world units: above the top of the view
}

void TopBarContainer::describe(Schema<TopBarContainer>& s) {
    s.method("StartPos", &TopBarContainer::StartPos)
        .method("Show", &TopBarContainer::Show)
        .method("Hide", &TopBarContainer::Hide);
}

Animator& TopBarContainer::animator() {
    // Looked up on first use and then kept, so StartPos and Show work even if onStart has not run
    // yet.
    if (Animator* a = anim.tryGet()) return *a;
    Animator* a = object().get<Animator>();
    if (!a) throw std::runtime_error("top bar " + object().path() + " has no Animator");
    anim = a;
    return *a;
}

void TopBarContainer::onStart() { animator().speed = 0.0f; }

void TopBarContainer::StartPos() {
    animator().speed = 0.0f;
    const glm::vec3 at = transform().position();
    transform().setPosition(glm::vec3(at.x, waitingHeight, 0.0f));
}

void TopBarContainer::Show() {
    animator().speed = 1.0f;
    animator().play("TopBarShow");
}

// Leaves the speed alone: at the 0 set by StartPos or onStart the clip would not move, so Show
// must have come before.
void TopBarContainer::Hide() { animator().play("TopBarHide"); }

}  // namespace zarn
