#pragma once

namespace zarn {

class Collider;

/// The press of a sprite button, the one rule that every kind of button follows, whatever it does when clicked
/// and however it looks. A button asks once a frame and shows the look it is given.
///
/// By touch a button clicks when exactly one finger comes down on it, and looks pressed for that frame; a second
/// finger cancels every press. By mouse it looks pressed while the left button is held over it, normal as soon
/// as the pointer leaves it, and clicks when the button is released over it, having been pressed on it: moving off
/// before releasing gives no click, and neither does a release over a button that a closing one in front
/// uncovered. A disabled button never clicks and looks normal.
///
/// "Over it" means that the physics point query at the pointer returns the button's hit area, so a button in
/// front shields the ones behind it. A button without a hit area never clicks.
class PressGesture {
public:
    enum class Look { Unchanged, Normal, Pressed };

    /// What the pointer did to one button in this frame.
    struct Step {
        bool clicked = false;
        Look look = Look::Unchanged;
    };

    PressGesture() = delete;

    /// The press of a button whose hit area is `hitArea`, in this frame.
    static Step step(const Collider* hitArea, bool enabled = true);
    /// Whether the pointer went down on `hitArea` in this frame (a finger began, or the left mouse button went
    /// down): the tap that buttons clicking at once, without a pressed look, react to.
    static bool tapped(const Collider* hitArea, bool enabled = true);
    /// Whether the point query at the pointer's world point returns `hitArea`.
    static bool isUnderPointer(const Collider* hitArea);
};

}  // namespace zarn
