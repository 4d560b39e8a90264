/*
 * Gathers per-frame timings and turns them into one line of JSON, then empties itself, so a report
 * covers just the frames since the one before. Frames of a scene load are counted apart from the
 * time and pixel samples, but their end times still enter the frame rate. SceneLoadClock finds
 * loads by comparing the scene pointer before and after a frame, and hands the finished duration
 * to FrameStats::sceneLoaded. It needs frameBegins before the frame and frameEnded after it, since
 * the second may take its start time from the first.
 */
#include "FrameStats.h"

#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <numeric>

namespace zarn::playtest {

namespace {

double maxOf(const std::vector<double>& v) { return v.empty() ? 0.0 : *std::max_element(v.begin(), v.end()); }

}  // namespace

// Takes the samples by value, so sorting them leaves the stored vector as it was.
double FrameStats::percentile(std::vector<double> samples, double q) {
    if (samples.empty()) return 0.0;
    std::sort(samples.begin(), samples.end());
    // With 5 samples and q 0.5 the product 2.5 rounds up to rank 3, which is index 2. The clamp
    // below turns the rank 0 of q = 0 into 1.
    const auto rank = static_cast<size_t>(std::ceil(q * static_cast<double>(samples.size())));
    return samples[std::clamp<size_t>(rank, 1, samples.size()) - 1];
}

double FrameStats::residentMiB() {
    // The first two numbers are counts of pages, hence the page size below: 256 pages of 4096
    // bytes make 1 MiB.
    std::ifstream statm("/proc/self/statm");
    long long size = 0, resident = 0;
    if (!(statm >> size >> resident)) return 0.0;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

double FrameStats::peakResidentMiB() {
    std::ifstream status("/proc/self/status");
    for (std::string key; status >> key;) {
        if (key == "VmHWM:") {
            double kib = 0.0;
            status >> kib;
            return kib / 1024.0;
        }
        // Drops the rest of the line, so that the next word read is again the key at the start of
        // a line.
        status.ignore(1 << 12, '\n');
    }
    return 0.0;
}

void FrameStats::add(double logicSeconds, double workSeconds, double workCpuSeconds, double pixels,
                     Clock::time_point ended, bool loading) {
    // Stored before the loading check, so the slow frames of a load count in `fps` and `late`.
    ends_.push_back(ended);
    if (loading) {
        ++loadFrames_;
        return;
    }
    logic_.push_back(logicSeconds * 1000.0);
    work_.push_back(workSeconds * 1000.0);
    workCpu_.push_back(workCpuSeconds * 1000.0);
    // A negative count means there is none for this frame; storing it would pull the mean down.
    if (pixels >= 0.0) pixels_.push_back(pixels);
}

std::string FrameStats::report(long long objects, long long drawCalls, double screenPixels) {
    const std::chrono::duration<double> frame(1.0 / 60.0);
    int late = 0;
    // A gap is late above 25 ms, which is 1.5 times 1/60 s.
    for (size_t i = 1; i < ends_.size(); ++i)
        if (ends_[i] - ends_[i - 1] > frame * 1.5) ++late;
    const double seconds = ends_.size() < 2 ? 0.0 : std::chrono::duration<double>(ends_.back() - ends_.front()).count();
    const double fps = seconds > 0.0 ? static_cast<double>(ends_.size() - 1) / seconds : 0.0;
    // Keeps the divisions below from dividing by zero when the screen has no size.
    const double screens = std::max(screenPixels, 1.0);
    const double meanPixels =
        pixels_.empty() ? 0.0
                        : std::accumulate(pixels_.begin(), pixels_.end(), 0.0) / static_cast<double>(pixels_.size());
    std::string loads;
    for (const auto& [scene, ms] : loads_)
        loads += fmt::format("{}[\"{}\",{:.1f}]", loads.empty() ? "" : ",", scene, ms);
    std::string line = fmt::format(
        "{{\"frames\":{},\"logic_ms_p50\":{:.3f},\"logic_ms_p99\":{:.3f},\"logic_ms_max\":{:.3f},\"objects\":{},"
        "\"draw_calls\":{},\"rss_mib\":{:.1f},\"hwm_mib\":{:.1f},\"frame_ms_p99\":{:.3f},\"frame_ms_max\":{:.3f},"
        "\"frame_cpu_ms_p99\":{:.3f},\"fps\":{:.2f},\"late\":{},\"screens_mean\":{:.3f},\"screens_max\":{:.3f},"
        "\"load_frames\":{},\"loads\":[{}]}}",
        logic_.size(), percentile(logic_, 0.5), percentile(logic_, 0.99), maxOf(logic_), objects, drawCalls,
        residentMiB(), peakResidentMiB(), percentile(work_, 0.99), maxOf(work_), percentile(workCpu_, 0.99), fps, late,
        meanPixels / screens, maxOf(pixels_) / screens, loadFrames_, loads);
    logic_.clear();
    work_.clear();
    workCpu_.clear();
    pixels_.clear();
    // With the end times gone, the gap between this report's last frame and the next one's first
    // is in neither.
    ends_.clear();
    loads_.clear();
    loadFrames_ = 0;
    return line;
}

void SceneLoadClock::frameBegins(const void* scene, FrameStats::Clock::time_point now) {
    // Set before the early return, because frameEnded takes it as the start of a load that begins
    // within the frame.
    frameBegan_ = now;
    // A scene made between frames (the driver's own start) is timed from here.
    if (scene == last_) return;
    last_ = scene;
    // A load already being timed, such as one passing through the loader, keeps its first start
    // time.
    if (!timing_) began_ = now;
    timing_ = true;
    firstFrame_ = true;
}

void SceneLoadClock::frameEnded(const void* scene, const std::string& name, FrameStats::Clock::time_point now,
                                FrameStats& stats) {
    if (scene != last_) {
        // The change came in this frame; the new scene's first frame is the next.
        if (!timing_) began_ = frameBegan_;
        timing_ = true;
        firstFrame_ = true;
        last_ = scene;
        return;
    }
    if (!timing_ || !firstFrame_) return;
    firstFrame_ = false;
    // Leaves `timing_` set, so the change to the following scene keeps `began_` and both scenes
    // make one load.
    if (name == loader_) return;  // the loader leads on to the scene it loads
    timing_ = false;
    stats.sceneLoaded(name, std::chrono::duration<double>(now - began_).count());
}

}  // namespace zarn::playtest
