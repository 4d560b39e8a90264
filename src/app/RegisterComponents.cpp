/*
 * Makes components known by calling each floor's own register function in turn, the platform's
 * four first and the cave last. GameHost runs it in its constructor, before it looks for content
 * or builds the world.
 */
#include "app/RegisterComponents.h"

#include "cave/Register.h"
#include "core/Register.h"
#include "menus/Register.h"
#include "platform/animation/Register.h"
#include "platform/audio/Register.h"
#include "platform/physics/Register.h"
#include "platform/render/Register.h"
#include "progression/Register.h"
#include "runner/Register.h"
#include "tutorials/Register.h"
#include "vs/Register.h"

namespace zarn {

void registerAllComponents() {
    registerPhysicsComponents();
    registerRenderComponents();
    registerAnimationComponents();
    registerAudioComponents();
    registerCoreComponents();
    registerProgressionComponents();
    registerRunnerComponents();
    registerTutorialsComponents();
    registerMenusComponents();
    registerVsComponents();
    registerCaveComponents();
}

}  // namespace zarn
