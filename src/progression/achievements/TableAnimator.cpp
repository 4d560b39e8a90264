/*
 * Keeps the shown flag, the animator's "show" and the enabled state of this component and the
 * scrolling one in step, all from setActive.
 */
#include "progression/achievements/TableAnimator.h"

#include "platform/animation/Animator.h"

namespace zarn {

void TableAnimator::describe(Schema<TableAnimator>& s) { s.field("animator", &TableAnimator::animator); }

void TableAnimator::onCreate() {
    if (!animator) animator = object().get<Animator>();
}

void TableAnimator::setActive(bool value) {
    _active = value;
    // Another component may call this from its own onCreate, before this one's has run.
    if (!animator) animator = object().get<Animator>();
    if (animator) animator->setBool("show", value);
    setEnabled(value);
    if (!object().children().empty()) {
        Object& first = *object().children().front();
        if (!first.components().empty()) first.components().front()->setEnabled(value);
    }
}

}  // namespace zarn
