/*
 * Stacks rows downwards, keeps a collider as tall as the stack, and moves the whole list with the
 * pointer. Adding a row and rebuilding both go through place(), which sums the heights that
 * createScrollCollider() turns into the touch area and the lower rest position. A removal with
 * listeners leaves an entry in pendingRebuilds_, and a routine waits on that entry before it calls
 * rebuildList(), so the wait can be taken up again after the routines were stopped.
 */
#include "core/ui/UIScrollViewBase.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <stdexcept>

#include "core/input/Finger.h"
#include "core/ui/Easing.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/render/Drawable.h"
#include "platform/scene/World.h"

namespace zarn {

namespace {

// All removal waits share this name, so a single isRunning() call covers them.
constexpr const char* rebuildRoutine = "rebuildWhenGone";
/// How far beyond the top or the end the list may rest without easing back.
constexpr float restTolerance = 0.01f;

glm::vec2 sizeOf(const Object& row) {
    const Drawable* picture = row.get<Drawable>();
    if (!picture)
        throw std::invalid_argument(fmt::format("the row \"{}\" has no renderer to measure it by", row.path()));
    return picture->bounds().size();
}

}  // namespace

void UIScrollViewBase::addItemToList(Object& row) {
    // Measured first, so that a row without a renderer throws before the list is changed.
    const glm::vec2 size = sizeOf(row);
    glm::vec2 at = zeroPosition;
    // Rows stand by their centres; every row after the first is offset by the x margin.
    if (const Object* last = lastChild()) {
        const float y = last->transform().localPosition().y;
        // Half of each row's height lies between the centres. With the last row at y 0 and 2 high,
        // a new row 1 high and a gap of 0.5, y is 0 - 1 - 0.5 - 0.5 = -2.
        at = {zeroPosition.x + margin.x, y - lastItemBounds_.y / 2 - size.y / 2 - margin.y};
    }
    place(row, at, size);
    items_.push_back(row.self());
}

void UIScrollViewBase::onFrame() {
    const glm::vec2 pointer(Finger::realPosition());
    if (!isUnderPointer(pointer)) {
        easeBack();
        return;
    }
    const Finger::State state = Finger::state();
    if (state == Finger::State::BEGAN) beginDrag(pointer);
    if (state == Finger::State::MOVED || state == Finger::State::STATIONARY) dragTo(pointer);
}

void UIScrollViewBase::createScrollCollider() {
    const float height = boxColliderHeight_;
    auto* box = object().get<BoxCollider>();
    if (!box) box = &object().add<BoxCollider>();
    box->setSize({colliderWidth, height});
    // The top edge stays 2 units above the list's origin whatever the height: a height of 10 gives
    // an offset of -3 and a box from -8 to 2.
    box->setOffset({0.0f, -height / 2 + 2.0f});
    const Camera* camera = Camera::main();
    // The camera's size is half the view's height, so rows 12 high under a size of 5 give 7.
    ended = height - (camera ? camera->size : 0.0f);
}

void UIScrollViewBase::removeItemFromList(Object& row) {
    Ref<Object> handle = row.self();
    const bool listened = loadAction.size() > 0;
    // Listeners hear true while the row is still in items_ and not yet destroyed.
    if (listened) loadAction(true);
    std::erase(items_, handle);
    destroy(row);
    if (!listened) {
        spdlog::warn("Brak loadAction");
        return;
    }
    pendingRebuilds_.push_back({handle, World::current().time().time + removalWait});
    start(rebuildRoutine, rebuildWhenGone(handle));
}

Routine UIScrollViewBase::rebuildWhenGone(Ref<Object> row) {
    // Waits of two seconds until the row is gone, counted from the removal even when the routine was restarted.
    for (;;) {
        // Searched afresh after each wait, because the vector may have changed meanwhile and an
        // old iterator would be invalid.
        auto pending = std::find_if(pendingRebuilds_.begin(), pendingRebuilds_.end(),
                                    [&row](const PendingRebuild& p) { return p.row == row; });
        if (pending == pendingRebuilds_.end()) co_return;
        const double now = World::current().time().time;
        if (now < pending->due) {
            // Only the rest is waited: a routine restarted at 11.5 for an entry due at 12 waits
            // 0.5 s.
            co_await seconds(static_cast<float>(pending->due - now));
            continue;
        }
        if (!row.alive()) {
            pendingRebuilds_.erase(pending);
            break;
        }
        pending->due = now + removalWait;
    }
    rebuildList();
}

void UIScrollViewBase::rebuildList() {
    // Rows destroyed by others since they were added are left out.
    std::erase_if(items_, [](const Ref<Object>& row) { return !row.alive() || row->destroyed(); });
    spdlog::info("liczba: {}", items_.size());
    // place() adds to the height, so without this reset each rebuild would make the touch area
    // taller.
    lastItemBounds_ = glm::vec2(0.0f);
    boxColliderHeight_ = 0.0f;
    glm::vec2 at = zeroPosition;
    for (size_t i = 0; i < items_.size(); ++i) {
        Object& row = *items_[i];
        const glm::vec2 size = sizeOf(row);
        if (i > 0) {
            // The row before was already placed in this pass, so its new position is the one read
            // here.
            const float y = items_[i - 1]->transform().localPosition().y - lastItemBounds_.y / 2 - size.y / 2;
            spdlog::info("y:{}", y);
            at = {zeroPosition.x + margin.x, y - margin.y};
        }
        place(row, at, size);
    }
    createScrollCollider();
    loadAction(false);
}

bool UIScrollViewBase::isUnderPointer(glm::vec2 worldPoint) const {
    const Collider* own = object().get<Collider>();
    return own && Physics::exists() && Physics::current().overlapPoint(worldPoint) == own;
}

void UIScrollViewBase::easeBack() {
    glm::vec3 local = transform().localPosition();
    float target = 0.0f;
    // With the top at 0 and the end at 7, a list at -1 eases to 0, one at 3 rests and one at 8
    // eases to 7.
    if (local.y - zeroPosition.y <= restTolerance)
        target = zeroPosition.y;
    else if (object().get<BoxCollider>() && local.y - ended >= restTolerance)
        target = ended;
    else
        return;  // between the top and the end it rests where it is
    // yVelocity_ carries the speed from one frame's step to the next.
    local.y = smoothDamp(local.y, target, yVelocity_, smoothTime, World::current().time().delta);
    transform().setLocalPosition(local);
}

void UIScrollViewBase::beginDrag(glm::vec2 worldPoint) {
    startPosition_ = worldPoint;
    stopAll();
    // A touch must not leave the rows unclosed after a removal, nor its listeners waiting for the end of it.
    resumeRebuilds();
}

void UIScrollViewBase::dragTo(glm::vec2 worldPoint) {
    endPosition_ = worldPoint;
    const glm::vec3 at = transform().position();
    transform().setPosition(glm::vec3(at.x, at.y + endPosition_.y - startPosition_.y, 0.0f));
    // The next step measures from here; otherwise movement already applied would be added again.
    startPosition_ = worldPoint;
}

void UIScrollViewBase::onEnable() {
    // Deactivation ended the waits of removals under way; they go on where they were.
    resumeRebuilds();
}

void UIScrollViewBase::resumeRebuilds() {
    if (isRunning(rebuildRoutine)) return;
    // The loop runs over a copy, since rebuildWhenGone() erases entries from pendingRebuilds_.
    for (const PendingRebuild& pending : std::vector(pendingRebuilds_))
        start(rebuildRoutine, rebuildWhenGone(pending.row));
}

Object* UIScrollViewBase::lastChild() const {
    const auto& children = object().children();
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        if (!(*it)->destroyed()) return it->get();
    return nullptr;
}

void UIScrollViewBase::place(Object& row, glm::vec2 at, glm::vec2 size) {
    lastItemBounds_ = size;
    // Every row counts a gap, the first one too: two rows 2 high with a gap of 0.5 make 5.
    boxColliderHeight_ += margin.y + size.y;
    row.setParent(&object());
    row.transform().setLocalPosition(glm::vec3(at, 0.0f));
}

}  // namespace zarn
