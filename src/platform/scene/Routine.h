#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace zarn {

class Component;
struct RoutineTask;

/// A sequence that runs over several frames, written as a C++20 coroutine and owned by a component:
///
///     Routine Geiser::erupt() {
///         while (tooFar()) co_await seconds(0.5f);
///         co_await nextFrame();
///     }
///
/// A routine may co_await another routine, which then runs to its end first. Take arguments by value:
/// the routine outlives the caller's frame. Keep capturing lambdas out of co_await expressions (GCC 12
/// destroys their temporaries twice): name the lambda first, then `co_await until(ready)`.
class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle finished) noexcept;
        void await_resume() noexcept {}
    };

    struct promise_type {
        RoutineTask* task = nullptr;  ///< The scheduler's record of the outermost routine.
        std::coroutine_handle<promise_type> caller;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

    /// Awaiting a routine runs it inside the caller until it ends.
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    std::coroutine_handle<> await_suspend(Handle caller) noexcept;
    void await_resume();

    Handle release() { return std::exchange(handle_, {}); }

private:
    Handle handle_;
};

/// What a routine waits for; see the awaitables below.
struct Wait {
    enum class Kind { Frame, EndOfFrame, Seconds, RealSeconds, Until };
    Kind kind = Kind::Frame;
    double until = 0.0;           ///< For the two kinds of seconds: the clock value to reach.
    std::function<bool()> ready;  ///< For Until.
};

struct WaitAwaiter {
    Wait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
};

/// Waits `s` seconds of game time (stands still while the time scale is 0). Never ends in the frame it began.
WaitAwaiter seconds(float s);
/// Waits `s` seconds of real time, for what must run while the game is paused.
WaitAwaiter realSeconds(float s);
/// Waits until the next frame's routines.
WaitAwaiter nextFrame();
/// Waits until the current frame has been drawn.
WaitAwaiter endOfFrame();
/// Waits until `ready` holds, checked once a frame from the next frame on.
WaitAwaiter until(std::function<bool()> ready);

}  // namespace zarn
