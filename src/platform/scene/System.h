#pragma once

namespace zarn {

struct Time;
class Object;

/// A service that the frame loop drives at fixed points of a frame (physics, input, animation, drawing).
/// Systems are owned by whoever adds them and must outlive the world's frames.
class System {
public:
    virtual ~System() = default;
    /// First thing in a frame, before any hook.
    virtual void frameStart(const Time&) {}
    /// One physics step of `dt` seconds, after the components' onPhysicsStep; reports contacts after it.
    virtual void physicsStep(float) {}
    /// After onFrame and the routines: animation and particles.
    virtual void animate(const Time&) {}
    /// After onLateFrame.
    virtual void draw(const Time&) {}
    /// Last thing in a frame, after destruction and any scene change.
    virtual void frameEnd(const Time&) {}
};

}  // namespace zarn
