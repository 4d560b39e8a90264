#pragma once

#include "platform/render/Rect.h"
#include "platform/render/SortingLayers.h"
#include "platform/scene/Component.h"
#include "platform/scene/Event.h"
#include "platform/scene/Schema.h"

namespace zarn {

class Canvas;

/// A component that puts a picture on the screen: a sprite, a text, particles. The Renderer draws the enabled ones
/// on active objects by sorting layer, then order in the layer (higher in front), then tree order; below a
/// SortingGroup, that order holds among the group's drawables, which sort as one among the rest.
class Drawable : public Component {
public:
    SortingLayer sortingLayer;
    int order = 0;  ///< Within the layer; higher is drawn later, in front.

    /// Where the picture lies in the world, in world units (empty when it shows nothing).
    virtual Rect bounds() const = 0;
    /// Whether it was inside the main camera's view in the last frame drawn.
    bool isVisible() const { return visible_; }
    /// Raised after a frame in which it came into view (true) or left it (false), also by being switched off.
    Event<bool> visibilityChanged;

protected:
    /// The fields every drawable shares; a subclass's describe calls this first.
    template <class T>
    static void describeDrawable(Schema<T>& s) {
        s.field("sortingLayer", &Drawable::sortingLayer).field("order", &Drawable::order);
    }

private:
    friend class Renderer;
    /// Adds the picture to the canvas.
    virtual void draw(Canvas& canvas) = 0;

    bool visible_ = false;
    long long seenInPass_ = -1;  ///< The Renderer's pass in which it was last in view.
};

}  // namespace zarn
