/*
 * Checks how SdlInputSource turns SDL events into InputEvents. The fixture opens a hidden window,
 * the tests push hand-made events into SDL's queue, and poll() has the source drain them into a
 * fresh list, which is compared by kind, order and payload. SetUp polls once so that events from
 * the window's creation don't mix with those a test pushes. The source remembers whether it is
 * paused from one poll to the next, which the last test relies on.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <vector>

#include "platform/input/SdlInputSource.h"

namespace zarn {
namespace {

/// A hidden window on SDL's dummy video, whose event queue the test fills by hand.
class SdlInputSourceTest : public ::testing::Test {
protected:
    void SetUp() override {
        // SDL_Init picks the video driver, so the hint has to be set before it.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
        window = SDL_CreateWindow("input", 0, 0, 320, 200, SDL_WINDOW_HIDDEN);
        ASSERT_NE(window, nullptr) << SDL_GetError();
        source = std::make_unique<SdlInputSource>(window);
        poll();  // whatever the window's creation said
    }
    void TearDown() override {
        // The source was given the window, so it goes first, then the window, then SDL. GoogleTest
        // runs TearDown even after a failed ASSERT in SetUp, so source and window may still be
        // null here.
        source.reset();
        if (window) SDL_DestroyWindow(window);
        SDL_Quit();
    }
    std::vector<InputEvent> poll() {
        std::vector<InputEvent> events;
        source->poll(events);
        return events;
    }
    // SDL copies the event into its queue, so a caller may alter the same struct and push it
    // again. SDL_PushEvent returns 1 when the event was queued and 0 when a filter dropped it. A
    // failed ASSERT leaves this helper, not the test that called it.
    void push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }
    void pushKey(Uint32 type, SDL_Keycode symbol, Uint8 repeat = 0) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = symbol;
        e.key.repeat = repeat;
        push(e);
    }
    void pushWindow(Uint8 event) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = event;
        e.window.windowID = SDL_GetWindowID(window);
        push(e);
    }

    SDL_Window* window = nullptr;
    std::unique_ptr<SdlInputSource> source;
};

TEST_F(SdlInputSourceTest, KeysArriveByTheirOwnCodes) {
    struct Case {
        SDL_Keycode sdl;
        KeyCode key;
    };
    // The mapping is not one to one: SDLK_ESCAPE and SDLK_AC_BACK both have to arrive as Escape.
    const Case cases[] = {
        {SDLK_UP, KeyCode::UpArrow},
        {SDLK_LEFT, KeyCode::LeftArrow},
        {SDLK_a, KeyCode::A},
        {SDLK_z, KeyCode::Z},
        {SDLK_7, KeyCode::Alpha7},
        {SDLK_SPACE, KeyCode::Space},
        {SDLK_SLASH, KeyCode::Slash},
        {SDLK_ESCAPE, KeyCode::Escape},
        {SDLK_AC_BACK, KeyCode::Escape},
        {SDLK_BACKSPACE, KeyCode::Backspace},
        {SDLK_DELETE, KeyCode::Delete},
        {SDLK_KP_0, KeyCode::Keypad0},
        {SDLK_KP_9, KeyCode::Keypad9},
        {SDLK_KP_ENTER, KeyCode::KeypadEnter},
        {SDLK_F1, KeyCode::F1},
        {SDLK_F15, KeyCode::F15},
        {SDLK_LSHIFT, KeyCode::LeftShift},
        {SDLK_RCTRL, KeyCode::RightControl},
        {SDLK_RALT, KeyCode::RightAlt},
        {SDLK_NUMLOCKCLEAR, KeyCode::Numlock},
    };
    for (const auto& c : cases) {
        pushKey(SDL_KEYDOWN, c.sdl);
        pushKey(SDL_KEYDOWN, c.sdl, 1);  // held long enough to repeat: no new press
        pushKey(SDL_KEYUP, c.sdl);
        auto events = poll();
        SCOPED_TRACE(keyName(c.key));
        ASSERT_EQ(events.size(), 2u);
        EXPECT_EQ(events[0].kind, InputEvent::Kind::KeyDown);
        EXPECT_EQ(events[0].key, c.key);
        EXPECT_EQ(events[1].kind, InputEvent::Kind::KeyUp);
        EXPECT_EQ(events[1].key, c.key);
    }
    pushKey(SDL_KEYDOWN, SDLK_QUOTE);  // no code of ours
    pushKey(SDL_KEYDOWN, SDLK_MENU);
    EXPECT_TRUE(poll().empty());
}

// SDL counts rows down from the top, the source up from the bottom, and it reports the pixel's
// centre. In the window of 200 rows, (10, 20) becomes (10 + 0.5, 200 - 20 - 0.5) = (10.5, 179.5),
// and row 199 becomes 0.5. Halves are exact in a float, so plain equality will do.
TEST_F(SdlInputSourceTest, MousePositionsCountFromTheBottomLeft) {
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = 10;
    e.button.y = 20;
    push(e);
    e.type = SDL_MOUSEBUTTONUP;
    e.button.button = SDL_BUTTON_RIGHT;
    e.button.x = 0;
    e.button.y = 199;
    push(e);
    // Nothing but this field differs from the event before, so it alone accounts for the third
    // push giving no event.
    e.button.which = SDL_TOUCH_MOUSEID;  // made from a touch: not the mouse
    push(e);
    auto events = poll();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].kind, InputEvent::Kind::MouseDown);
    EXPECT_EQ(events[0].button, MouseButton::Left);
    EXPECT_EQ(events[0].position, glm::vec2(10.5f, 179.5f));
    EXPECT_EQ(events[1].kind, InputEvent::Kind::MouseUp);
    EXPECT_EQ(events[1].button, MouseButton::Right);
    EXPECT_EQ(events[1].position, glm::vec2(0.5f, 0.5f));
}

// Finger positions are scaled by the window's size with y flipped, and no half pixel is added:
// (0.25, 0.5) becomes (0.25 * 320, (1 - 0.5) * 200) = (80, 100). The edges belong to the range, so
// (1, 0) gives (320, 200).
TEST_F(SdlInputSourceTest, FingersCountInPixelsFromTheBottomLeftEachByItsId) {
    auto pushFinger = [&](Uint32 type, SDL_TouchID device, SDL_FingerID finger, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = device;
        e.tfinger.fingerId = finger;
        e.tfinger.x = x;
        e.tfinger.y = y;
        e.tfinger.pressure = 1.0f;
        e.tfinger.windowID = SDL_GetWindowID(window);
        push(e);
    };
    // Two fingers down together, one slides, both lift; SDL gives the window's touches from its top left, 0 to 1.
    pushFinger(SDL_FINGERDOWN, 3, 11, 0.25f, 0.5f);
    pushFinger(SDL_FINGERDOWN, 3, 12, 0.75f, 0.1f);
    pushFinger(SDL_FINGERMOTION, 3, 12, 1.0f, 0.0f);
    pushFinger(SDL_FINGERDOWN, SDL_MOUSE_TOUCHID, 1, 0.5f, 0.5f);  // the mouse's own: not the screen
    pushFinger(SDL_FINGERUP, 3, 11, 0.25f, 0.5f);
    pushFinger(SDL_FINGERUP, 3, 12, 0.0f, 1.0f);
    const auto events = poll();
    struct Expected {
        InputEvent::Kind kind;
        long long finger;
        glm::vec2 at;
    };
    const Expected expected[] = {
        {InputEvent::Kind::FingerDown, 11, {80, 100}},  {InputEvent::Kind::FingerDown, 12, {240, 180}},
        {InputEvent::Kind::FingerMove, 12, {320, 200}}, {InputEvent::Kind::FingerUp, 11, {80, 100}},
        {InputEvent::Kind::FingerUp, 12, {0, 0}},
    };
    // Has to stop the test on a mismatch, since the loop below indexes expected by the number of
    // events.
    ASSERT_EQ(events.size(), std::size(expected));
    for (size_t i = 0; i < events.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(events[i].kind, expected[i].kind);
        EXPECT_EQ(events[i].finger, expected[i].finger);
        EXPECT_EQ(events[i].position, expected[i].at);
    }
}

// Minimising and going to the background both ask for a pause, yet one pause is reported, with the
// touches cancelled before it. The second restore is dropped in the same way, because the source
// has already resumed.
TEST_F(SdlInputSourceTest, MinimisingPausesOnceAndRestoringResumes) {
    pushWindow(SDL_WINDOWEVENT_MINIMIZED);
    SDL_Event e{};
    e.type = SDL_APP_DIDENTERBACKGROUND;
    push(e);
    auto events = poll();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].kind, InputEvent::Kind::TouchesCancelled);
    EXPECT_EQ(events[1].kind, InputEvent::Kind::Paused);

    pushWindow(SDL_WINDOWEVENT_RESTORED);
    pushWindow(SDL_WINDOWEVENT_RESTORED);
    e.type = SDL_QUIT;
    push(e);
    events = poll();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].kind, InputEvent::Kind::Resumed);
    EXPECT_EQ(events[1].kind, InputEvent::Kind::Quit);
}

}  // namespace
}  // namespace zarn
