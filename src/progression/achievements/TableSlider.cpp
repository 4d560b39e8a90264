/*
 * Turns pointer input into scrolling, bouncing and claiming, once a frame. onFrame first lets
 * glide measure or apply the speed, then drag moves the table under a held pointer, and taps looks
 * for short presses whether or not anything was dragged. Drags are measured in the world positions
 * of Finger, while taps compare screen pixels. The ends of the table are judged by its first and
 * last row against world y 0, so nothing scrolls until both rows are known.
 */
#include "progression/achievements/TableSlider.h"

#include <glm/geometric.hpp>

#include "core/input/Finger.h"
#include "platform/animation/Animator.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "progression/achievements/AchievementsTableGenerator.h"
#include "progression/achievements/GetPrize.h"
#include "progression/achievements/TableAnimator.h"

namespace zarn {

namespace {

constexpr float dragHalfWidth = 4.0f;  ///< world units each side of the middle where a drag moves the table
constexpr float glideDecay = 0.975f;   ///< what is left of a flick's speed after a frame
constexpr float tapSlop = 1.0f;        ///< screen pixels a tap may slide

}  // namespace

void TableSlider::describe(Schema<TableSlider>& s) {
    s.field("achievements", &TableSlider::achievements)
        .field("achievementsAnimator", &TableSlider::achievementsAnimator);
}

void TableSlider::onCreate() {
    bouncer = object().get<Animator>();
    if (achievementsAnimator) achievementsAnimator->setActive(true);
    SpeedY = 0;
    lastY = 0;
}

void TableSlider::onFrame() {
    AchievementsTableGenerator* table = achievements.tryGet();
    if (!table || !table->isActiveAndEnabled() || !table->firstRow || !table->lastRow || !Camera::main()) return;
    // The mouse's state moves on with each read: read it once a frame.
    const Finger::State finger = Finger::state();
    const bool pointerDown = (Input::exists() && Input::current().touchCount() > 0) || finger != Finger::State::ENDED;
    // Runs before drag, so while the pointer is held the speed is the distance the previous
    // frame's drag moved the table.
    glide(table->object(), pointerDown);
    if (pointerDown) {
        const float x = Finger::realPosition().x;
        if (x > -dragHalfWidth && x < dragHalfWidth) {
            if (finger == Finger::State::BEGAN)
                slideStartPosition = Finger::realPosition();
            else if (finger == Finger::State::MOVED || finger == Finger::State::STATIONARY)
                drag(table->object());
        }
    }
    // Called outside the block above because a release can come in a frame where the pointer no
    // longer counts as down.
    taps();
}

void TableSlider::glide(Object& table, bool pointerDown) {
    Transform& t = table.transform();
    if (pointerDown) {
        SpeedY = t.position().y - lastY;
        lastY = t.position().y;
        return;
    }
    const AchievementsTableGenerator& generator = *achievements;
    // The glide stops when the last row has risen above the middle or the first has sunk below it.
    if (generator.lastRow->transform().position().y > 0 || generator.firstRow->transform().position().y < 0) SpeedY = 0;
    const glm::vec3 at = t.position();
    t.setPosition({at.x, at.y + SpeedY, 0.0f});
    // The decay is per frame, not per second: a speed of 0.1 becomes 0.0975 on the next frame and
    // about half after 27 frames.
    SpeedY *= glideDecay;
}

void TableSlider::drag(Object& table) {
    slideEndedPosition = Finger::realPosition();
    const float moved = slideEndedPosition.y - slideStartPosition.y;
    const AchievementsTableGenerator& generator = *achievements;
    // Only a drag further outward is refused. With the last row at y 0.4, a move of +0.2 bounces,
    // while -0.2 still scrolls the table back. A bounce leaves the start position alone, so
    // scrolling resumes once the finger has come back to it.
    if (generator.lastRow->transform().position().y > 0 && moved > 0) {
        bounce(BOUNCER::UP);
    } else if (generator.firstRow->transform().position().y < 0 && moved < 0) {
        bounce(BOUNCER::DOWN);
    } else {
        Transform& t = table.transform();
        const glm::vec3 at = t.position();
        t.setPosition({at.x, at.y + moved, at.z});
        // The start follows the finger, so each frame adds just the new movement: from 1.0 to 1.3
        // and then 1.5 moves the table by 0.3 and then 0.2.
        slideStartPosition = slideEndedPosition;
    }
}

void TableSlider::taps() {
    if (!Input::exists()) return;
    const Input& input = Input::current();
    const auto pressed = [&](int id, glm::vec2 at) { startPos[id] = at; };
    const auto released = [&](int id, glm::vec2 at) {
        auto began = startPos.find(id);
        // A release whose press was not recorded, or was cancelled, is no tap.
        if (began == startPos.end()) return;
        // Going from (100, 200) to (100.5, 200) is a tap; reaching (101, 200) is exactly one pixel
        // and is not.
        const bool tap = glm::distance(began->second, at) < tapSlop;
        startPos.erase(began);
        if (tap) tapAt(glm::vec2(Finger::position()));
    };
    for (int i = 0; i < input.touchCount(); ++i) {
        const Touch& touch = input.touch(i);
        if (touch.phase == TouchPhase::Began) pressed(touch.fingerId, touch.position);
        if (touch.phase == TouchPhase::Ended) released(touch.fingerId, touch.position);
        if (touch.phase == TouchPhase::Cancelled) startPos.erase(touch.fingerId);
    }
    // Played with the mouse, its left button taps as a finger would.
    if (!input.touchSupported()) {
        if (input.mouseDown()) pressed(mouseId, input.mousePosition());
        if (input.mouseUp()) released(mouseId, input.mousePosition());
    }
}

void TableSlider::tapAt(glm::vec2 screenPoint) {
    const glm::vec2 world = Camera::main()->screenToWorld(screenPoint);
    Collider* under = Physics::exists() ? Physics::current().overlapPoint(world) : nullptr;
    if (!under) return;
    // The button is sought on the collider's own object, so the two must sit together for a tap to
    // claim.
    if (auto* prize = under->object().get<GetPrize>()) prize->GetPrizeClick();
}

void TableSlider::bounce(BOUNCER direction) { start("bounce", bounceRoutine(direction)); }

Routine TableSlider::bounceRoutine(BOUNCER direction) {
    if (!bouncer) co_return;
    const char* parameter = direction == BOUNCER::UP ? "up" : "down";
    bouncer->setBool(parameter, true);
    co_await seconds(0.2f);
    // The animator may have gone during the wait, so it is checked again.
    if (bouncer) bouncer->setBool(parameter, false);
}

}  // namespace zarn
