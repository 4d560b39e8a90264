#include "Playtest.h"

#include <fmt/format.h>

#include <stdlib.h>
#include <time.h>

#include <cmath>
#include <iostream>
#include <thread>

#include "Bot.h"
#include "ScriptError.h"
#include "WatchedInput.h"
#include "app/GameHost.h"
#include "core/scenes/LoadSceneController.h"
#include "core/state/Constants.h"
#include "platform/audio/AudioDevice.h"
#include "platform/input/SdlInputSource.h"
#include "platform/render/Renderer.h"
#include "platform/render/Window.h"
#include "platform/scene/Scene.h"
#include "platform/scene/World.h"

namespace zarn::playtest {

namespace {

constexpr float frameSeconds = 1.0f / Playtest::framesPerSecond;
/// How long `start` waits for its scene before it gives up.
constexpr double startLimitSeconds = 60.0;

double threadCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

/// Thrown out of the frames when the game has asked to quit.
struct GameQuit {};

void report(const std::string& script, int line, const std::string& message) {
    if (line > 0)
        std::cerr << fmt::format("{}:{}: {}\n", script, line, message);
    else
        std::cerr << fmt::format("{}: {}\n", script, message);
}

}  // namespace

Playtest::Playtest(PlaytestOptions options, const CommandTable& commands, std::ostream& out)
    : options_(std::move(options)), commands_(commands), out_(out), loads_(Constants::GAME_SCENE_LOADING) {
    logWatch_ = LogHook::subscribe([this](LogLevel level, std::string_view message) {
        if (level == LogLevel::Error && !loggedError_) loggedError_ = std::string(message);
    });
}

Playtest::~Playtest() = default;

int Playtest::run(std::istream& script, const std::string& name) {
    std::vector<std::pair<int, Step>> steps;
    try {
        for (const ScriptLine& line : parseScript(script)) {
            steps.emplace_back(line.number, commands_.read(line));
            if (line.tokens[0].text == "shot") pictures_ = true;
        }
    } catch (const ScriptError& e) {
        report(name, e.line, e.what());
        return 2;
    }
    for (size_t i = 0; i < steps.size(); ++i) {
        const int line = steps[i].first;
        try {
            steps[i].second(*this);
            checkLog();
        } catch (const GameQuit&) {
            if (i + 1 == steps.size()) break;
            report(name, line, "the game quit; the lines after this one did not run");
            return 1;
        } catch (const ScriptError& e) {
            report(name, line, e.what());
            return 2;
        } catch (const std::exception& e) {
            // A failed check, or the game itself threw (bad content, a scene that is not there).
            report(name, line, e.what());
            return 1;
        }
    }
    try {
        host_.reset();
        window_.reset();
        checkLog();
    } catch (const std::exception& e) {
        report(name, 0, std::string("at the end: ") + e.what());
        return 1;
    }
    return 0;
}

GameHost& Playtest::host() {
    if (!host_) throw ScriptError("the game has not started: say 'start' first");
    return *host_;
}

void Playtest::makeHost() {
    if (options_.watch || pictures_) {
        // A script's pictures are drawn without a display; only a watched run shows a window.
        if (!options_.watch) setenv("SDL_VIDEODRIVER", "offscreen", 1);
        WindowOptions look;
        look.title = "Zarn playtest";
        look.width = options_.game.windowSize.x;
        look.height = options_.game.windowSize.y;
        window_ = std::make_unique<Window>(look);
        if (options_.watch) {
            windowInput_ = std::make_unique<SdlInputSource>(window_->sdl());
            watchedInput_ = std::make_unique<WatchedInput>(input_, *windowInput_);
        }
    }
    InputSource& input = watchedInput_ ? *watchedInput_ : static_cast<InputSource&>(input_);
    GameServices services{input, AudioDevice::openLoopback(), http_, links_, reachability_, window_.get()};
    host_ = std::make_unique<GameHost>(options_.game, services);
    // Unwatched, frames are only looked at: what is in view, its events and the particles go on as drawn, and
    // the picture of a shot is drawn for it alone.
    host_->renderer().setDrawing(options_.watch);
    nextFrame_ = std::chrono::steady_clock::now();
}

void Playtest::start(const std::string& scene) {
    if (!host_) makeHost();
    const std::string name = scene.empty() ? GameHost::firstScene : scene;
    // A named scene is reached as the game reaches it, through the loader scene.
    if (scene.empty())
        host_->start(name);
    else
        LoadSceneController::startThrough(name);
    checkLog();
    const long long limit = framesIn(startLimitSeconds);
    for (long long i = 0; i < limit; ++i) {
        const bool there = host_->world().activeScene().name() == name;
        frame();
        if (there) return;
    }
    throw ScriptFailure(fmt::format("the scene {} did not start within {} s", name, startLimitSeconds));
}

long long Playtest::framesIn(double seconds, bool atLeastOne) {
    const auto n = static_cast<long long>(std::llround(seconds * framesPerSecond));
    return atLeastOne ? std::max(1LL, n) : std::max(0LL, n);
}

void Playtest::pace() {
    // A watched run keeps to real time; otherwise frames follow each other as fast as they can.
    if (!options_.watch) return;
    nextFrame_ +=
        std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(frameSeconds));
    std::this_thread::sleep_until(nextFrame_);
    if (std::chrono::steady_clock::now() > nextFrame_ + std::chrono::milliseconds(100))
        nextFrame_ = std::chrono::steady_clock::now();
}

void Playtest::setBot(std::unique_ptr<Bot> bot) {
    if (bot_ && host_) bot_->letGo(*this);
    bot_ = std::move(bot);
}

void Playtest::frame() {
    if (bot_) bot_->act(*this);
    const auto began = std::chrono::steady_clock::now();
    const double cpuBegan = threadCpuSeconds();
    loads_.frameBegins(&host_->world().activeScene(), began);
    host_->frame(frameSeconds);
    const auto ended = std::chrono::steady_clock::now();
    const double cpu = threadCpuSeconds() - cpuBegan;
    const Scene& scene = host_->world().activeScene();
    // A frame that builds a scene, or is the first of one, is part of its load.
    bool loading = loads_.loading();
    loads_.frameEnded(&scene, scene.name(), ended, stats_);
    loading = loading || loads_.loading();
    // Pixels are counted only in frames that were drawn.
    const double pixels = host_->drawing() ? host_->renderer().pixelsPainted() : -1.0;
    // A loopback device plays only what is taken from it: take a frame's worth, so that sounds end on time.
    if (host_->audio().isLoopback()) host_->audio().render(host_->audio().sampleRate() / framesPerSecond);
    pace();
    stats_.add(host_->lastLogicSeconds(), std::chrono::duration<double>(ended - began).count(), cpu, pixels, ended,
               loading);
    checkLog();
    if (host_->quitRequested()) throw GameQuit{};
}

void Playtest::frames(long long count) {
    host();
    for (long long i = 0; i < count; ++i) frame();
}

bool Playtest::until(double seconds, const std::function<bool()>& holds) {
    host();
    const long long limit = framesIn(seconds);
    for (long long i = 0; i < limit; ++i) {
        if (holds()) return true;
        frame();
    }
    return holds();
}

void Playtest::shot(const std::string& file) {
    try {
        host().renderer().screenshot(file);
    } catch (const std::runtime_error& e) {
        throw ScriptFailure(e.what());
    }
}

void Playtest::checkLog() {
    if (!loggedError_) return;
    std::string message = std::move(*loggedError_);
    loggedError_.reset();
    throw ScriptFailure("the game logged an error: " + message);
}

}  // namespace zarn::playtest
