/*
 * Passes control between nested coroutines and the frame loop through the shared RoutineTask. Its
 * leaf moves down when a routine awaits another and back up when that one ends; a WaitAwaiter
 * parks it with a condition that World::runRoutines checks.
 */
#include "platform/scene/Routine.h"

#include "platform/scene/RoutineTask.h"
#include "platform/scene/World.h"

namespace zarn {

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle finished) noexcept {
    auto& promise = finished.promise();
    if (promise.caller) {
        // A routine awaited by another: hand control back to the caller at once.
        if (promise.task) promise.task->leaf = promise.caller;
        return promise.caller;
    }
    // The outermost routine has ended: control returns to whoever resumed it, and the suspended
    // frame stays readable until it is destroyed.
    if (promise.task) promise.task->finished = true;
    return std::noop_coroutine();
}

std::coroutine_handle<> Routine::await_suspend(Handle caller) noexcept {
    auto& promise = handle_.promise();
    promise.caller = caller;
    // The awaited routine inherits the task, so its own waits reach the same record.
    promise.task = caller.promise().task;
    if (promise.task) promise.task->leaf = handle_;
    return handle_;
}

void Routine::await_resume() {
    // An error of the awaited routine surfaces in its caller, which may catch it.
    if (handle_ && handle_.promise().error) std::rethrow_exception(handle_.promise().error);
}

void WaitAwaiter::await_suspend(Routine::Handle h) {
    RoutineTask* task = h.promise().task;
    if (!task) return;
    task->leaf = h;
    task->wait = std::move(wait);
    task->waitBegan = World::current().time().frame;
}

// The deadline is absolute: at game time 10, a wait of 0.5 ends at 10.5.
WaitAwaiter seconds(float s) { return {Wait{Wait::Kind::Seconds, World::current().time().time + s, nullptr}}; }

WaitAwaiter realSeconds(float s) {
    return {Wait{Wait::Kind::RealSeconds, World::current().time().realTime + s, nullptr}};
}

WaitAwaiter nextFrame() { return {Wait{Wait::Kind::Frame, 0.0, nullptr}}; }

WaitAwaiter endOfFrame() { return {Wait{Wait::Kind::EndOfFrame, 0.0, nullptr}}; }

WaitAwaiter until(std::function<bool()> ready) { return {Wait{Wait::Kind::Until, 0.0, std::move(ready)}}; }

}  // namespace zarn
