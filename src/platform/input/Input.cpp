/*
 * Turns the source's events into the state of keys, mouse and fingers that holds for one frame.
 * poll sorts events into application ones, which pump hands out, and input ones, which queue up
 * until frameStart applies them. Applying stops at the first event that a device refuses, and
 * after that the pointer press, if any, is sent to the object under it.
 */
#include "platform/input/Input.h"

#include <stdexcept>
#include <utility>

#include "platform/scene/Hooks.h"
#include "platform/scene/World.h"

namespace zarn {
namespace {

// The Input made last. A destructor clears it only if it still points to that object, so a
// replacement built before the old one dies stays current.
Input* currentInput = nullptr;

}  // namespace

Input::Input(InputSource& source, InputMode mode) : source_(source), mode_(mode) { currentInput = this; }

Input::~Input() {
    if (currentInput == this) currentInput = nullptr;
}

Input& Input::current() {
    if (!currentInput) throw std::logic_error("no Input exists");
    return *currentInput;
}

bool Input::exists() { return currentInput != nullptr; }

InputMode Input::defaultMode(const InputSource& source) {
    return source.hasTouchScreen() ? InputMode::Touch : InputMode::Keys;
}

void Input::poll() {
    std::vector<InputEvent> fresh;
    source_.poll(fresh);
    // isApplication compares enum values, so the split relies on application kinds standing last
    // in Kind.
    for (const auto& e : fresh) (e.isApplication() ? application_ : queue_).push_back(e);
}

std::vector<InputEvent> Input::pump() {
    poll();
    return std::exchange(application_, {});
}

void Input::frameStart(const Time&) {
    // Polled again here, so that what came since the frame loop's pump is not a frame late.
    poll();
    keyboard_.beginFrame();
    mouse_.beginFrame();
    touches_.beginFrame();
    // Counts the events accepted. With the second of three refused, one is erased and two stay
    // queued in order.
    size_t applied = 0;
    while (applied < queue_.size() && apply(queue_[applied])) ++applied;
    queue_.erase(queue_.begin(), queue_.begin() + static_cast<std::ptrdiff_t>(applied));
    touches_.endFrame();
    // Comes last, so hooks see the finished state of this frame.
    dispatchPointerDown();
}

bool Input::apply(const InputEvent& e) {
    using Kind = InputEvent::Kind;
    // False means the event was refused and must stay in the queue; true lets it be removed.
    switch (e.kind) {
        case Kind::KeyDown: return keyboard_.press(e.key);
        case Kind::KeyUp: return keyboard_.release(e.key);
        case Kind::MouseMove:
        case Kind::MouseDown:
        case Kind::MouseUp: return applyMouse(e);
        case Kind::MouseWheel: mouse_.turnWheel(e.wheel); return true;
        // The false marks a real finger, so device finger 0 stays distinct from mouseFinger, which
        // is {0, true}.
        case Kind::FingerDown: return touches_.down({e.finger, false}, e.position);
        case Kind::FingerMove: return touches_.move({e.finger, false}, e.position);
        case Kind::FingerUp: return touches_.up({e.finger, false}, e.position);
        case Kind::TouchesCancelled: return touches_.cancelAll();
        default: return true;
    }
}

bool Input::applyMouse(const InputEvent& e) {
    using Kind = InputEvent::Kind;
    // Right and middle buttons never act as a finger, though their events still move the mouse.
    const bool finger = mode_ == InputMode::Touch && (e.kind == Kind::MouseMove || e.button == MouseButton::Left);
    // The button is asked first: it refuses exactly when its finger would, and before anything changed.
    if (e.kind == Kind::MouseDown && !mouse_.press(e.button)) return false;
    if (e.kind == Kind::MouseUp && !mouse_.release(e.button)) return false;
    mouse_.move(e.position);
    if (!finger) return true;
    switch (e.kind) {
        case Kind::MouseDown: return touches_.down(mouseFinger, e.position);
        case Kind::MouseUp: return touches_.up(mouseFinger, e.position);
        default: return touches_.move(mouseFinger, e.position);
    }
}

void Input::dispatchPointerDown() {
    if (!World::exists()) return;
    glm::vec2 at;
    if (mode_ == InputMode::Touch) {
        // Only the oldest touch counts: a second finger landing while the first is held sends
        // nothing.
        if (touches_.count() == 0 || touches_.at(0).phase != TouchPhase::Began) return;
        at = touches_.at(0).position;
    } else {
        if (!mouse_.wentDown(MouseButton::Left)) return;
        at = mouse_.position();
    }
    Object* target = targets_->objectAt(at);
    if (!target) return;
    // Handles, since a hook may destroy or add components of its own object.
    std::vector<Ref<Component>> listeners;
    for (const auto& c : target->components()) listeners.emplace_back(c.get());
    for (const auto& ref : listeners) {
        // Checked just before each call, because an earlier listener may have destroyed this
        // component or deactivated its object.
        Component* c = ref.tryGet();
        if (!c || c->destroyed() || !c->object().activeInHierarchy()) continue;
        try {
            Hooks::pointerDown(*c);
        } catch (const std::exception& e) {
            World::current().reportHookError(&c->object(), "onPointerDown", e);
        }
    }
}

}  // namespace zarn
