#pragma once

#include <optional>
#include <vector>

#include "platform/input/InputEvent.h"
#include "platform/input/InputMode.h"
#include "platform/input/InputSource.h"
#include "platform/input/Keyboard.h"
#include "platform/input/Mouse.h"
#include "platform/input/PhysicsPointerTargets.h"
#include "platform/input/Touch.h"
#include "platform/input/TouchScreen.h"
#include "platform/scene/System.h"

namespace zarn {

/// The player's input as seen in the current frame: fingers, mouse and keys, read by the game at any point of a
/// frame and the same all through it. Updated first thing in each frame (frameStart) from the events of its
/// InputSource; the app and tests make one and add it to the world. One at a time, reached by Input::current().
///
/// The game is played by touch or with mouse and keys, chosen once (mode()). In touch mode the mouse's left
/// button and position also act as a finger, and the keys are read as ever (Escape is Back).
///
/// An event that would undo what the same key, button or finger did earlier in the frame waits for the next
/// frame, with every event after it: a tap quicker than a frame is seen going down in one frame and up in the
/// next, never lost.
///
/// When the pointer goes down (in touch mode the first finger, which may be the mouse; otherwise the left
/// mouse button), every component of the object whose collider is under it (nearest the camera, by
/// PhysicsPointerTargets unless told otherwise) hears onPointerDown, in frameStart, enabled or not.
class Input final : public System {
public:
    /// `source` must outlive this Input.
    Input(InputSource& source, InputMode mode);
    ~Input() override;
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;

    static Input& current();
    static bool exists();
    /// Touch when the source has a touch screen, else keys; for when no one chose.
    static InputMode defaultMode(const InputSource& source);

    InputMode mode() const { return mode_; }
    bool touchSupported() const { return mode_ == InputMode::Touch; }

    // Fingers: oldest first; index 0 is the first finger down. ---------------------------------------------
    int touchCount() const { return touches_.count(); }
    /// Throws std::out_of_range for an index not below touchCount().
    const Touch& touch(int index) const { return touches_.at(index); }

    // The mouse (in both modes) ----------------------------------------------------------------------------
    glm::vec2 mousePosition() const { return mouse_.position(); }  ///< Pixels from the bottom left.
    bool mouseHeld(MouseButton b = MouseButton::Left) const { return mouse_.held(b); }
    bool mouseDown(MouseButton b = MouseButton::Left) const { return mouse_.wentDown(b); }  ///< This frame.
    bool mouseUp(MouseButton b = MouseButton::Left) const { return mouse_.wentUp(b); }      ///< This frame.
    glm::vec2 mouseWheel() const { return mouse_.wheel(); }  ///< Steps this frame, y positive away.

    // Keys ------------------------------------------------------------------------------------------------
    bool keyHeld(KeyCode key) const { return keyboard_.held(key); }
    bool keyDown(KeyCode key) const { return keyboard_.wentDown(key); }  ///< This frame.
    bool keyUp(KeyCode key) const { return keyboard_.wentUp(key); }      ///< This frame.
    /// Some key went down this frame (mouse buttons are not keys).
    bool anyKeyDown() const { return keyboard_.anyWentDown(); }

    // Capturing a key, to bind it ---------------------------------------------------------------------------
    /// The next key that goes down from the next frame on (not one held already) is captured: capturedKey()
    /// gives it in that frame, and the capture ends. That press is not game input: the key reads as neither
    /// down nor held, nor its release as up, so binding Escape does not also go Back.
    void beginKeyCapture() { keyboard_.beginCapture(); }
    void cancelKeyCapture() { keyboard_.cancelCapture(); }
    bool capturingKey() const { return keyboard_.capturing(); }
    /// The key captured in this frame, if one was.
    std::optional<KeyCode> capturedKey() const { return keyboard_.captured(); }

    /// Where to look for what the pointer went down on; null goes back to the physics point query. Must outlive
    /// its use.
    void setPointerTargets(PointerTargets* targets) { targets_ = targets ? targets : &physicsTargets_; }

    /// What happened to the application since the last call (resized, paused, resumed, quit), oldest first.
    /// The frame loop calls it before each frame, and also while paused, when no frame runs; the input events
    /// it reads wait for the next frame.
    std::vector<InputEvent> pump();

    void frameStart(const Time& time) override;

private:
    void poll();
    bool apply(const InputEvent& e);
    bool applyMouse(const InputEvent& e);
    void dispatchPointerDown();

    static constexpr TouchScreen::Origin mouseFinger{0, true};

    InputSource& source_;
    InputMode mode_;
    PhysicsPointerTargets physicsTargets_;
    PointerTargets* targets_ = &physicsTargets_;
    Keyboard keyboard_;
    Mouse mouse_;
    TouchScreen touches_;
    std::vector<InputEvent> queue_;  ///< input events not yet applied, oldest first
    std::vector<InputEvent> application_;
};

}  // namespace zarn
