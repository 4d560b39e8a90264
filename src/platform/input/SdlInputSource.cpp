/*
 * Drains SDL's event queue and rewrites what the game cares about as InputEvents, in the order SDL
 * reports it. poll picks the case; helpers translate keys and buttons and bring mouse and finger
 * positions into one pixel space with y growing upwards. Events without a counterpart are dropped.
 * Apart from the window pointer, the only state kept between polls is whether the game is paused,
 * which pause alone changes.
 */
#include "platform/input/SdlInputSource.h"

#include <SDL.h>

#include <utility>

namespace zarn {
namespace {

// Keys whose symbol is not their own character.
constexpr std::pair<SDL_Keycode, KeyCode> specialKeys[] = {
    {SDLK_CLEAR, KeyCode::Clear},
    {SDLK_PAUSE, KeyCode::Pause},
    {SDLK_AC_BACK, KeyCode::Escape},
    {SDLK_KP_0, KeyCode::Keypad0},
    {SDLK_KP_1, KeyCode::Keypad1},
    {SDLK_KP_2, KeyCode::Keypad2},
    {SDLK_KP_3, KeyCode::Keypad3},
    {SDLK_KP_4, KeyCode::Keypad4},
    {SDLK_KP_5, KeyCode::Keypad5},
    {SDLK_KP_6, KeyCode::Keypad6},
    {SDLK_KP_7, KeyCode::Keypad7},
    {SDLK_KP_8, KeyCode::Keypad8},
    {SDLK_KP_9, KeyCode::Keypad9},
    {SDLK_KP_PERIOD, KeyCode::KeypadPeriod},
    {SDLK_KP_DIVIDE, KeyCode::KeypadDivide},
    {SDLK_KP_MULTIPLY, KeyCode::KeypadMultiply},
    {SDLK_KP_MINUS, KeyCode::KeypadMinus},
    {SDLK_KP_PLUS, KeyCode::KeypadPlus},
    {SDLK_KP_ENTER, KeyCode::KeypadEnter},
    {SDLK_KP_EQUALS, KeyCode::KeypadEquals},
    {SDLK_UP, KeyCode::UpArrow},
    {SDLK_DOWN, KeyCode::DownArrow},
    {SDLK_RIGHT, KeyCode::RightArrow},
    {SDLK_LEFT, KeyCode::LeftArrow},
    {SDLK_INSERT, KeyCode::Insert},
    {SDLK_HOME, KeyCode::Home},
    {SDLK_END, KeyCode::End},
    {SDLK_PAGEUP, KeyCode::PageUp},
    {SDLK_PAGEDOWN, KeyCode::PageDown},
    {SDLK_F1, KeyCode::F1},
    {SDLK_F2, KeyCode::F2},
    {SDLK_F3, KeyCode::F3},
    {SDLK_F4, KeyCode::F4},
    {SDLK_F5, KeyCode::F5},
    {SDLK_F6, KeyCode::F6},
    {SDLK_F7, KeyCode::F7},
    {SDLK_F8, KeyCode::F8},
    {SDLK_F9, KeyCode::F9},
    {SDLK_F10, KeyCode::F10},
    {SDLK_F11, KeyCode::F11},
    {SDLK_F12, KeyCode::F12},
    {SDLK_F13, KeyCode::F13},
    {SDLK_F14, KeyCode::F14},
    {SDLK_F15, KeyCode::F15},
    {SDLK_NUMLOCKCLEAR, KeyCode::Numlock},
    {SDLK_CAPSLOCK, KeyCode::CapsLock},
    {SDLK_SCROLLLOCK, KeyCode::ScrollLock},
    {SDLK_RSHIFT, KeyCode::RightShift},
    {SDLK_LSHIFT, KeyCode::LeftShift},
    {SDLK_RCTRL, KeyCode::RightControl},
    {SDLK_LCTRL, KeyCode::LeftControl},
    {SDLK_RALT, KeyCode::RightAlt},
    {SDLK_LALT, KeyCode::LeftAlt},
};

// Codes 1 to 127 are cast straight across, so SDL's 32 for the space bar stays 32; the rest are
// looked up in specialKeys. None means the game has no such key, and poll then drops the event.
KeyCode keyOf(SDL_Keycode symbol) {
    // Printable keys and the few control characters (Backspace, Tab, Return, Escape, Delete) are their own
    // character, as our codes are.
    if (symbol > 0 && symbol < 128) {
        auto key = static_cast<KeyCode>(symbol);
        // The cast accepts any number, even one that no enumerator has; the name table decides
        // whether it is a real key.
        return keyName(key).empty() ? KeyCode::None : key;
    }
    for (const auto& [sdl, key] : specialKeys)
        if (sdl == symbol) return key;
    return KeyCode::None;
}

// Writes `out` only when it returns true. The extra buttons of some mice give false and leave it
// untouched, so the caller must not read it then.
bool buttonOf(Uint8 sdl, MouseButton& out) {
    switch (sdl) {
        case SDL_BUTTON_LEFT: out = MouseButton::Left; return true;
        case SDL_BUTTON_RIGHT: out = MouseButton::Right; return true;
        case SDL_BUTTON_MIDDLE: out = MouseButton::Middle; return true;
        default: return false;
    }
}

bool isScreenTouch(SDL_TouchID device) {
    // The touches the mouse makes and those of a touch pad move no finger on the screen. A device SDL does not
    // know (a touch put on the queue by hand rather than by a driver) is taken for the screen.
    if (device == SDL_MOUSE_TOUCHID) return false;
    const SDL_TouchDeviceType type = SDL_GetTouchDeviceType(device);
    // An indirect device, such as a touch pad, has one of the remaining types and is refused.
    return type == SDL_TOUCH_DEVICE_DIRECT || type == SDL_TOUCH_DEVICE_INVALID;
}

}  // namespace

SdlInputSource::SdlInputSource(SDL_Window* window) : window_(window) {
    // Without these two hints one tap could arrive twice, as a touch and as a click, and a click
    // likewise.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // Otherwise the system's Back button closes the game instead of reaching it as a key.
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
}

// Asks SDL anew on each call, so a screen attached later counts once SDL lists it. With no touch
// device the loop does not run and the answer is false.
bool SdlInputSource::hasTouchScreen() const {
    for (int i = 0; i < SDL_GetNumTouchDevices(); ++i)
        if (SDL_GetTouchDeviceType(SDL_GetTouchDevice(i)) == SDL_TOUCH_DEVICE_DIRECT) return true;
    return false;
}

// The scale is worked out on each call, so resizing the window or moving it to a denser display
// needs no update here. If 800 by 600 points hold 1600 by 1200 pixels, the point 0, 0 becomes 1,
// 1199: the centre of the two-by-two block of pixels in the top-left corner.
glm::vec2 SdlInputSource::fromWindow(float x, float y) const {
    // Mouse coordinates count window points from the top left; a point may hold several pixels on a dense
    // display. The middle of the pixel under the pointer is what it points at.
    int w = 1, h = 1, pw = 1, ph = 1;
    SDL_GetWindowSize(window_, &w, &h);
    SDL_GetWindowSizeInPixels(window_, &pw, &ph);
    // A window without width or height would mean dividing by zero; a scale of 1 keeps the
    // position finite.
    const float sx = w > 0 ? static_cast<float>(pw) / static_cast<float>(w) : 1.0f;
    const float sy = h > 0 ? static_cast<float>(ph) / static_cast<float>(h) : 1.0f;
    return {(x + 0.5f) * sx, static_cast<float>(ph) - (y + 0.5f) * sy};
}

// SDL gives fingers as fractions of the window with y growing downwards, so y is flipped and no
// half point is added. In 800 by 600 pixels, 0.25, 0.25 becomes 200, 450.
glm::vec2 SdlInputSource::fromNormalised(float x, float y) const {
    int pw = 0, ph = 0;
    SDL_GetWindowSizeInPixels(window_, &pw, &ph);
    return {x * static_cast<float>(pw), (1.0f - y) * static_cast<float>(ph)};
}

// Folds SDL's several notices of one change into one: after WILLENTERBACKGROUND has paused the
// game, DIDENTERBACKGROUND finds paused_ set and adds nothing.
void SdlInputSource::pause(bool paused, std::vector<InputEvent>& events) {
    // Both the application's and the window's events report it, often twice; only the change counts.
    if (paused == paused_) return;
    paused_ = paused;
    if (paused) {
        // Fingers lifted while the game is away are never reported.
        events.push_back(InputEvent::touchesCancelled());
        // Comes after the cancellation, so a reader taking the events in order lets go of the
        // fingers before it learns of the pause.
        events.push_back(InputEvent::paused());
    } else {
        events.push_back(InputEvent::resumed());
    }
}

// Runs until SDL's queue is empty, so one call may append many events or none; what `events`
// already holds stays. SDL_PollEvent also gathers the system's events, which SDL allows only on
// the thread that initialised video.
void SdlInputSource::poll(std::vector<InputEvent>& events) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
            // Leaves only the switch, so events queued behind a quit are still delivered.
            case SDL_APP_TERMINATING: events.push_back(InputEvent::quit()); break;
            case SDL_APP_WILLENTERBACKGROUND:
            case SDL_APP_DIDENTERBACKGROUND: pause(true, events); break;
            case SDL_APP_WILLENTERFOREGROUND:
            case SDL_APP_DIDENTERFOREGROUND: pause(false, events); break;
            case SDL_WINDOWEVENT:
                switch (e.window.event) {
                    case SDL_WINDOWEVENT_MINIMIZED: pause(true, events); break;
                    case SDL_WINDOWEVENT_RESTORED: pause(false, events); break;
                    case SDL_WINDOWEVENT_SIZE_CHANGED: {
                        int pw = 0, ph = 0;
                        // The event itself carries the size in window points, while the game works
                        // in pixels, so the size is asked for here.
                        SDL_GetWindowSizeInPixels(window_, &pw, &ph);
                        events.push_back(InputEvent::resized({pw, ph}));
                        break;
                    }
                    default: break;
                }
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP: {
                // A key held down makes the system send further key downs; only the first is a
                // press.
                if (e.key.repeat) break;
                KeyCode key = keyOf(e.key.keysym.sym);
                if (key == KeyCode::None) break;
                events.push_back(e.type == SDL_KEYDOWN ? InputEvent::keyDown(key) : InputEvent::keyUp(key));
                break;
            }
            case SDL_MOUSEMOTION:
                // Mouse events made from a finger carry this id; the finger already arrives as a
                // touch.
                if (e.motion.which == SDL_TOUCH_MOUSEID) break;
                events.push_back(InputEvent::mouseMove(fromWindow(e.motion.x, e.motion.y)));
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: {
                MouseButton button;
                // `button` has no value until buttonOf returns true, so this test must stay ahead
                // of its use below.
                if (e.button.which == SDL_TOUCH_MOUSEID || !buttonOf(e.button.button, button)) break;
                glm::vec2 at = fromWindow(e.button.x, e.button.y);
                events.push_back(e.type == SDL_MOUSEBUTTONDOWN ? InputEvent::mouseDown(button, at)
                                                               : InputEvent::mouseUp(button, at));
                break;
            }
            case SDL_MOUSEWHEEL: {
                if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
                // Under reversed ("natural") scrolling SDL marks the values as flipped; the sign
                // turns them back, so -1.5 becomes 1.5. The precise values keep fractions of a
                // step.
                const float sign = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
                events.push_back(InputEvent::mouseWheel({e.wheel.preciseX * sign, e.wheel.preciseY * sign}));
                break;
            }
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                if (!isScreenTouch(e.tfinger.touchId)) break;
                glm::vec2 at = fromNormalised(e.tfinger.x, e.tfinger.y);
                long long id = static_cast<long long>(e.tfinger.fingerId);
                events.push_back(e.type == SDL_FINGERDOWN     ? InputEvent::fingerDown(id, at)
                                 : e.type == SDL_FINGERMOTION ? InputEvent::fingerMove(id, at)
                                                              : InputEvent::fingerUp(id, at));
                break;
            }
            default: break;
        }
    }
}

}  // namespace zarn
