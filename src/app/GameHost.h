#pragma once

#include <memory>
#include <string>

#include "app/GameOptions.h"
#include "app/GameServices.h"
#include "platform/scene/Time.h"
#include "platform/system/SystemServices.h"

namespace zarn {

class AnimationSystem;
class CoreServices;
class PreferencesStore;
class Assets;
class Audio;
class Input;
class Physics;
class Renderer;
class VirtualClock;
class World;

/// The running game, as `zarn` and `zarn-playtest` share it: its content, its world with the systems that
/// drive it in their order, and the services of the outside world it was handed. The program that makes it runs
/// the frames and decides how fast.
///
/// Making it registers every floor's components, finds the content, opens the data folder and builds an empty
/// world; start() loads the first scene. There is one at a time (the world and its systems are singletons).
class GameHost {
public:
    /// The scene the game opens with.
    static constexpr const char* firstScene = "SplashScreenScene";

    /// Throws ContentError when the content is missing.
    GameHost(GameOptions options, GameServices services);
    ~GameHost();
    GameHost(const GameHost&) = delete;
    GameHost& operator=(const GameHost&) = delete;

    /// Loads a scene now, replacing what runs (the first scene unless told). Throws ContentError.
    void start(const std::string& scene = firstScene);

    /// One frame of `dt` seconds: the application's events (pause, resume, quit), then, unless paused, the
    /// world's frame (drawn when drawing(); the sound system feeds the music in it) and the HTTP client's poll.
    /// While an advert suspends the game, only the advert runs: it counts down, takes the player's tap or Back
    /// and is drawn again.
    void frame(float dt);

    /// The application was minimised or sent behind an advert (true), or came back (false): every component
    /// hears it, sound is held, and no frame runs meanwhile.
    void pause(bool paused);
    bool paused() const;
    /// The player or the game asked to end; the frame loop stops after this frame.
    void requestQuit();
    bool quitRequested() const;

    const GameOptions& options() const { return options_; }
    InputMode inputMode() const;
    World& world() { return *world_; }
    Assets& assets() { return *assets_; }
    Input& input() { return *input_; }
    Physics& physics() { return *physics_; }
    Renderer& renderer() { return *renderer_; }
    /// Whether frames are drawn (on a window, by a renderer that draws: see Renderer::setDrawing) or only
    /// looked at.
    bool drawing() const;
    AudioDevice& audio() { return audio_; }
    SystemServices& services() { return *system_; }
    PreferencesStore& store() { return *store_; }
    Clock& clock();

    /// CPU seconds the last frame spent on everything but drawing.
    double lastLogicSeconds() const { return lastLogic_; }

private:
    class DrawTimer;
    void handleApplicationEvents();
    /// Carries out what the game asked of the application: the screen's sleep, the textures' size.
    void applyAppControl();
    void suspendedFrame(float dt);
    bool advertShowing() const;

    GameOptions options_;
    GameServices outside_;
    AudioDevice audio_;
    std::unique_ptr<Clock> clock_;
    VirtualClock* virtualClock_ = nullptr;  ///< The clock when it is virtual.
    Random gameRandom_;
    Random particleRandom_;
    AppControl app_;
    Addresses addresses_;
    std::unique_ptr<Analytics> analytics_;
    std::unique_ptr<SystemServices> system_;
    std::unique_ptr<PreferencesStore> store_;
    std::unique_ptr<CoreServices> core_;
    std::unique_ptr<Assets> assets_;
    // The systems outlive the world, whose end still runs hooks that reach them.
    std::unique_ptr<Input> input_;
    std::unique_ptr<Physics> physics_;
    std::unique_ptr<AnimationSystem> animation_;
    std::unique_ptr<Renderer> renderer_;
    std::unique_ptr<Audio> sound_;
    std::unique_ptr<DrawTimer> drawTimer_;
    std::unique_ptr<World> world_;
    double lastLogic_ = 0.0;
    bool minimised_ = false;  ///< The application went behind and has not come back.
    Time suspendedTime_;      ///< The input's time while the game is suspended.
};

}  // namespace zarn
