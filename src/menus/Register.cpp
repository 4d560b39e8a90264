#include "menus/Register.h"

#include "menus/cutscene/Register.h"
#include "menus/main/Register.h"
#include "menus/story/Register.h"
#include "menus/tips/Register.h"

namespace zarn {

void registerMenusComponents() {
    registerMenusMainComponents();
    registerMenusStoryComponents();
    registerMenusCutsceneComponents();
    registerMenusTipsComponents();
}

}  // namespace zarn
