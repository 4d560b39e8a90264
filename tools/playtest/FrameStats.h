#pragma once

#include <chrono>
#include <string>
#include <utility>
#include <vector>

namespace zarn::playtest {

/// What `stats` reports about the frames since the last report: the CPU time of each frame's logic, the real time
/// of its whole work (drawing and showing included), the real rate at which frames followed each other, the
/// pixels painted, and the scenes loaded with the time each took.
class FrameStats {
public:
    using Clock = std::chrono::steady_clock;

    /// One frame: its logic in CPU seconds, its whole work in real seconds and in CPU seconds, the pixels it
    /// painted, when it ended, and whether it was part of a scene's load (whose time is reported as the load's,
    /// not in the frame times).
    void add(double logicSeconds, double workSeconds, double workCpuSeconds, double pixels, Clock::time_point ended,
             bool loading = false);
    /// A scene has run its first frame, `seconds` after the change to it was asked for.
    void sceneLoaded(std::string scene, double seconds) { loads_.emplace_back(std::move(scene), seconds * 1000.0); }

    /// The JSON line for the frames since the last call, which starts a new count:
    /// {"frames":N,"logic_ms_p50":…,"logic_ms_p99":…,"logic_ms_max":…,"objects":N,"draw_calls":N,"rss_mib":…,
    ///  "hwm_mib":…,"frame_ms_p99":…,"frame_ms_max":…,"frame_cpu_ms_p99":…,"fps":…,"late":N,"screens_mean":…,
    ///  "screens_max":…,"load_frames":N,"loads":[["Scene",ms],…]}
    /// A screen is `screenPixels`; "late" counts the gaps between frames of more than one and a half frames. The
    /// CPU time of a frame's work is what the machine's other load does not stretch.
    std::string report(long long objects, long long drawCalls, double screenPixels);

    /// Resident memory of this process in MiB.
    static double residentMiB();
    /// The most this process has ever had resident, in MiB.
    static double peakResidentMiB();
    /// The value at fraction `q` (0 to 1) of the sorted samples, by nearest rank; 0 without samples.
    static double percentile(std::vector<double> samples, double q);

private:
    std::vector<double> logic_;    ///< Milliseconds.
    std::vector<double> work_;     ///< Milliseconds.
    std::vector<double> workCpu_;  ///< Milliseconds.
    std::vector<double> pixels_;   ///< Of the frames drawn.
    std::vector<Clock::time_point> ends_;
    std::vector<std::pair<std::string, double>> loads_;  ///< Milliseconds.
    int loadFrames_ = 0;
};

/// Times scene changes as a player sees them, from the frame in which a scene change happened to the end of the
/// new scene's first frame. The loader scene counts as part of the load of the scene it leads to.
class SceneLoadClock {
public:
    explicit SceneLoadClock(std::string loaderScene) : loader_(std::move(loaderScene)) {}
    /// Before a frame, with the scene active then.
    void frameBegins(const void* scene, FrameStats::Clock::time_point now);
    /// After it, with the scene active then and its name; tells `stats` of a load that ends here.
    void frameEnded(const void* scene, const std::string& name, FrameStats::Clock::time_point now, FrameStats& stats);
    /// Between the frame in which a scene change came and the end of the new scene's first frame.
    bool loading() const { return timing_; }

private:
    std::string loader_;
    const void* last_ = nullptr;  ///< The scene active at the end of the last frame.
    bool timing_ = false;
    bool firstFrame_ = false;  ///< The next frame to end is the first of a new scene.
    FrameStats::Clock::time_point began_{};
    FrameStats::Clock::time_point frameBegan_{};
};

}  // namespace zarn::playtest
