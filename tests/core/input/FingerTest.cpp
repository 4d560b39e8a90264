/*
 * Checks what Finger reports for the pointer frame by frame, with the mouse in Keys mode and with
 * fingers in Touch mode. Each test starts an Input with play, queues events in the fixture's
 * source, runs a frame to deliver them and then reads Finger's static functions. With the mouse,
 * reading the state also updates _lastPosition, so the number of reads in a frame matters.
 */
#include "PointerFixture.h"
#include "core/input/Finger.h"

namespace zarn::test {
namespace {

using State = Finger::State;

class FingerTest : public PointerFixture {
protected:
    // The game starts with the mouse's memory at zero; a test run in the same process as another starts so too.
    void SetUp() override {
        PointerFixture::SetUp();
        Finger::_lastPosition = glm::vec3(0.0f);
    }
};

TEST_F(FingerTest, MousePressHoldReleaseReadsBeganStationaryCanceledThenEnded) {
    play(InputMode::Keys);
    frames(1);
    EXPECT_EQ(Finger::state(), State::ENDED) << "nothing held yet";

    mouseDown({1.0f, 2.0f});
    frames(1);
    EXPECT_EQ(Finger::state(), State::BEGAN);
    EXPECT_EQ(Finger::position(), glm::vec3(pixel({1.0f, 2.0f}), 0.0f));
    for (int i = 0; i < 2; ++i) {
        frames(1);
        EXPECT_EQ(Finger::state(), State::STATIONARY) << "held frame " << i;
    }
    mouseUp({1.0f, 2.0f});
    frames(1);
    EXPECT_EQ(Finger::state(), State::CANCELED) << "a release reads CANCELED in its own frame";
    frames(1);
    EXPECT_EQ(Finger::state(), State::ENDED);
}

TEST_F(FingerTest, MouseHeldAndMovedReadsMovedOnceAFrame) {
    play(InputMode::Keys);
    mouseDown({0.0f, 0.0f});
    frames(1);
    ASSERT_EQ(Finger::state(), State::BEGAN);
    mouseMove({0.5f, 0.0f});
    frames(1);
    // This read compares the pointer with _lastPosition and then stores the new position, so a
    // second read in the same frame finds no movement.
    EXPECT_EQ(Finger::state(), State::MOVED);
    EXPECT_EQ(Finger::state(), State::STATIONARY) << "the first read of the frame took the new position";
    EXPECT_EQ(Finger::_lastPosition, glm::vec3(pixel({0.5f, 0.0f}), 0.0f));
    // World x 0.5 is pixel 640 + 36 = 676, which the camera turns back into 0.5. The z is exactly
    // 0 although the camera stands at z -10.
    const glm::vec3 world = Finger::realPosition();
    EXPECT_NEAR(world.x, 0.5f, 1e-4f);
    EXPECT_NEAR(world.y, 0.0f, 1e-4f);
    EXPECT_EQ(world.z, 0.0f);

    // The mouse moving without a button held is no pointer at all.
    mouseUp({0.5f, 0.0f});
    // The first of these frames still carries the release, which reads CANCELED; the second is
    // free of it.
    frames(2);
    mouseMove({1.0f, 1.0f});
    frames(1);
    EXPECT_EQ(Finger::state(), State::ENDED);
}

TEST_F(FingerTest, TouchFollowsTheFirstFingersPhase) {
    play(InputMode::Touch);
    frames(1);
    EXPECT_EQ(Finger::state(), State::ENDED) << "no finger down";
    EXPECT_EQ(Finger::position(), glm::vec3(0.0f));
    // With no finger the position is pixel (0, 0), which still maps to a world point: half the
    // view is 5 high and 5 * 1280 / 720, about 8.89, wide.
    const glm::vec3 corner = Finger::realPosition();
    EXPECT_NEAR(corner.x, -5.0f * 1280.0f / 720.0f, 1e-3f) << "the screen's bottom-left corner";
    EXPECT_NEAR(corner.y, -5.0f, 1e-3f);

    struct Case {
        const char* what;
        std::function<void()> act;
        State expected;
        glm::vec2 at;  ///< where the first finger is, world units
    };
    // The rows are one continuous story, a frame each, and every row starts from the fingers the
    // row before left down, so their order matters.
    const std::vector<Case> cases{
        {"first finger down",
         [&] {
             fingerDown(7, {1.0f, 1.0f});
         },
         State::BEGAN,
         {1.0f, 1.0f}},
        {"held still", [] {}, State::STATIONARY, {1.0f, 1.0f}},
        {"a second finger follows",
         [&] {
             fingerDown(8, {-2.0f, 0.0f});
         },
         State::STATIONARY,
         {1.0f, 1.0f}},
        {"the first moves",
         [&] {
             fingerMove(7, {1.5f, 1.0f});
         },
         State::MOVED,
         {1.5f, 1.0f}},
        {"only the second moves",
         [&] {
             fingerMove(8, {-1.0f, 0.0f});
         },
         State::STATIONARY,
         {1.5f, 1.0f}},
        {"the first is lifted",
         [&] {
             // The lifted finger stays the first one for this frame, at its last place; finger 8
             // takes over in the next.
             fingerUp(7, {1.5f, 1.0f});
         },
         State::ENDED,
         {1.5f, 1.0f}},
        {"the second is first now", [] {}, State::STATIONARY, {-1.0f, 0.0f}},
        {"the system takes it",
         [&] { source_->pending.push_back(InputEvent::touchesCancelled()); },
         State::CANCELED,
         {-1.0f, 0.0f}},
    };
    for (const Case& c : cases) {
        c.act();
        frames(1);
        EXPECT_EQ(Finger::state(), c.expected) << c.what;
        EXPECT_EQ(Finger::position(), glm::vec3(pixel(c.at), 0.0f)) << c.what;
    }
    frames(1);
    EXPECT_EQ(Finger::state(), State::ENDED) << "cancelled fingers are gone the frame after";
    // SetUp put zero there, so a zero here shows that no touch read has written it.
    EXPECT_EQ(Finger::_lastPosition, glm::vec3(0.0f)) << "the touch path leaves the mouse's memory alone";
}

TEST_F(FingerTest, WithTouchTheMouseIsAFingerLiftedAtOnce) {
    play(InputMode::Touch);
    mouseDown({0.0f, 1.0f});
    frames(1);
    EXPECT_EQ(Finger::state(), State::BEGAN);
    EXPECT_EQ(Finger::position(), glm::vec3(pixel({0.0f, 1.0f}), 0.0f));
    // In Keys mode this same release would read CANCELED.
    mouseUp({0.0f, 1.0f});
    frames(1);
    EXPECT_EQ(Finger::state(), State::ENDED) << "a lifted finger reads ENDED in its own frame";
}

TEST_F(FingerTest, WithoutACameraThePointerHasNoWorldPoint) {
    play(InputMode::Keys);
    // This is the camera the fixture builds. Without it realPosition throws instead of returning a
    // made-up point.
    destroy(*world().find("Main Camera"));
    frames(1);
    EXPECT_THROW(Finger::realPosition(), std::logic_error);
}

}  // namespace
}  // namespace zarn::test
