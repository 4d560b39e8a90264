#include "FrameStats.h"

#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <fstream>

namespace zarn::playtest {

double FrameStats::percentile(std::vector<double> samples, double q) {
    if (samples.empty()) return 0.0;
    std::sort(samples.begin(), samples.end());
    const auto rank = static_cast<size_t>(std::ceil(q * static_cast<double>(samples.size())));
    return samples[std::clamp<size_t>(rank, 1, samples.size()) - 1];
}

double FrameStats::residentMiB() {
    std::ifstream statm("/proc/self/statm");
    long long size = 0, resident = 0;
    if (!(statm >> size >> resident)) return 0.0;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

std::string FrameStats::report(long long objects, long long drawCalls) {
    const double max = logic_.empty() ? 0.0 : *std::max_element(logic_.begin(), logic_.end());
    std::string line = fmt::format(
        "{{\"frames\":{},\"logic_ms_p50\":{:.3f},\"logic_ms_p99\":{:.3f},\"logic_ms_max\":{:.3f},\"objects\":{},"
        "\"draw_calls\":{},\"rss_mib\":{:.1f}}}",
        logic_.size(), percentile(logic_, 0.5), percentile(logic_, 0.99), max, objects, drawCalls, residentMiB());
    logic_.clear();
    return line;
}

}  // namespace zarn::playtest
