// zarn: the game, in a window, in real time.

#include <CLI/CLI.hpp>

#include <chrono>
#include <future>
#include <iostream>
#include <random>
#include <thread>

#include "app/GameHost.h"
#include "app/StandardErrorLog.h"
#include "platform/audio/AudioDevice.h"
#include "platform/content/ContentError.h"
#include "platform/input/SdlInputSource.h"
#include "platform/render/Window.h"
#include "platform/system/CurlHttpClient.h"
#include "platform/system/DataFolder.h"
#include "platform/system/Reachability.h"
#include "platform/system/SystemLinkOpener.h"

namespace {

using Clock = std::chrono::steady_clock;

/// A bad command line: the message is printed as it is, and the game exits with 2.
struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Reads the command line; false when it only asked for help or the version, which are printed.
bool readCommandLine(int argc, char** argv, zarn::GameOptions& options) {
    std::string size = "1280x720", input, dataDir;
    bool version = false;
    CLI::App cli("Zarn: a runner through prehistoric Africa.", "zarn");
    cli.add_flag("--version", version, "Print the version and exit");
    cli.add_flag("--fullscreen", options.fullscreen, "Fill the screen");
    cli.add_option("--size", size, "Window size in screen points, WxH (default 1280x720)");
    cli.add_option("--input", input, "touch or keys (default: touch when there is a touch screen)");
    cli.add_option("--data-dir", dataDir, "Where saves live (default: the user's data folder)");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        std::cout << cli.help();
        return false;
    } catch (const CLI::ParseError& e) {
        throw UsageError(e.what());
    }
    if (version) {
        std::cout << "zarn " ZARN_VERSION "\n";
        return false;
    }
    auto parsedSize = zarn::parseWindowSize(size);
    if (!parsedSize) throw UsageError("--size must be WxH, such as 1280x720, not '" + size + "'");
    options.windowSize = *parsedSize;
    if (!input.empty()) {
        auto mode = zarn::inputModeByName(input);
        if (!mode) throw UsageError("--input must be touch or keys, not '" + input + "'");
        options.input = *mode;
    }
    options.dataFolder = dataDir.empty() ? zarn::DataFolder::standardPath("zarn") : std::filesystem::path(dataDir);
    if (options.dataFolder.empty()) throw UsageError("no data folder is known here; name one with --data-dir");
    options.seed = std::random_device{}();
    return true;
}

/// Runs frames at 60 a second until the game asks to quit.
void play(zarn::GameHost& host) {
    constexpr auto period = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / 60.0));
    auto last = Clock::now();
    auto next = last + period;
    while (!host.quitRequested()) {
        const auto now = Clock::now();
        host.frame(std::chrono::duration<float>(now - last).count());
        last = now;
        std::this_thread::sleep_until(next);
        next += period;
        // After a long stall (a debugger, a suspended laptop) start counting afresh instead of racing to catch up.
        if (Clock::now() > next + 4 * period) next = Clock::now() + period;
    }
}

}  // namespace

int main(int argc, char** argv) {
    zarn::logToStandardError();
    zarn::GameOptions options;
    try {
        if (!readCommandLine(argc, argv, options)) return 0;
    } catch (const UsageError& e) {
        std::cerr << "zarn: " << e.what() << '\n';
        return 2;
    }
    try {
        // The sound device takes a while to open: it opens beside the window.
        auto audio = std::async(std::launch::async, [] { return zarn::AudioDevice::open(); });
        zarn::WindowOptions look;
        look.width = options.windowSize.x;
        look.height = options.windowSize.y;
        look.fullscreen = options.fullscreen;
        zarn::Window window(look);
        zarn::SdlInputSource input(window.sdl());
        zarn::CurlHttpClient http;
        zarn::SystemLinkOpener links;
        zarn::InterfaceReachability reachability;
        zarn::GameHost host(options, {input, audio.get(), http, links, reachability, &window});
        host.start();
        play(host);
    } catch (const std::exception& e) {
        // No display, missing or broken content: the message says which, and names the file.
        std::cerr << "zarn: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
