/*
 * Multiplies the object's own scale by a factor taken from the main camera: size 5.12 and aspect
 * 1.5 give 7.68 / 10.24 = 0.75.
 */
#include "core/ui/ScreenRelativeScale.h"

#include <algorithm>

#include "platform/render/Camera.h"

namespace zarn {

void ScreenRelativeScale::onStart() {
    newScale_ = transform().localScale();
    const Camera* camera = Camera::main();
    if (!camera) return;
    const float factor = std::min(camera->aspect(), widestAspect) * camera->size / fullScaleHalfWidth;
    newScale_ = transform().localScale() * factor;
    if (newScale_ != transform().localScale()) transform().setLocalScale(newScale_);
}

}  // namespace zarn
