#pragma once

#include <string>

#include <glm/vec2.hpp>

namespace zarn {
class Object;
}

namespace zarn::playtest {

class Playtest;

/// The campaign's hand on menus and dialogs. It taps a thing only once it has looked at it for a moment, as a
/// player reads a dialog before answering it, and one thing at a time: the finger goes down before one frame and
/// comes up before the next. What it aims at is named, so that a new thing to tap starts a new look.
class CampaignHand {
public:
    /// `lookSeconds`: how long a thing must have been aimed at before it is tapped.
    explicit CampaignHand(double lookSeconds) : lookSeconds_(lookSeconds) {}

    /// Before every frame: time passes, and a finger that went down last frame comes up. True when it did,
    /// so that nothing else presses in this frame.
    bool lift(Playtest& playtest);
    /// Aims at `object` and taps it (the middle of its collider, else its position) once it has been looked at
    /// for the look time, `longer` seconds more; true when it tapped now.
    bool tap(Playtest& playtest, const Object& object, double longer = 0);
    /// The same at a point of the screen named `what`, in pixels from the bottom left.
    bool tapAt(Playtest& playtest, const std::string& what, glm::vec2 screen, double longer = 0);
    /// Presses Back (the Escape key) once the look time has passed.
    bool back(Playtest& playtest);
    /// Drags a finger from one point of the screen to another over a few frames, as a list is pushed along, once
    /// the look time has passed; true when it started.
    bool swipe(Playtest& playtest, glm::vec2 from, glm::vec2 to);
    /// Looks away: the next thing aimed at is looked at afresh.
    void idle() { aimed_.clear(); }

    double now() const { return now_; }
    /// How many times in a row the thing aimed at has been tapped: a tap that leads nowhere is tried again.
    int repeats() const { return repeats_; }

private:
    /// Whether the thing named has been aimed at long enough to act on it.
    bool ready(const std::string& what, double longer);

    double lookSeconds_;
    double now_ = 0;
    std::string aimed_;
    double aimedSince_ = 0;
    std::string tapped_;
    double tappedAt_ = -1e9;
    int repeats_ = 0;
    enum class Held { None, Pointer, Back } held_ = Held::None;
    /// A swipe under way: where it goes, and how many of its frames are left.
    glm::vec2 swipeFrom_{0.0f}, swipeTo_{0.0f};
    int swipeLeft_ = 0;
};

}  // namespace zarn::playtest
