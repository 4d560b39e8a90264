/*
 * Registers nothing: the function body is empty, so calling it changes nothing.
 */
#include "menus/story/Register.h"

namespace zarn {

void registerMenusStoryComponents() {}

}  // namespace zarn
