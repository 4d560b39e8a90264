/*
 * Turns one finger's touch into a drag, a fling or a tap on the open list. Each frame onFrame
 * measures the list's two ends and then passes the finger's state to began, held or ended.
 * Movement beyond tapSlop marks the touch as moved, and that decides at the end between a fling
 * and a tap. Fling and bounce are routines that move the list over later frames and rely on the
 * ends onFrame keeps measuring; a new touch stops them. Taps reach the rows through
 * IRowScrollView, so the controller need not know which list is open.
 */
#include "cave/lists/ScrollController.h"

#include <cmath>

#include "cave/lists/IRowScrollView.h"
#include "cave/screen/GUICave.h"
#include "core/input/Finger.h"
#include "core/sound/SoundEffect.h"
#include "core/sound/SoundNames.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/World.h"

namespace zarn {

namespace {

/// The world bounds of a row's touch area, its "Background"; empty without one.
Rect backgroundOf(const Object& row) {
    const Object* background = row.child("Background");
    const auto* drawable = background ? background->get<Drawable>() : nullptr;
    return drawable ? drawable->bounds() : Rect{};
}

Rect boundsOf(const Ref<Object>& part) {
    const Object* o = part.tryGet();
    const auto* drawable = o ? o->get<Drawable>() : nullptr;
    return drawable ? drawable->bounds() : Rect{};
}

// Edges count as inside. An empty rectangle holds no point, so a missing part can never be hit.
bool inside(const Rect& r, glm::vec2 p) {
    return !r.empty() && p.x >= r.min.x && p.x <= r.max.x && p.y >= r.min.y && p.y <= r.max.y;
}

// Finds the row's behaviour by interface, whatever its concrete class; the first match wins.
IRowScrollView* rowView(const Object& row) {
    for (const auto& component : row.components())
        if (auto* view = dynamic_cast<IRowScrollView*>(component.get())) return view;
    return nullptr;
}

}  // namespace

void ScrollController::describe(Schema<ScrollController>& s) {
    s.field("actualListOn", &ScrollController::actualListOn)
        .field("OnBuyMeatSprite", &ScrollController::OnBuyMeatSprite)
        .field("offBuyMeatSprite", &ScrollController::offBuyMeatSprite)
        .field("moveSpeed", &ScrollController::moveSpeed)
        .field("firstRowY", &ScrollController::firstRowY)
        .field("lastRowY", &ScrollController::lastRowY);
}

// From y 2 down to y -1 in 0.5 seconds gives 6. The sign is opposite to the movement, which is why
// fling negates it.
float ScrollController::flingSpeed(float startY, float endY, double startTime, double endTime) {
    const double duration = std::abs(endTime - startTime);
    if (duration <= 0.0) return 0.0f;
    return static_cast<float>((startY - endY) / duration);
}

float ScrollController::bounceStep(float y, float dt) {
    // One step of critically damped smoothing towards 0, from rest.
    const float x = 2.0f / bounceTime * dt;
    // With y 1 and a frame of 0.04 seconds, x is 1 and the result is 2 / 2.715, about 0.74. The
    // divisor is never below the factor above it, so a step cannot overshoot 0.
    return y * (1.0f + x) / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
}

void ScrollController::onCreate() {
    if (Object* gui = world().find("GUICave")) guiCave = gui->getComponent<GUICave>();
}

void ScrollController::onFrame() {
    Object* list = actualListOn.tryGet();
    if (!list || list->children().empty()) return;
    // Measured before the touch is looked at, and on frames without one too, because fling and
    // bounce test these values through beyondEnds.
    firstRowY = backgroundOf(*list->children().front()).max.y;
    lastRowY = backgroundOf(*list->children().back()).min.y;
    const glm::vec2 p = Finger::realPosition();
    const Finger::State state = Finger::state();

    const Collider* own = object().get<Collider>();
    // The touch counts only where the physics query returns this object's own collider; if it
    // returns another one, the finger is treated as off the list.
    const bool onList = own && Physics::exists() && Physics::current().overlapPoint(p) == own;
    if (!onList) {
        // A finger that left the list ends its touch without a fling or a tap.
        if (state == Finger::State::ENDED && wasTouched) {
            start("bounce", bounce());
            wasTouched = false;
        }
        return;
    }
    switch (state) {
        case Finger::State::BEGAN: began(p); break;
        case Finger::State::MOVED:
        case Finger::State::STATIONARY: held(p); break;
        case Finger::State::ENDED:
            // A touch that began off the list never set wasTouched, so lifting it here does
            // nothing.
            if (wasTouched) ended(p);
            break;
        case Finger::State::CANCELED: break;
    }
}

void ScrollController::began(glm::vec2 p) {
    wasTouched = true;
    slideStartPosition = startPos = p;
    startTime = world().time().time;
    // A finger put down on a moving list catches it: the running fling or bounce ends here.
    stopAll();
    moved = false;
    canMove = true;
    Object* list = actualListOn.tryGet();
    // Starts at 1 because child 0 is the header, which has no buttons.
    for (size_t i = 1; i < list->children().size(); ++i) {
        Object& candidate = *list->children()[i];
        const Rect area = backgroundOf(candidate);
        if (area.empty() || p.y < area.min.y || p.y > area.max.y) continue;
        row = candidate.self();
        Object* buy = candidate.child("buyMeat");
        Object* info = candidate.child("showInfo");
        buyMeat = buy ? buy->self() : Ref<Object>();
        infoButton = info ? info->self() : Ref<Object>();
        if (inside(boundsOf(buyMeat), p)) press(buy);
    }
}

void ScrollController::held(glm::vec2 p) {
    slideEndedPosition = p;
    // Once set, moved stays set for the whole touch, so returning to the start point does not make
    // it a tap again. The pressed button pops back at the same moment.
    if (std::abs(p.y - startPos.y) >= tapSlop || std::abs(p.x - startPos.x) >= tapSlop) {
        moved = true;
        release();
    }
    // Dragging past an end even once rules out the fling for this touch; on release the list only
    // eases back.
    if (beyondEnds()) canMove = false;
    if (firstRowY > -dragReach && lastRowY < dragReach) {
        moveListBy(slideEndedPosition.y - slideStartPosition.y);
        // Each frame moves the list by the finger's travel since the last move, so the start point
        // advances with it. startPos stays put for the tap test and the fling speed.
        slideStartPosition = p;
    }
}

void ScrollController::ended(glm::vec2 p) {
    stopAll();
    // Averaged over the whole touch, from startPos and not from the last drag step.
    moveSpeed = flingSpeed(startPos.y, p.y, startTime, world().time().time);
    if (moved) {
        start("fling", fling(canMove));
    } else if (Object* tapped = rowAt(p.y)) {
        IRowScrollView* view = rowView(*tapped);
        Object* buy = tapped->child("buyMeat");
        Object* info = tapped->child("showInfo");
        // Tried before the info button, whose area is widened, so a point in both buys.
        if (buy && inside(boundsOf(buy->self()), p)) {
            playSoundEffect(SoundNames::BtnClickSound);
            release();
            if (view) view->StartBuyingForMeats();
        } else {
            Rect area = boundsOf(info ? info->self() : Ref<Object>());
            area.min -= glm::vec2(infoSlop);
            area.max += glm::vec2(infoSlop);
            // Without an info button the empty area has still been widened, so the pointer has to
            // be tested as well. With one, a 1 by 1 button answers over 2.4 by 2.4 units.
            if (info && inside(area, p)) {
                playSoundEffect(SoundNames::BtnClickSound);
                if (GUICave* gui = guiCave.tryGet()) gui->infoDialogOn = true;
                // The header is child 0, so the first row passes 1.
                if (view) view->ShowInfo(tapped->siblingIndex());
            }
        }
    }
    wasTouched = false;
}

Object* ScrollController::rowAt(float y) const {
    const Object* list = actualListOn.tryGet();
    if (!list) return nullptr;
    for (size_t i = 1; i < list->children().size(); ++i) {
        const Rect area = backgroundOf(*list->children()[i]);
        if (!area.empty() && y >= area.min.y && y <= area.max.y) return list->children()[i].get();
    }
    return nullptr;
}

void ScrollController::press(Object* button) {
    auto* look = button->get<SpriteRenderer>();
    if (!look) return;
    if (OnBuyMeatSprite) look->sprite = OnBuyMeatSprite;
    button->transform().setLocalScale({0.9f, 0.9f, 1.0f});
    // Remembered so that release can restore this button wherever the finger is by then.
    lastPickedButton = Ref<SpriteRenderer>(look);
}

void ScrollController::release() {
    SpriteRenderer* look = lastPickedButton.tryGet();
    if (!look) return;
    if (offBuyMeatSprite) look->sprite = offBuyMeatSprite;
    look->transform().setLocalScale(glm::vec3(1.0f));
    // Cleared so that further calls, which held makes on each frame of a drag, find nothing to do.
    lastPickedButton = {};
}

void ScrollController::moveListBy(float dy) {
    Object* list = actualListOn.tryGet();
    if (!list) return;
    const glm::vec3 at = list->transform().position();
    list->transform().setPosition(glm::vec3(at.x, at.y + dy, 0.0f));
}

// Slides the list on at a falling speed, then bounces it if it stopped past an end. With `free`
// false the slide is skipped and only the bounce can follow.
Routine ScrollController::fling(bool free) {
    while (free && std::abs(moveSpeed) > flingStop) {
        moveListBy(-moveSpeed * 0.01f);
        // Braking is much harder past an end: a speed of 6 falls to 5.4 in one frame there, but
        // only to 5.94 within the list.
        moveSpeed *= beyondEnds() ? 0.9f : 0.99f;
        co_await nextFrame();
    }
    if (beyondEnds()) co_await bounce();
}

Routine ScrollController::bounce() {
    do {
        // Waiting first lets each step use a new frame's time. The list is fetched again
        // afterwards, as it may have gone meanwhile.
        co_await nextFrame();
        Object* list = actualListOn.tryGet();
        if (!list) co_return;
        const glm::vec3 at = list->transform().position();
        list->transform().setPosition(glm::vec3(at.x, bounceStep(at.y, world().time().delta), 0.0f));
    } while (beyondEnds());
}

}  // namespace zarn
