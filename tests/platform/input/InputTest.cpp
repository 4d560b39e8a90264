/*
 * Checks how Input turns a source's events into the state a game reads once a frame: touches,
 * keys, mouse buttons, key capture and the pointer going down on objects. A test picks a mode with
 * start(), which adds an Input to the fixture's world, then queues events and calls frames() to
 * have them taken in. RawSource is used where several events must fall into the same frame or need
 * exact finger ids, and the scripted source elsewhere. The journal collects which components were
 * told of a press, and in which order.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "SceneFixture.h"
#include "platform/input/Input.h"
#include "platform/input/PointerTargets.h"
#include "platform/input/ScriptedInputSource.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"

namespace zarn {
namespace {

using test::journal;

/// Hands Input whatever events a test writes, as a device would: several may come between two frames.
class RawSource final : public InputSource {
public:
    // Events only wait here; Input gets them when it next polls, during a frame or a pump().
    void add(InputEvent e) { pending.push_back(e); }
    // Appends the events in the order they were added and then empties the queue, so each one is
    // delivered once.
    void poll(std::vector<InputEvent>& events) override {
        events.insert(events.end(), pending.begin(), pending.end());
        pending.clear();
    }
    bool hasTouchScreen() const override { return touchScreen; }
    std::vector<InputEvent> pending;
    // What hasTouchScreen() answers, which Input::defaultMode() goes by.
    bool touchScreen = false;
};

class InputTest : public test::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        // Drops entries an earlier test may have left, since the tests compare the whole journal.
        journal().clear();
    }
    void TearDown() override {
        // The world was given this Input by reference, so it must let go of it before reset()
        // destroys it. A test that never called start() has nothing to remove.
        if (input) world().removeSystem(*input);
        input.reset();
        SceneFixture::TearDown();
        physics.reset();  // after the colliders
    }
    // Creates the Input and adds it to the world, so that frames() drives it from here on. Call it
    // once per test: a second call would destroy the first Input while the world still refers to
    // it. The source has to outlive the Input.
    Input& start(InputMode mode, InputSource& source) {
        input = std::make_unique<Input>(source, mode);
        world().addSystem(*input);
        return *input;
    }
    Input& start(InputMode mode) { return start(mode, scripted); }

    ScriptedInputSource scripted;
    RawSource raw;
    std::unique_ptr<Input> input;
    std::unique_ptr<Physics> physics;
};

// A touch shows one phase a frame, and an ended one stays listed for a single frame so that the
// game can see it end.
TEST_F(InputTest, AFingerGoesThroughItsPhasesFrameByFrame) {
    Input& in = start(InputMode::Touch, raw);
    frames(1);
    EXPECT_EQ(in.touchCount(), 0);

    raw.add(InputEvent::fingerDown(77, {100, 50}));
    frames(1);
    ASSERT_EQ(in.touchCount(), 1);
    EXPECT_EQ(in.touch(0).phase, TouchPhase::Began);
    // The device's own id, 77, is not passed on: the game sees the lowest free number, here 0.
    EXPECT_EQ(in.touch(0).fingerId, 0);
    EXPECT_EQ(in.touch(0).position, glm::vec2(100, 50));
    EXPECT_EQ(in.touch(0).delta, glm::vec2(0, 0));

    frames(1);
    EXPECT_EQ(in.touch(0).phase, TouchPhase::Stationary);

    // Two moves in one frame count as one: the position is the last of them, and the delta covers
    // the whole frame, 120 - 100 = 20 and 60 - 50 = 10.
    raw.add(InputEvent::fingerMove(77, {110, 52}));
    raw.add(InputEvent::fingerMove(77, {120, 60}));
    frames(1);
    EXPECT_EQ(in.touch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(in.touch(0).position, glm::vec2(120, 60));
    EXPECT_EQ(in.touch(0).delta, glm::vec2(20, 10));

    frames(1);
    EXPECT_EQ(in.touch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(in.touch(0).delta, glm::vec2(0, 0));

    raw.add(InputEvent::fingerUp(77, {125, 60}));
    frames(1);
    ASSERT_EQ(in.touchCount(), 1);
    EXPECT_EQ(in.touch(0).phase, TouchPhase::Ended);
    // Lifting the finger carries a position too, so the touch ends at 125 although no move went
    // there.
    EXPECT_EQ(in.touch(0).position, glm::vec2(125, 60));

    frames(1);
    EXPECT_EQ(in.touchCount(), 0);
    EXPECT_THROW(in.touch(0), std::out_of_range);
}

TEST_F(InputTest, FingersAreListedOldestFirstAndTakeTheLowestFreeId) {
    Input& in = start(InputMode::Touch, raw);
    raw.add(InputEvent::fingerDown(5, {10, 10}));
    frames(1);
    raw.add(InputEvent::fingerDown(9, {20, 20}));
    frames(1);
    ASSERT_EQ(in.touchCount(), 2);
    EXPECT_EQ(in.touch(0).fingerId, 0);
    EXPECT_EQ(in.touch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(in.touch(1).fingerId, 1);
    EXPECT_EQ(in.touch(1).phase, TouchPhase::Began);

    raw.add(InputEvent::fingerUp(5, {10, 10}));
    // The first frame shows the finger as ended; the second drops it and so frees its id 0.
    frames(2);
    ASSERT_EQ(in.touchCount(), 1);
    raw.add(InputEvent::fingerDown(3, {30, 30}));
    frames(1);
    ASSERT_EQ(in.touchCount(), 2);
    // The order goes by age and not by id: the finger that stayed keeps id 1 and moves to the
    // front, and the new one comes after it with id 0.
    EXPECT_EQ(in.touch(0).fingerId, 1);
    EXPECT_EQ(in.touch(1).fingerId, 0);  // free again
    EXPECT_EQ(in.touch(1).position, glm::vec2(30, 30));
}

TEST_F(InputTest, CancelledFingersAreGoneTheFrameAfter) {
    Input& in = start(InputMode::Touch, raw);
    raw.add(InputEvent::fingerDown(1, {10, 10}));
    frames(1);
    raw.add(InputEvent::touchesCancelled());
    raw.add(InputEvent::fingerUp(1, {10, 10}));  // too late: the finger is no longer ours
    frames(1);
    // The late fingerUp must neither turn Cancelled into Ended nor add a second touch.
    ASSERT_EQ(in.touchCount(), 1);
    EXPECT_EQ(in.touch(0).phase, TouchPhase::Cancelled);
    frames(1);
    EXPECT_EQ(in.touchCount(), 0);
}

// keyDown() and keyUp() report the change and are true for one frame, while keyHeld() reports the
// state from the press until the release. anyKeyDown() goes with the change, so a key that is
// merely held does not count.
TEST_F(InputTest, KeysAreDownAndUpOnlyInTheirOwnFrame) {
    Input& in = start(InputMode::Keys);
    scripted.keyDown(KeyCode::UpArrow);
    frames(1);
    EXPECT_TRUE(in.keyDown(KeyCode::UpArrow));
    EXPECT_TRUE(in.keyHeld(KeyCode::UpArrow));
    EXPECT_TRUE(in.anyKeyDown());
    EXPECT_FALSE(in.keyUp(KeyCode::UpArrow));
    EXPECT_FALSE(in.keyHeld(KeyCode::DownArrow));

    frames(1);
    EXPECT_FALSE(in.keyDown(KeyCode::UpArrow));
    EXPECT_FALSE(in.anyKeyDown());
    EXPECT_TRUE(in.keyHeld(KeyCode::UpArrow));

    scripted.keyUp(KeyCode::UpArrow);
    frames(1);
    EXPECT_TRUE(in.keyUp(KeyCode::UpArrow));
    EXPECT_FALSE(in.keyHeld(KeyCode::UpArrow));
    frames(1);
    EXPECT_FALSE(in.keyUp(KeyCode::UpArrow));
}

TEST_F(InputTest, MouseButtonsAreDownAndUpOnlyInTheirOwnFrame) {
    Input& in = start(InputMode::Keys);
    scripted.press(200, 30);
    frames(1);
    EXPECT_EQ(in.mousePosition(), glm::vec2(200, 30));
    EXPECT_TRUE(in.mouseDown());
    EXPECT_TRUE(in.mouseHeld());
    EXPECT_FALSE(in.mouseHeld(MouseButton::Right));
    EXPECT_EQ(in.touchCount(), 0);  // with mouse and keys the mouse is no finger

    // Moving with the button held changes the position but is not a new press.
    scripted.drag(210, 40);
    frames(1);
    EXPECT_FALSE(in.mouseDown());
    EXPECT_TRUE(in.mouseHeld());
    EXPECT_EQ(in.mousePosition(), glm::vec2(210, 40));

    scripted.release();
    frames(1);
    EXPECT_TRUE(in.mouseUp());
    EXPECT_FALSE(in.mouseHeld());
    frames(1);
    EXPECT_FALSE(in.mouseUp());
}

// A release that would undo a press of the same frame is put off to the next one, and everything
// queued behind it waits too, so the order is kept. The four events take three frames: key down,
// then key up with mouse down, then mouse up. A game that looks once a frame would otherwise miss
// the press.
TEST_F(InputTest, APressQuickerThanAFrameIsSeenGoingDownThenUp) {
    Input& in = start(InputMode::Keys, raw);
    raw.add(InputEvent::keyDown(KeyCode::Space));
    raw.add(InputEvent::keyUp(KeyCode::Space));
    raw.add(InputEvent::mouseDown(MouseButton::Left, {5, 5}));
    raw.add(InputEvent::mouseUp(MouseButton::Left, {5, 5}));
    frames(1);
    EXPECT_TRUE(in.keyDown(KeyCode::Space));
    EXPECT_FALSE(in.keyUp(KeyCode::Space));
    EXPECT_FALSE(in.mouseDown());  // waits behind the key's release, in order
    frames(1);
    EXPECT_TRUE(in.keyUp(KeyCode::Space));
    EXPECT_TRUE(in.mouseDown());
    EXPECT_FALSE(in.mouseUp());
    frames(1);
    EXPECT_TRUE(in.mouseUp());
    EXPECT_FALSE(in.mouseHeld());
}

TEST_F(InputTest, ATapQuickerThanAFrameBeginsThenEnds) {
    Input& in = start(InputMode::Touch, raw);
    raw.add(InputEvent::fingerDown(4, {10, 10}));
    raw.add(InputEvent::fingerMove(4, {12, 10}));
    raw.add(InputEvent::fingerUp(4, {14, 10}));
    frames(1);
    ASSERT_EQ(in.touchCount(), 1);
    EXPECT_EQ(in.touch(0).phase, TouchPhase::Began);
    // The lift was held back until this frame so that Began could be seen first, and it brings the
    // final position of 14 with it.
    frames(1);
    ASSERT_EQ(in.touchCount(), 1);
    EXPECT_EQ(in.touch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(in.touch(0).position, glm::vec2(14, 10));
    frames(1);
    EXPECT_EQ(in.touchCount(), 0);
}

TEST_F(InputTest, WithTouchTheMouseIsFingerZeroAndKeysStillCount) {
    Input& in = start(InputMode::Touch);
    EXPECT_TRUE(in.touchSupported());
    scripted.drag(40, 40);  // moving without a button is no finger
    frames(1);
    EXPECT_EQ(in.touchCount(), 0);

    scripted.press(100, 50);
    frames(1);
    ASSERT_EQ(in.touchCount(), 1);
    EXPECT_EQ(in.touch(0).fingerId, 0);
    EXPECT_EQ(in.touch(0).phase, TouchPhase::Began);
    EXPECT_EQ(in.touch(0).position, glm::vec2(100, 50));
    EXPECT_TRUE(in.mouseDown());

    scripted.drag(130, 45);
    frames(1);
    EXPECT_EQ(in.touch(0).phase, TouchPhase::Moved);
    // Measured from the press: 130 - 100 = 30 and 45 - 50 = -5.
    EXPECT_EQ(in.touch(0).delta, glm::vec2(30, -5));
    frames(1);
    EXPECT_EQ(in.touch(0).phase, TouchPhase::Stationary);

    // The release and the key press concern different things, so neither has to wait and both
    // arrive in the same frame.
    scripted.release();
    scripted.keyDown(KeyCode::Escape);
    frames(1);
    ASSERT_EQ(in.touchCount(), 1);
    EXPECT_EQ(in.touch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(in.keyDown(KeyCode::Escape));
    frames(1);
    EXPECT_EQ(in.touchCount(), 0);
}

TEST_F(InputTest, TheModeDefaultsToTouchOnlyWithATouchScreen) {
    EXPECT_EQ(Input::defaultMode(raw), InputMode::Keys);
    raw.touchScreen = true;
    EXPECT_EQ(Input::defaultMode(raw), InputMode::Touch);
    EXPECT_EQ(inputModeByName("touch"), InputMode::Touch);
    EXPECT_EQ(inputModeByName("keys"), InputMode::Keys);
    // An unknown name gives no mode at all, not a default one.
    EXPECT_FALSE(inputModeByName("mouse").has_value());
    // The scripted source answers true in Touch mode, so it is the chosen mode that decides here
    // and not the source.
    EXPECT_FALSE(start(InputMode::Keys).touchSupported());
}

TEST_F(InputTest, CaptureTakesTheNextKeyPressedAndHidesItFromTheGame) {
    Input& in = start(InputMode::Keys);
    scripted.keyDown(KeyCode::LeftShift);
    frames(1);
    // The capture starts while LeftShift is still held, so the next event is the release of a key
    // pressed before it.
    in.beginKeyCapture();
    EXPECT_TRUE(in.capturingKey());

    scripted.keyUp(KeyCode::LeftShift);  // held before: its release is no capture, and is game input
    frames(1);
    EXPECT_FALSE(in.capturedKey().has_value());
    EXPECT_TRUE(in.keyUp(KeyCode::LeftShift));

    scripted.keyDown(KeyCode::Escape);
    frames(1);
    // The captured key can be read for this one frame, and taking it ends the capture without a
    // further call.
    EXPECT_EQ(in.capturedKey(), KeyCode::Escape);
    EXPECT_FALSE(in.capturingKey());
    EXPECT_FALSE(in.keyDown(KeyCode::Escape));
    EXPECT_FALSE(in.keyHeld(KeyCode::Escape));
    EXPECT_FALSE(in.anyKeyDown());

    // The release of the captured key is hidden as well; the game would otherwise see a key go up
    // that it never saw go down.
    scripted.keyUp(KeyCode::Escape);
    frames(1);
    EXPECT_FALSE(in.capturedKey().has_value());
    EXPECT_FALSE(in.keyUp(KeyCode::Escape));  // binding Escape does not also go Back

    scripted.keyDown(KeyCode::Escape);
    frames(1);
    EXPECT_TRUE(in.keyDown(KeyCode::Escape));  // the capture is over
}

TEST_F(InputTest, CaptureIgnoresAKeyAlreadyHeldAndCanBeCancelled) {
    Input& in = start(InputMode::Keys, raw);
    raw.add(InputEvent::keyDown(KeyCode::C));
    frames(1);
    in.beginKeyCapture();
    raw.add(InputEvent::keyDown(KeyCode::C));  // a device telling again of a key held
    frames(1);
    EXPECT_FALSE(in.capturedKey().has_value());
    // The repeated press changes nothing: the game still sees the key held, and the capture goes
    // on waiting for another one.
    EXPECT_TRUE(in.keyHeld(KeyCode::C));
    EXPECT_TRUE(in.capturingKey());

    // Once the capture is cancelled, the next key goes to the game as usual.
    in.cancelKeyCapture();
    raw.add(InputEvent::keyDown(KeyCode::Z));
    frames(1);
    EXPECT_FALSE(in.capturedKey().has_value());
    EXPECT_TRUE(in.keyDown(KeyCode::Z));
}

/// Hears the pointer go down on its object.
class Pressable : public Component {
public:
    // Written to the journal at each call, so a test can read which component was told and in
    // which order.
    std::string label;
    bool fail = false;

protected:
    void onPointerDown() override {
        // The label is noted before the throw, so a failing component still shows that it was
        // called.
        journal().push_back(label);
        if (fail) throw std::runtime_error("broken button");
    }
};

/// Everything under the pointer is one object, as long as the pointer is left of x = 500.
class OneTarget final : public PointerTargets {
public:
    Object* objectAt(glm::vec2 at) override {
        // Every question is noted, also one answered with null, so a test can check how often and
        // where Input asked.
        asked.push_back(at);
        return at.x < 500 ? target : nullptr;
    }
    Object* target = nullptr;
    std::vector<glm::vec2> asked;
};

TEST_F(InputTest, ThePointerGoingDownTellsEveryComponentOfTheObjectUnderIt) {
    Input& in = start(InputMode::Keys);
    Object& button = world().createObject("Button");
    auto& first = button.add<Pressable>();
    first.label = "first";
    first.fail = true;  // a failing hook does not keep the others from hearing it
    auto& second = button.add<Pressable>();
    second.label = "second";
    // A disabled component hears the pointer as well: the journal below expects "second".
    second.setEnabled(false);
    OneTarget targets;
    targets.target = &button;
    // Input is given a plain pointer to a local, so frames have to run while targets is still in
    // scope.
    in.setPointerTargets(&targets);

    scripted.press(100, 200);
    frames(1);
    EXPECT_EQ(journal(), (std::vector<std::string>{"first", "second"}));
    // The object is looked up once for the press, not once for each of its components.
    ASSERT_EQ(targets.asked.size(), 1u);
    EXPECT_EQ(targets.asked[0], glm::vec2(100, 200));

    scripted.drag(120, 200);
    frames(2);
    scripted.release();
    frames(1);
    EXPECT_EQ(journal().size(), 2u);  // only when it goes down

    // x = 600 is beyond the 500 where OneTarget stops answering, so there is no object to tell.
    scripted.press(600, 200);  // on nothing
    frames(1);
    scripted.release();
    frames(1);
    EXPECT_EQ(journal().size(), 2u);
}

// No pointer targets are set in this test, so the object pressed is found through the colliders
// the camera sees.
TEST_F(InputTest, ThePointerGoesDownOnTheColliderNearestTheCamera) {
    physics = std::make_unique<Physics>();
    world().addSystem(*physics);
    start(InputMode::Touch);
    Object& camera = world().createObject("Camera");
    camera.setTag("MainCamera");
    camera.transform().setPosition(glm::vec3(0, 0, -10));
    camera.add<Camera>();
    auto pressable = [&](const char* name, float z, glm::vec2 size) {
        Object& o = world().createObject(name);
        o.transform().setPosition(glm::vec3(0, 0, z));
        o.add<BoxCollider>().setSize(size);
        o.add<Pressable>().label = name;
    };
    // Seen from the camera at z = -10, the button at z = 1 is 11 away and the backdrop at z = 5 is
    // 15 away. The backdrop is created first, so the order of creation would give the wrong
    // answer.
    pressable("Backdrop", 5, {6, 6});
    pressable("Button", 1, {1, 1});
    // Presses are given in screen coordinates, so a point of the world's z = 0 plane is converted
    // through the main camera first.
    const auto screen = [&](glm::vec2 world) { return Camera::main()->worldToScreen(glm::vec3(world, 0)); };
    // Press and release get a frame each, so the button is up again before the next tap and every
    // tap is a press of its own.
    auto tap = [&](glm::vec2 world) {
        glm::vec2 at = screen(world);
        scripted.press(at.x, at.y);
        frames(1);
        scripted.release();
        frames(1);
    };

    // The button reaches 0.5 from the centre and the backdrop 3, so the first point lies in both,
    // (2, 1) only in the backdrop and (4, 0) in neither.
    tap({0.2f, -0.3f});  // both are there: the button is in front
    tap({2.0f, 1.0f});   // only the backdrop
    tap({4.0f, 0.0f});   // nothing
    EXPECT_EQ(journal(), (std::vector<std::string>{"Button", "Backdrop"}));
}

TEST_F(InputTest, WithTouchOnlyTheFirstFingerGoingDownCounts) {
    Input& in = start(InputMode::Touch, raw);
    Object& button = world().createObject("Button");
    button.add<Pressable>().label = "pressed";
    OneTarget targets;
    targets.target = &button;
    in.setPointerTargets(&targets);

    raw.add(InputEvent::fingerDown(1, {10, 10}));
    frames(1);
    // The first finger is still down, so this one is not the pointer, although OneTarget would
    // give the button for x = 20 as well.
    raw.add(InputEvent::fingerDown(2, {20, 20}));
    frames(1);
    EXPECT_EQ(journal(), std::vector<std::string>{"pressed"});

    // The right mouse button does not count as the pointer either, so the journal keeps its single
    // entry.
    raw.add(InputEvent::mouseDown(MouseButton::Right, {30, 30}));
    frames(1);
    EXPECT_EQ(journal().size(), 1u);
}

TEST_F(InputTest, PumpHandsOverTheApplicationsEventsAndKeepsInputForTheFrame) {
    Input& in = start(InputMode::Keys, raw);
    raw.add(InputEvent::paused());
    raw.add(InputEvent::keyDown(KeyCode::A));
    raw.add(InputEvent::resized({800, 600}));
    // Takes the source's events at once, returns those meant for the application in their order,
    // and keeps the key press between them for the next frame.
    auto app = in.pump();
    ASSERT_EQ(app.size(), 2u);
    EXPECT_EQ(app[0].kind, InputEvent::Kind::Paused);
    EXPECT_EQ(app[1].kind, InputEvent::Kind::Resized);
    EXPECT_EQ(app[1].size, glm::ivec2(800, 600));
    // The key press is waiting but has no effect yet: key state changes in a frame and not in
    // pump().
    EXPECT_FALSE(in.keyHeld(KeyCode::A));

    raw.add(InputEvent::quit());  // came during the frame: the next pump has it
    // This frame applies the key kept back by pump(). It also meets the quit event, which it must
    // keep for the next pump() and not drop.
    frames(1);
    EXPECT_TRUE(in.keyDown(KeyCode::A));
    app = in.pump();
    ASSERT_EQ(app.size(), 1u);
    EXPECT_EQ(app[0].kind, InputEvent::Kind::Quit);
    // Each application event is handed over once.
    EXPECT_TRUE(in.pump().empty());
}

TEST_F(InputTest, CurrentIsTheLiveInput) {
    // Relies on the Input of any earlier test being gone, which TearDown() sees to.
    EXPECT_FALSE(Input::exists());
    EXPECT_THROW(Input::current(), std::logic_error);
    Input& in = start(InputMode::Keys);
    EXPECT_EQ(&Input::current(), &in);
}

}  // namespace
}  // namespace zarn
