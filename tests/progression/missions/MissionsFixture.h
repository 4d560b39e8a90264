/*
 * Turns short text lines into mission definitions for the tests, and active missions back into a
 * string of ids, so that a whole catalogue and its expected list fit on a few lines.
 */
#pragma once

#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "progression/missions/MissionsData.h"

namespace zarn::test {

// A misspelt name throws, so the test stops instead of running with another kind or rule.
template <class E>
E named(const std::string& name) {
    for (const auto& [text, value] : enumNames<E>)
        if (text == name) return value;
    throw std::invalid_argument("no value " + name);
}

/// One line of a test's mission table: "kind condition target [level [time]]".
inline Mission definition(int id, const std::string& line) {
    std::istringstream in(line);
    std::string kind, rule;
    float target = 0, time = 0;
    // At the end of the line >> fails before it writes, so the defaults stay: "meat none 10" gives
    // level 1 and time 0.
    int level = 1;
    in >> kind >> rule >> target >> level >> time;
    Mission m;
    m.id = id;
    m.setMissionTarget(named<Mission::MissionTargets>(kind));
    m.setFinishCondition(named<Mission::MissionFinishConditions>(rule));
    m.setTargetValue(target);
    m.setDifficultyLevel(level);
    m.setMissionTime(time);
    m.setDescription(kind + " " + std::to_string(id));
    return m;
}

inline MissionsData::MissionContainer definitions(const std::vector<std::string>& lines) {
    MissionsData::MissionContainer c;
    // Ids start at 1 and follow the order of the lines.
    for (std::size_t i = 0; i < lines.size(); ++i) c.missions.push_back(definition(static_cast<int>(i + 1), lines[i]));
    return c;
}

/// The ids of the active missions, as "1 2 3".
inline std::string activeIds(const std::vector<Mission*>& active) {
    std::string s;
    for (const Mission* m : active) s += (s.empty() ? "" : " ") + std::to_string(m->id);
    return s;
}

}  // namespace zarn::test
