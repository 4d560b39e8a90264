#pragma once

#include <string>
#include <vector>

namespace zarn::playtest {

/// What `stats` reports: the CPU time of each frame's logic since the last report.
class FrameStats {
public:
    void add(double logicSeconds) { logic_.push_back(logicSeconds * 1000.0); }
    /// The JSON line for the frames since the last call, which starts a new count:
    /// {"frames":N,"logic_ms_p50":…,"logic_ms_p99":…,"logic_ms_max":…,"objects":N,"draw_calls":N,"rss_mib":…}
    std::string report(long long objects, long long drawCalls);

    /// Resident memory of this process in MiB.
    static double residentMiB();
    /// The value at fraction `q` (0 to 1) of the sorted samples, by nearest rank; 0 without samples.
    static double percentile(std::vector<double> samples, double q);

private:
    std::vector<double> logic_;  ///< Milliseconds.
};

}  // namespace zarn::playtest
