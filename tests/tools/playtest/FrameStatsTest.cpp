#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "FrameStats.h"

namespace zarn::playtest {
namespace {

using namespace std::chrono_literals;

/// Scenes by their address, as the world's active scene is told apart.
const int menu = 0, loader = 0, run = 0;

std::string loadsOf(FrameStats& stats) {
    const std::string line = stats.report(0, 0, 1280.0 * 720.0);
    const auto at = line.find("\"loads\":");
    return line.substr(at + 8, line.size() - at - 9);
}

TEST(SceneLoadClock, TimesAChangeThroughTheLoaderToTheFirstFrameOfTheSceneItLoads) {
    FrameStats stats;
    SceneLoadClock clock("LoadScene");
    FrameStats::Clock::time_point t{};
    // A frame from `from` to `from + 16 ms` that ends with `scene` active.
    const auto frame = [&](const void* before, const void* after, const char* name) {
        clock.frameBegins(before, t);
        t += 16ms;
        clock.frameEnded(after, name, t, stats);
    };
    frame(&menu, &menu, "MainMenuScene");  // made between frames: its first frame is this one
    frame(&menu, &menu, "MainMenuScene");
    EXPECT_EQ(loadsOf(stats), "[[\"MainMenuScene\",16.0]]");

    frame(&menu, &loader, "LoadScene");  // the change is asked for in this frame
    frame(&loader, &loader, "LoadScene");
    t += 50ms;  // a slow build
    frame(&loader, &run, "RunnerScene");
    frame(&run, &run, "RunnerScene");
    frame(&run, &run, "RunnerScene");
    EXPECT_EQ(loadsOf(stats), "[[\"RunnerScene\",114.0]]") << "four frames and the build, the loader's included";
}

TEST(FrameStats, ReportsThePixelsOfDrawnFramesInScreensAndTheFramesThatCameLate) {
    FrameStats stats;
    FrameStats::Clock::time_point t{};
    const double screen = 100.0;
    for (int i = 0; i < 4; ++i) {
        t += i == 2 ? 40ms : 16ms;
        stats.add(0.001, 0.002, 0.002, i == 3 ? -1.0 : 100.0 * (i + 1), t);
    }
    const std::string line = stats.report(0, 0, screen);
    EXPECT_NE(line.find("\"late\":1,"), std::string::npos) << line;
    EXPECT_NE(line.find("\"screens_mean\":2.000,\"screens_max\":3.000"), std::string::npos)
        << "the frame not drawn is left out: " << line;
    stats.add(0.001, 0.002, 0.002, 100.0, t += 16ms);
    stats.add(0.050, 0.060, 0.060, 100.0, t += 60ms, true);
    const std::string loading = stats.report(0, 0, screen);
    EXPECT_NE(loading.find("\"frames\":1,"), std::string::npos) << "a report starts a new count: " << loading;
    EXPECT_NE(loading.find("\"logic_ms_max\":1.000,"), std::string::npos) << "a frame of a load is the load's";
    EXPECT_NE(loading.find("\"load_frames\":1,"), std::string::npos) << loading;
}

}  // namespace
}  // namespace zarn::playtest
