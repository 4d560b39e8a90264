/*
 * Registers the component types of the seven menu folders by calling each folder's own function in
 * turn; a new component belongs in its folder's function, not here.
 */
#include "menus/Register.h"

#include "menus/cutscene/Register.h"
#include "menus/decor/Register.h"
#include "menus/intro/Register.h"
#include "menus/main/Register.h"
#include "menus/outro/Register.h"
#include "menus/shop/Register.h"
#include "menus/tips/Register.h"

namespace zarn {

void registerMenusComponents() {
    registerMenusMainComponents();
    registerMenusDecorComponents();
    registerMenusIntroComponents();
    registerMenusOutroComponents();
    registerMenusCutsceneComponents();
    registerMenusTipsComponents();
    registerMenusShopComponents();
}

}  // namespace zarn
