#pragma once

#include "platform/render/TextureQuality.h"

namespace zarn {

/// Whether the screen may dim and sleep while the game runs.
enum class ScreenSleep {
    Never,          ///< keep the screen awake (splash, loader, story scenes)
    SystemSetting,  ///< follow the system's own screen-saver setting
};

/// The application-wide switches that the game sets and the owner of the window and frame loop reads: the game
/// asks, the owner acts (quits after the frame, caps the frame rate, disables the screen saver, loads textures
/// at the chosen size). One per application, living as long as it; plain values, no side effects here.
class AppControl {
public:
    /// The target frame rate that leaves the choice to the platform (60 frames a second).
    static constexpr int platformDefaultFrameRate = -1;

    /// `touchSupported`: whether the game is played by touch, decided once at start.
    explicit AppControl(bool touchSupported = false) : touchSupported_(touchSupported) {}

    void requestQuit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    bool touchSupported() const { return touchSupported_; }

    /// Frames a second, or `platformDefaultFrameRate`.
    void setTargetFrameRate(int framesPerSecond) { targetFrameRate_ = framesPerSecond; }
    int targetFrameRate() const { return targetFrameRate_; }

    void setScreenSleep(ScreenSleep sleep) { screenSleep_ = sleep; }
    ScreenSleep screenSleep() const { return screenSleep_; }

    void setTextureQuality(TextureQuality quality) { textureQuality_ = quality; }
    TextureQuality textureQuality() const { return textureQuality_; }

private:
    bool quitRequested_ = false;
    bool touchSupported_;
    int targetFrameRate_ = platformDefaultFrameRate;
    ScreenSleep screenSleep_ = ScreenSleep::SystemSetting;
    TextureQuality textureQuality_ = TextureQuality::Full;
};

}  // namespace zarn
