#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "platform/scene/Component.h"
#include "platform/scene/Event.h"
#include "platform/scene/Schema.h"

namespace zarn {

/// What every vertical list of rows shares (see UIScrollView): it stacks row objects downwards from
/// `zeroPosition`, sizes a touch area for them, follows the pointer up and down while it is on the list, eases
/// back inside its bounds when it is not, and closes the rows up after one was removed.
///
/// A subclass makes its rows (each with a renderer on its root, whose world bounds are the row's size), hands
/// them to addItemToList in display order while the list's object has no children but rows, then calls
/// createScrollCollider (again each time it shows the list). One that removes rows listens to `loadAction`.
///
/// Units: world units; the list rests between local y `zeroPosition.y` (its top) and `ended` (its end).
class UIScrollViewBase : public Component {
public:
    static constexpr float colliderWidth = 8.0f;
    static constexpr float removalWait = 2.0f;  ///< Seconds of game time before the rows close up.

    /// True when a removal begins, false once the rows have closed up after it.
    Event<bool> loadAction;
    /// The first row's local position in the list, and the local y the list rests at when at its top.
    glm::vec2 zeroPosition{0.0f};
    /// x: offset of every row after the first; y: gap between rows.
    glm::vec2 margin{0.0f};
    /// The highest local y the list may rest at; -1 until the touch area is sized.
    float ended = -1.0f;
    /// Seconds: the time constant of easing back.
    float smoothTime = 1.2f;

    const std::vector<Ref<Object>>& items() const { return items_; }
    /// The pointer's world point at the previous and at the latest drag step.
    glm::vec2 startPosition() const { return startPosition_; }
    glm::vec2 endPosition() const { return endPosition_; }
    /// Width and height of the row laid out last.
    glm::vec2 lastItemBounds() const { return lastItemBounds_; }
    /// The laid-out rows' heights with a gap each.
    float boxColliderHeight() const { return boxColliderHeight_; }

    /// Places a row under the list below the last one and appends it to items(). Throws std::invalid_argument
    /// for a row without a renderer.
    void addItemToList(Object& row);
    /// Sizes the list's touch area to its rows (adding a box collider the first time) and sets `ended`.
    void createScrollCollider();
    /// Takes a row out and destroys it. With listeners the rows close up about 2 s later (see loadAction);
    /// without, a gap stays.
    void removeItemFromList(Object& row);
    /// Lays every row out again from the top, resizes the touch area and tells the listeners false.
    void rebuildList();

    // The steps of a frame, by where the pointer is.
    /// Whether the point query at a world point finds this list's own collider.
    bool isUnderPointer(glm::vec2 worldPoint) const;
    /// The pointer is elsewhere: one step of easing back to the top or the end, when the list lies beyond them.
    void easeBack();
    /// The pointer went down on the list. Stops the list's routines, but for a pending close-up of the rows.
    void beginDrag(glm::vec2 worldPoint);
    /// The pointer is held on the list: it follows the pointer's vertical movement since the last step.
    void dragTo(glm::vec2 worldPoint);

protected:
    UIScrollViewBase() = default;
    /// The fields a list takes from content; a subclass's describe calls this first.
    template <class T>
    static void describeScrollView(Schema<T>& s) {
        s.field("zeroPosition", &UIScrollViewBase::zeroPosition)
            .field("margin", &UIScrollViewBase::margin)
            .field("smoothTime", &UIScrollViewBase::smoothTime);
    }

    /// Resumes a pending close-up after the list was hidden; a subclass that has an onEnable of its own calls it.
    void onEnable() override;
    /// The frame's step: drags the list while the pointer is on it, eases it back while it is elsewhere. A
    /// subclass that has an onFrame of its own calls it.
    void onFrame() override;

private:
    /// A removal whose rows have yet to close up, and when its wait ends (game time).
    struct PendingRebuild {
        Ref<Object> row;
        double due;
    };

    Routine rebuildWhenGone(Ref<Object> row);
    /// Starts the waits of pending removals again after the list's routines were stopped.
    void resumeRebuilds();
    /// The last child that is not on its way out.
    Object* lastChild() const;
    void place(Object& row, glm::vec2 at, glm::vec2 size);

    std::vector<Ref<Object>> items_;
    glm::vec2 startPosition_{0.0f};
    glm::vec2 endPosition_{0.0f};
    glm::vec2 lastItemBounds_{0.0f};
    float boxColliderHeight_ = 0.0f;
    float yVelocity_ = 0.0f;
    std::vector<PendingRebuild> pendingRebuilds_;
};

}  // namespace zarn
