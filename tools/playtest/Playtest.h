#pragma once

#include <chrono>
#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "CommandTable.h"
#include "FrameStats.h"
#include "OfflineHttpClient.h"
#include "PlaytestOptions.h"
#include "platform/input/ScriptedInputSource.h"
#include "platform/system/LogHook.h"
#include "platform/system/Reachability.h"
#include "platform/system/RecordingLinkOpener.h"

namespace zarn {
class GameHost;
class Window;
}  // namespace zarn

namespace zarn::playtest {

class Bot;

/// Runs the real game from a script, on a virtual clock of 60 frames a second, as fast as it can, with no
/// display, sound device or network, drawing only the pictures a script takes; the commands drive it through this.
///
/// Exit codes of run(): 0 when everything held; 1 when an `expect`, `until` or `tap` failed, the game threw, or
/// the game logged an error; 2 for a bad script. Failures go to standard error as "SCRIPT:LINE: message".
/// When the game quits (a quit button, the watched window closed) the script ends there; lines left unrun fail it.
class Playtest {
public:
    static constexpr int framesPerSecond = 60;

    Playtest(PlaytestOptions options, const CommandTable& commands, std::ostream& out);
    ~Playtest();
    Playtest(const Playtest&) = delete;
    Playtest& operator=(const Playtest&) = delete;

    /// Reads the whole script, then runs it line by line; gives the exit code. `name` is used in messages.
    int run(std::istream& script, const std::string& name);

    // For the commands ----------------------------------------------------------------------------------
    const CommandTable& commands() const { return commands_; }
    /// The options, which commands before the start may still change.
    PlaytestOptions& options() { return options_; }
    bool started() const { return host_ != nullptr; }
    /// The running game; ScriptError when the script has not started it.
    GameHost& host();
    /// Makes the game if it is not running yet, loads `scene` (the first scene when empty) and runs frames until
    /// it is the active scene and has run one.
    void start(const std::string& scene);

    /// Runs frames of 1/60 s; a logged error stops them with a ScriptFailure.
    void frames(long long count);
    /// The number of frames in `seconds` (at least one when `atLeastOne`).
    static long long framesIn(double seconds, bool atLeastOne = false);
    /// Runs frames until `holds` says so (checked before each frame) or `seconds` have passed; false then.
    bool until(double seconds, const std::function<bool()>& holds);
    /// Draws the live scenes as they stand and saves the picture as a PNG file.
    void shot(const std::string& file);

    ScriptedInputSource& pointer() { return input_; }
    /// The bot that plays before each frame from now on; null switches it off (it lets go first).
    void setBot(std::unique_ptr<Bot> bot);
    std::ostream& out() { return out_; }
    FrameStats& stats() { return stats_; }

private:
    void makeHost();
    void pace();
    void frame();
    void checkLog();

    PlaytestOptions options_;
    const CommandTable& commands_;
    std::ostream& out_;
    ScriptedInputSource input_;
    OfflineHttpClient http_;
    RecordingLinkOpener links_;
    FixedReachability reachability_{false};
    FrameStats stats_;
    SceneLoadClock loads_;
    LogHook::Subscription logWatch_;
    std::optional<std::string> loggedError_;
    /// Whether the script takes pictures: the game then has a window of its own (offscreen unless watched), drawn
    /// on every frame when watched and otherwise only for the pictures.
    bool pictures_ = false;
    std::unique_ptr<Window> window_;
    std::unique_ptr<InputSource> windowInput_;
    std::unique_ptr<InputSource> watchedInput_;
    std::unique_ptr<GameHost> host_;
    std::unique_ptr<Bot> bot_;
    std::chrono::steady_clock::time_point nextFrame_;
};

}  // namespace zarn::playtest
