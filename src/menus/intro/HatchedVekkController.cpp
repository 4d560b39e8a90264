/*
 * Switches on the renderer and animator of each direct child when unhide is called; deeper
 * descendants are not visited.
 */
#include "menus/intro/HatchedVekkController.h"

#include "menus/intro/StoryParts.h"
#include "platform/scene/Schema.h"

namespace zarn {

void HatchedVekkController::describe(Schema<HatchedVekkController>& s) {
    s.method("unhide", &HatchedVekkController::unhide);
}

void HatchedVekkController::unhide() {
    for (const auto& child : object().children()) showStoryPart(*child);
}

}  // namespace zarn
