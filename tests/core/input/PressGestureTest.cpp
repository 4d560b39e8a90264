/*
 * Checks when PressGesture takes pointer input on a hit area as a click, and which look it gives
 * the button. The mouse clicks on a release over the area, a finger as it lands. Scripted tests
 * hand expectSteps a list of frames; those with overlapping areas call step or tapped themselves,
 * to ask about several areas in the same frame.
 */
#include <fmt/format.h>

#include <functional>

#include "PointerFixture.h"
#include "core/input/PressGesture.h"
#include "platform/physics/Collider.h"

namespace zarn::test {
namespace {

using Look = PressGesture::Look;

/// A button's hit area, 2 by 1 world units at the origin, and one frame of pointer input against it.
class PressGestureTest : public PointerFixture {
protected:
    // One frame of a script: act queues its events before the frame runs, clicked and look are
    // what step must return after it, and what labels a failure.
    struct Frame {
        const char* what;
        std::function<void()> act;
        bool clicked;
        Look look;
    };

    // A smaller z is nearer the camera, which stands at z -10. The collider belongs to the built
    // object, so the reference is good only while that object lives.
    Collider& button(glm::vec2 at = {0.0f, 0.0f}, float z = 0.0f) {
        Object& o = build(
            fmt::format(R"(<object name="Button" at="{} {} {}"><BoxCollider size="2 1"/></object>)", at.x, at.y, z));
        return *o.get<Collider>();
    }
    /// Runs the frames in order, checking what the button makes of each.
    void expectSteps(const Collider& area, const std::vector<Frame>& script, bool enabled = true) {
        for (const Frame& f : script) {
            f.act();
            frames(1);
            const PressGesture::Step step = PressGesture::step(&area, enabled);
            EXPECT_EQ(step.clicked, f.clicked) << f.what;
            EXPECT_EQ(step.look, f.look) << f.what;
        }
    }
    // The area reaches 1 to each side and 0.5 up and down, so (0.5, 0.2) is in it and x = 3 is
    // well clear.
    static constexpr glm::vec2 inside{0.5f, 0.2f};
    static constexpr glm::vec2 outside{3.0f, 0.0f};
    static void nothing() {}
};

TEST_F(PressGestureTest, MouseClicksOnAReleaseOverTheButton) {
    play(InputMode::Keys);
    const Collider& area = button();
    // The release frame gives the click but reads Unchanged; the look goes back to Normal a frame
    // later.
    expectSteps(area, {
                          {"at rest", nothing, false, Look::Normal},
                          {"down inside", [&] { mouseDown(inside); }, false, Look::Pressed},
                          {"held inside", nothing, false, Look::Pressed},
                          {"up inside", [&] { mouseUp(inside); }, true, Look::Unchanged},
                          {"after", nothing, false, Look::Normal},
                      });
}

TEST_F(PressGestureTest, MouseMovedOffBeforeTheReleaseDoesNotClick) {
    play(InputMode::Keys);
    const Collider& area = button();
    // The look drops to Normal as soon as the pointer leaves, while the button is still held.
    expectSteps(area, {
                          {"down inside", [&] { mouseDown(inside); }, false, Look::Pressed},
                          {"dragged off", [&] { mouseMove(outside); }, false, Look::Normal},
                          {"up outside", [&] { mouseUp(outside); }, false, Look::Unchanged},
                          {"after", nothing, false, Look::Normal},
                      });
}

TEST_F(PressGestureTest, MouseReleasedOverAButtonUncoveredSincePressingDoesNotClickIt) {
    // A popup's cross clicks on the release and closes the popup; the tile it lay over must not click too.
    play(InputMode::Keys);
    // The back area spans x from -1 to 1 and the front one from -0.5 to 1.5, so the point at x 0.5
    // lies in both.
    const Collider& behind = button({0.0f, 0.0f}, 0.0f);
    Collider& front = button({0.5f, 0.0f}, -1.0f);
    mouseDown(inside);
    frames(1);
    EXPECT_EQ(PressGesture::step(&front).look, Look::Pressed);
    EXPECT_EQ(PressGesture::step(&behind).look, Look::Normal);
    mouseUp(inside);
    frames(1);
    EXPECT_TRUE(PressGesture::step(&front).clicked);
    // No frame runs after this, so the back area is asked about the very release that clicked the
    // front one. Being under the pointer is not enough, since the press did not begin on it.
    front.object().setActive(false);
    EXPECT_FALSE(PressGesture::step(&behind).clicked);
}

TEST_F(PressGestureTest, TouchClicksAsItBeginsOnTheButton) {
    play(InputMode::Touch);
    const Collider& area = button();
    // Only the landing counts: click and pressed look last that one frame, and a finger that
    // slides onto the area later gets neither.
    expectSteps(area, {
                          {"a finger comes down on it", [&] { fingerDown(1, inside); }, true, Look::Pressed},
                          {"held", nothing, false, Look::Normal},
                          {"lifted", [&] { fingerUp(1, inside); }, false, Look::Normal},
                          {"a finger down beside it", [&] { fingerDown(1, outside); }, false, Look::Unchanged},
                          {"slides onto it", [&] { fingerMove(1, inside); }, false, Look::Normal},
                          {"lifted on it", [&] { fingerUp(1, inside); }, false, Look::Normal},
                      });
}

TEST_F(PressGestureTest, ASecondFingerCancelsEveryPress) {
    play(InputMode::Touch);
    const Collider& area = button();
    // This finger stays down off the button, so the next one lands on it as a second finger and
    // not as a lone press.
    fingerDown(1, outside);
    frames(1);
    expectSteps(area, {
                          {"a second finger on it", [&] { fingerDown(2, inside); }, false, Look::Normal},
                      });
}

TEST_F(PressGestureTest, ADisabledButtonNeverClicksNorLooksPressed) {
    for (InputMode mode : {InputMode::Keys, InputMode::Touch}) {
        SCOPED_TRACE(mode == InputMode::Touch ? "touch" : "mouse");
        play(mode);
        const Collider& area = button();
        // In Touch mode the mouse acts as a finger, so the same mouse events exercise both modes.
        expectSteps(area,
                    {
                        {"down inside", [&] { mouseDown(inside); }, false, Look::Normal},
                        {"up inside", [&] { mouseUp(inside); }, false, Look::Normal},
                    },
                    false);
        EXPECT_FALSE(PressGesture::tapped(&area, false));
        // The next pass builds its button in the same place, so this one has to be gone first.
        destroy(area.object());
        frames(1);
    }
}

TEST_F(PressGestureTest, OnlyTheButtonInFrontIsHitAndTapped) {
    play(InputMode::Keys);
    const Collider& behind = button({0.0f, 0.0f}, 0.0f);
    const Collider& front = button({0.5f, 0.0f}, -1.0f);
    mouseDown(inside);
    frames(1);
    // tapped answers at the press even with the mouse, where step waits for the release to click.
    EXPECT_TRUE(PressGesture::tapped(&front));
    EXPECT_FALSE(PressGesture::tapped(&behind));
    EXPECT_EQ(PressGesture::step(&behind).look, Look::Normal);
    frames(1);
    EXPECT_FALSE(PressGesture::tapped(&front)) << "a tap is the frame the pointer went down";
    EXPECT_FALSE(PressGesture::tapped(nullptr)) << "no hit area, no tap";
    EXPECT_EQ(PressGesture::step(nullptr).look, Look::Normal);
}

}  // namespace
}  // namespace zarn::test
