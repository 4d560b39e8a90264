#pragma once

namespace zarn {

/// The clocks of the frame loop. Game time follows the time scale (0 pauses it); real time does not.
struct Time {
    static constexpr float physicsStep = 0.02f;  ///< Seconds of game time per physics step.
    static constexpr float maxFrame = 0.1f;      ///< A longer frame is cut to this.
    static constexpr int frameRate = 60;

    float scale = 1.0f;          ///< 0 pauses, 0.5 is slow motion.
    float delta = 0.0f;          ///< Game seconds of this frame (real delta × scale).
    float unscaledDelta = 0.0f;  ///< Real seconds of this frame, capped.
    double time = 0.0;           ///< Game seconds since start.
    double realTime = 0.0;       ///< Real seconds since start.
    long long frame = 0;         ///< Frames since start.
    /// How far the next physics step is, 0 to 1, for interpolating bodies when drawing.
    float physicsAlpha = 0.0f;
};

}  // namespace zarn
