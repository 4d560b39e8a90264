/*
 * Checks a vertical list that stacks rows below one another, scrolls under a held pointer, eases
 * back when let go and closes the gap after a row is removed. Adding rows builds up the height;
 * createScrollCollider() turns it into the touch area and into ended, the y at which the list's
 * end rests, so it has to be called after the rows are added. Dragging and easing then move the
 * list's own transform. A removal closes up after a delay announced through loadAction, provided
 * that has a listener.
 */
#include "UiFixture.h"
#include "core/ui/UIScrollView.h"
#include "platform/input/Input.h"
#include "platform/input/ScriptedInputSource.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"

namespace zarn::test {
namespace {

/// The smallest list: rows are cards.
class CardList final : public UIScrollView<Card> {
public:
    static void describe(Schema<CardList>& s) { describeScrollView(s); }

    /// A routine of the list's own, of the kind a touch stops.
    void startTicking() { start("ticking", tick()); }

private:
    Routine tick() {
        // Never finishes by itself, so it ends when something stops it.
        for (;;) co_await nextFrame();
    }
};

class ScrollViewTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        ComponentType::add<CardList>("CardList");
        build(R"(<object name="Main Camera" tag="MainCamera" at="0 0 -10"><Camera size="5"/></object>)");
    }

    CardList& list(glm::vec2 zero, glm::vec2 margin) {
        Object& o = build(fmt::format(R"(<object name="List"><CardList zeroPosition="{} {}" margin="{} {}"/></object>)",
                                      zero.x, zero.y, margin.x, margin.y));
        return *o.get<CardList>();
    }
    Object& row(glm::vec2 size) {
        return build(fmt::format(R"(<object name="Row"><Card size="{} {}"/></object>)", size.x, size.y));
    }
    static glm::vec3 at(const Ref<Object>& o) { return o->transform().localPosition(); }

    /// Eases the list back for `seconds` of frames, as the frame step does while the pointer is elsewhere.
    void release(CardList& l, float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            l.easeBack();
            frames(1);
        }
    }
};

TEST_F(ScrollViewTest, RowsStackDownwardsByTheirCentres) {
    CardList& l = list({0.5f, 1.0f}, {0.25f, 0.5f});
    for (float height : {1.0f, 2.0f, 1.0f}) l.addItemToList(row({3.0f, height}));

    ASSERT_EQ(l.items().size(), 3u);
    EXPECT_EQ(at(l.items()[0]), glm::vec3(0.5f, 1.0f, 0.0f)) << "the first row, without the x margin";
    // The step between two centres is half of each row plus the y margin: 0.5 + 1 + 0.5 = 2 takes
    // the second row from 1 to -1.
    EXPECT_EQ(at(l.items()[1]), glm::vec3(0.75f, 1.0f - 0.5f - 1.0f - 0.5f, 0.0f));
    EXPECT_EQ(at(l.items()[2]), glm::vec3(0.75f, -1.0f - 1.0f - 0.5f - 0.5f, 0.0f));
    for (const Ref<Object>& r : l.items()) EXPECT_EQ(r->parent(), &l.object());
    // Each row counts with its margin, the last one too, so three rows of height 1, 2 and 1 give
    // 5.5.
    EXPECT_FLOAT_EQ(l.boxColliderHeight(), 1.5f + 2.5f + 1.5f);
    EXPECT_EQ(l.lastItemBounds(), glm::vec2(3.0f, 1.0f));

    Object& bare = build(R"(<object name="Bare"/>)");
    // A row's height comes from its card, so an object without one cannot be stacked.
    EXPECT_THROW(l.addItemToList(bare), std::invalid_argument);
}

TEST_F(ScrollViewTest, TheTouchAreaCoversTheRowsAndIsResizedInPlace) {
    CardList& l = list({0.0f, 0.0f}, {0.0f, 0.5f});
    EXPECT_EQ(l.ended, -1.0f);
    l.addItemToList(row({2.0f, 1.0f}));
    l.addItemToList(row({2.0f, 1.0f}));
    l.createScrollCollider();
    auto* box = l.object().get<BoxCollider>();
    ASSERT_NE(box, nullptr);
    // Two rows of 1 + 0.5 make the height 3; the width of 8 is not taken from the rows, which are
    // 2 wide.
    EXPECT_EQ(box->size(), glm::vec2(8.0f, 3.0f));
    EXPECT_EQ(box->offset(), glm::vec2(0.0f, 0.5f));
    EXPECT_FLOAT_EQ(l.ended, -2.0f) << "3 high, less half the view's height";

    l.addItemToList(row({2.0f, 4.0f}));
    l.createScrollCollider();
    std::vector<BoxCollider*> boxes;
    l.object().getAllInChildren(boxes);
    // The second call resized the existing box, so the pointer taken before it stays valid.
    EXPECT_EQ(boxes.size(), 1u);
    EXPECT_EQ(box->size(), glm::vec2(8.0f, 7.5f));
    EXPECT_FLOAT_EQ(l.ended, 2.5f);
}

TEST_F(ScrollViewTest, ReleasedItEasesBackInsideItsBounds) {
    struct Case {
        float from, to;
    };
    // Rows 12 high with the view 10 high: the list rests between its top, y 0, and its end, y 7.
    const Case cases[] = {
        {-1.0f, 0.0f}, {0.005f, 0.0f}, {3.0f, 3.0f}, {7.005f, 7.005f}, {9.0f, 7.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from);
        CardList& l = list({0.0f, 0.0f}, {0.0f, 0.0f});
        for (int i = 0; i < 3; ++i) l.addItemToList(row({2.0f, 4.0f}));
        l.createScrollCollider();
        // Three rows of 4 without a margin are 12 high, less the 5 of half the view.
        ASSERT_FLOAT_EQ(l.ended, 7.0f);
        l.transform().setLocalPosition(glm::vec3(0.0f, c.from, 0.0f));
        float previous = c.from;
        for (int i = 0; i < 6 * 60; ++i) {
            l.easeBack();
            frames(1);
            const float y = l.transform().localPosition().y;
            // It moves towards the target only, and never past it.
            EXPECT_LE(std::abs(y - c.to), std::abs(previous - c.to) + 1e-6f);
            previous = y;
        }
        EXPECT_NEAR(l.transform().localPosition().y, c.to, 0.01f);
        destroy(l.object());
    }
}

TEST_F(ScrollViewTest, AListShorterThanTheViewAlwaysReturnsToItsTop) {
    CardList& l = list({0.0f, 0.0f}, {0.0f, 0.5f});
    l.addItemToList(row({2.0f, 1.0f}));
    l.addItemToList(row({2.0f, 1.0f}));
    // Two rows reach a height of 3, so ended is 3 - 5 = -2 and lies below the top. Easing towards
    // it would push the list off its start, so y 0 wins.
    l.createScrollCollider();
    l.transform().setLocalPosition(glm::vec3(0.0f, 1.0f, 0.0f));
    release(l, 8.0f);
    EXPECT_NEAR(l.transform().localPosition().y, 0.0f, 0.01f);

    // Without a touch area it has no end to ease back to, only its top.
    CardList& bare = list({0.0f, 0.0f}, {0.0f, 0.0f});
    bare.transform().setLocalPosition(glm::vec3(0.0f, 2.0f, 0.0f));
    release(bare, 1.0f);
    // The list started beyond its top, and with no end to return to it is not moved at all.
    EXPECT_EQ(bare.transform().localPosition().y, 2.0f);
}

TEST_F(ScrollViewTest, HeldItFollowsThePointerUpAndDown) {
    CardList& l = list({0.0f, 0.0f}, {0.0f, 0.0f});
    for (int i = 0; i < 3; ++i) l.addItemToList(row({2.0f, 4.0f}));
    l.createScrollCollider();
    l.transform().setPosition(glm::vec3(1.0f, 0.0f, 3.0f));
    // The touch area spans 8 wide around the list and from 2 above it down to the last row.
    EXPECT_TRUE(l.isUnderPointer({1.0f, 1.5f}));
    EXPECT_TRUE(l.isUnderPointer({-2.5f, -9.0f}));
    EXPECT_FALSE(l.isUnderPointer({6.0f, 0.0f}));
    EXPECT_FALSE(l.isUnderPointer({1.0f, 2.5f}));

    l.beginDrag({1.0f, 0.0f});
    l.dragTo({1.5f, 0.5f});
    EXPECT_EQ(l.transform().position(), glm::vec3(1.0f, 0.5f, 0.0f)) << "only up and down; z comes to 0";
    // Dragging to the same point again adds nothing, because the list moves by the distance from
    // the last point: 0.5, then 0, then -0.3, which leaves it at 0.2.
    l.dragTo({1.5f, 0.5f});
    l.dragTo({0.0f, 0.2f});
    EXPECT_NEAR(l.transform().position().y, 0.2f, 1e-6f);
    EXPECT_EQ(l.startPosition(), glm::vec2(0.0f, 0.2f));
    EXPECT_EQ(l.endPosition(), glm::vec2(0.0f, 0.2f));
    EXPECT_FALSE(list({0, 0}, {0, 0}).isUnderPointer({0.0f, 0.0f})) << "a list with no touch area is never held";
}

TEST_F(ScrollViewTest, EachFrameItFollowsTheHeldMouseAndEasesBackOnceThePointerLeaves) {
    ScriptedInputSource pointer;
    Input input(pointer, InputMode::Keys);
    // The input is a local the world now refers to, so it is taken out of the world again before
    // it goes out of scope.
    world().addSystem(input);
    // 72 pixels a world unit, the world's origin at the middle of the screen.
    auto px = [](glm::vec2 world) { return glm::vec2(640.0f, 360.0f) + world * 72.0f; };
    CardList& l = list({0.0f, 0.0f}, {0.0f, 0.5f});
    for (int i = 0; i < 4; ++i) l.addItemToList(row({2.0f, 2.0f}));
    l.createScrollCollider();
    ASSERT_FLOAT_EQ(l.ended, 10.0f - 5.0f);

    const glm::vec2 down = px({0.0f, -3.0f}), away = px({6.0f, 4.0f});
    pointer.press(down.x, down.y);
    frames(1);
    // From -3 the pointer climbs to 4 in steps of half a unit, 7 units in all, past the end at 5.
    for (float y = -2.5f; y <= 4.0f; y += 0.5f) {
        const glm::vec2 to = px({0.0f, y});
        pointer.drag(to.x, to.y);
        frames(1);
    }
    EXPECT_NEAR(l.transform().position().y, 7.0f, 1e-4f) << "up with the pointer, beyond its end";
    pointer.release();
    frames(1);
    EXPECT_NEAR(l.transform().position().y, 7.0f, 1e-4f) << "the pointer still over it holds it there";

    // At x 6 the pointer is outside the area, which reaches 4 to either side of the list, so
    // easing starts.
    pointer.drag(away.x, away.y);
    frames(60);
    const float eased = l.transform().position().y;
    EXPECT_LT(eased, 6.5f);
    EXPECT_GE(eased, 5.0f) << "back towards its end, never past it";
    world().removeSystem(input);
}

TEST_F(ScrollViewTest, RemovingARowClosesTheRowsUpAboutTwoSecondsLater) {
    CardList& l = list({0.0f, 0.0f}, {0.0f, 0.5f});
    for (int i = 0; i < 3; ++i) l.addItemToList(row({2.0f, 1.0f}));
    l.createScrollCollider();
    std::vector<std::pair<bool, double>> heard;
    // Closing up depends on this listener; without one the gap stays.
    l.loadAction.subscribe([&](bool loading) { heard.push_back({loading, world().time().time}); });
    const Ref<Object> removed = l.items()[1];
    const Ref<Object> last = l.items()[2];

    l.removeItemFromList(*removed);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_TRUE(heard[0].first);
    EXPECT_EQ(l.items().size(), 2u);
    frames(1);
    EXPECT_FALSE(removed.alive());
    EXPECT_EQ(at(last).y, -3.0f) << "still in its old place";

    // With the frame above this makes 122 frames, or 2.03 s, just past the delay of two seconds.
    frames(2 * 60 + 1);
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_FALSE(heard[1].first);
    EXPECT_NEAR(heard[1].second - heard[0].second, 2.0, 2.0 / 60);
    EXPECT_EQ(at(last).y, -1.5f) << "moved up into the gap";
    EXPECT_FLOAT_EQ(l.boxColliderHeight(), 3.0f);
    EXPECT_TRUE(logged(spdlog::level::info, "liczba: 2"));
    EXPECT_TRUE(logged(spdlog::level::info, "y:-1"));
}

TEST_F(ScrollViewTest, ATouchStopsTheListsRoutinesButNotTheClosingUp) {
    CardList& l = list({0.0f, 0.0f}, {0.0f, 0.5f});
    for (int i = 0; i < 3; ++i) l.addItemToList(row({2.0f, 1.0f}));
    l.createScrollCollider();
    std::vector<bool> heard;
    l.loadAction.subscribe([&](bool loading) { heard.push_back(loading); });
    l.startTicking();
    l.removeItemFromList(*l.items()[0]);
    frames(60);

    l.beginDrag({0.0f, 0.0f});
    EXPECT_FALSE(l.isRunning("ticking"));
    // 60 + 59 frames are 1.98 s since the removal, so the second call is still due; three more
    // frames pass the two seconds.
    frames(59);
    EXPECT_EQ(heard, std::vector<bool>{true});
    frames(3);
    EXPECT_EQ(heard, (std::vector<bool>{true, false})) << "two seconds after the removal, touch or not";
    EXPECT_EQ(at(l.items()[0]).y, 0.0f);

    // Nor does hiding the list lose it: the wait goes on when the list is shown again.
    l.removeItemFromList(*l.items()[0]);
    l.object().setActive(false);
    // Hidden for longer than the whole delay, the list must not close up or drop the wait; the 122
    // frames after showing it complete it.
    frames(3 * 60);
    l.object().setActive(true);
    frames(2 * 60 + 2);
    EXPECT_EQ(heard, (std::vector<bool>{true, false, true, false}));
    EXPECT_EQ(at(l.items()[0]).y, 0.0f);
}

TEST_F(ScrollViewTest, WithoutListenersARemovalLeavesAGap) {
    CardList& l = list({0.0f, 0.0f}, {0.0f, 0.5f});
    for (int i = 0; i < 3; ++i) l.addItemToList(row({2.0f, 1.0f}));
    const Ref<Object> last = l.items()[2];
    l.removeItemFromList(*l.items()[1]);
    EXPECT_TRUE(logged(spdlog::level::warn, "Brak loadAction"));
    EXPECT_EQ(l.items().size(), 2u);
    frames(5 * 60);
    EXPECT_EQ(at(last).y, -3.0f);
    // The closing up logs this word when it runs, so none logged means it never started.
    EXPECT_EQ(loggedCount("liczba"), 0);
}

}  // namespace
}  // namespace zarn::test
