/*
 * Scrolls two copies of a text by changing the margins of their anchors. Each frame either a
 * pointer takes over through TouchEffect or AutoScroll advances both copies, never both. The
 * copies stay apart by `aboutSize`, which onStart measures and which ResetMargins and the wrap in
 * AutoScroll both rely on. A press sets `reset`, so the next drag step measures from the new point
 * rather than from the last drag.
 */
#include "menus/decor/AboutScript.h"

#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/render/Drawable.h"
#include "platform/scene/World.h"

namespace zarn {

namespace {
ScreenRelativePosition* anchorOf(Object& panel, const char* child) {
    Object* o = panel.child(child);
    return o ? o->get<ScreenRelativePosition>() : nullptr;
}

/// Which side of the edge a→b the point lies on (positive: left of it).
float side(glm::vec2 a, glm::vec2 b, glm::vec2 p) { return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x); }
}  // namespace

void AboutScript::describe(Schema<AboutScript>& s) {
    s.field("outMargin", &AboutScript::outMargin)
        .field("aboutPosition", &AboutScript::aboutPosition)
        .field("aboutPosition2", &AboutScript::aboutPosition2)
        .field("scrollSpeed", &AboutScript::scrollSpeed)
        .method("ResetMargins", &AboutScript::ResetMargins);
}

void AboutScript::onCreate() {
    if (!aboutPosition) aboutPosition = anchorOf(object(), "AboutText");
    // Anchors already set are kept; only empty ones are looked up by child name.
    if (!aboutPosition2) aboutPosition2 = anchorOf(object(), "AboutText2");
}

void AboutScript::onEnable() { ResetMargins(); }

void AboutScript::onStart() {
    aboutPosition->enabledWhilePlaying = true;
    aboutPosition2->enabledWhilePlaying = true;
    const ScreenRelativePosition& first = *aboutPosition;
    const Drawable* text = first.renderer.tryGet();
    if (!text) text = first.object().get<Drawable>();
    const float textHeight = text ? text->bounds().size().y : 0.0f;
    const Camera* camera = Camera::main();
    // A text 20 units high and a camera size of 5 give 20 + 2 * 5 = 30. Without a picture or a
    // camera that part counts as 0.
    aboutSize = textHeight + 2.0f * (camera ? camera->size : 0.0f);
    // Needed even though onEnable resets too: while `aboutSize` is still 0, both copies would get
    // the same margin and lie on top of each other.
    ResetMargins();
}

void AboutScript::ResetMargins() {
    if (ScreenRelativePosition* first = aboutPosition.tryGet()) first->horizontalMargin = outMargin;
    if (ScreenRelativePosition* second = aboutPosition2.tryGet()) second->horizontalMargin = outMargin - aboutSize;
}

void AboutScript::onFrame() {
    bool scrolling = true;
    const Camera* camera = Camera::main();
    if (Input::exists() && camera) {
        const Input& input = Input::current();
        if (!input.touchSupported()) {
            const glm::vec2 point = camera->screenToWorld(input.mousePosition());
            if (input.mouseDown()) {
                reset = true;
                TouchEffect(scrolling, point);
            } else if (input.mouseHeld()) {
                TouchEffect(scrolling, point);
            }
        } else if (input.touchCount() == 1) {
            const Touch& touch = input.touch(0);
            if (touch.phase == TouchPhase::Began) reset = true;
            TouchEffect(scrolling, camera->screenToWorld(touch.position));
        }
    }
    if (scrolling) AutoScroll(World::current().time().delta);
}

void AboutScript::TouchEffect(bool& scrolling, glm::vec2 point) {
    // Set before the panel test, so a press held outside the panel also pauses the scrolling.
    scrolling = false;
    // The first step of a press takes its own point as the start, giving a rise of 0, so the text
    // does not jump to the finger.
    if (reset) {
        lastMouseTouchY = point.y;
        reset = false;
    }
    // Leaving the panel keeps the last height on it; when the same press comes back, the copies
    // move by the whole rise since then.
    if (!onPanel(point)) return;
    const float rise = point.y - lastMouseTouchY;
    aboutPosition->horizontalMargin += rise;
    aboutPosition2->horizontalMargin += rise;
    lastMouseTouchY = point.y;
}

void AboutScript::AutoScroll(float seconds) {
    ScreenRelativePosition& first = *aboutPosition;
    ScreenRelativePosition& second = *aboutPosition2;
    first.horizontalMargin += scrollSpeed * seconds;
    second.horizontalMargin += scrollSpeed * seconds;
    // With outMargin -5 and aboutSize 30 the copies start at -5 and -35. Once the first passes 25
    // it goes back to -35, while the second is by then near -5. At most one copy wraps in a frame.
    if (second.horizontalMargin > outMargin + aboutSize)
        second.horizontalMargin = outMargin - aboutSize;
    else if (first.horizontalMargin > outMargin + aboutSize)
        first.horizontalMargin = outMargin - aboutSize;
}

bool AboutScript::onPanel(glm::vec2 point) const {
    const Collider* collider = object().get<Collider>();
    if (!collider) return false;
    const Collider::Outline shape = collider->outline(transform().localToWorld());
    if (shape.circle) {
        const glm::vec2 d = point - shape.points[0];
        return d.x * d.x + d.y * d.y <= shape.radius * shape.radius;
    }
    // A box's corners go round in one direction; the point is inside when it is on the same side of all four edges.
    bool left = true, right = true;
    // The modulo joins the last corner to the first. For the square (0,0), (1,0), (1,1), (0,1) the
    // point (0.5,0.5) gives 0.5 at each edge and is inside; (2,0.5) gives 0.5, then -1, and is
    // outside. A point on an edge gives 0 and counts as inside.
    for (size_t i = 0; i < shape.points.size(); ++i) {
        const float s = side(shape.points[i], shape.points[(i + 1) % shape.points.size()], point);
        left = left && s >= 0.0f;
        right = right && s <= 0.0f;
    }
    // Either direction will do, because a mirrored transform reverses the order in which the
    // corners go round.
    return left || right;
}

}  // namespace zarn
