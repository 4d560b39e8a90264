#pragma once

namespace zarn {

class Object;

/// Switches on the sprite renderer and the animator of a part of a story picture, those it has.
void showStoryPart(Object& part);

}  // namespace zarn
