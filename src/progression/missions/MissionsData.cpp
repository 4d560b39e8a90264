/*
 * Turns the XML mission definitions into a catalogue grouped by difficulty and keeps the set of
 * active missions filled. Loading yields a container or nothing; build() copies the definitions
 * into missionsArray, level n at index n - 1, and InitActiveMissions then picks the active ones.
 * activeMissions holds pointers into missionsArray, so those lists must not grow or be reordered
 * once picking has begun. Lower levels are offered first, in file order within a level, and kinds
 * already active are passed over until the last fallback.
 */
#include "progression/missions/MissionsData.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "platform/content/Assets.h"
#include "platform/scene/World.h"
#include "platform/storage/XmlRecord.h"

namespace zarn {

using State = Mission::MissionStates;

std::optional<MissionsData::MissionContainer> MissionsData::MissionContainer::LoadMissionsFromXml() {
    const auto file = World::current().assets().locate(resourcePath, ".xml");
    if (!file) {
        spdlog::error("No mission definitions ({}): there are no missions", resourcePath);
        return std::nullopt;
    }
    std::ifstream in(*file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return Parse(text.str());
}

std::optional<MissionsData::MissionContainer> MissionsData::MissionContainer::Parse(std::string_view text) {
    MissionContainer container;
    std::string error;
    // A parse error is logged and ends in nullopt, so a partly read container is not handed on.
    if (!fromXml(text, container, XmlNames("MissionCollection"), &error)) {
        spdlog::error("{}: {}", resourcePath, error);
        return std::nullopt;
    }
    return container;
}

void MissionsData::MissionContainer::describe(RecordSchema<MissionContainer>& s) {
    s.typeName("MissionCollection");
    s.member("Missions", &MissionContainer::missions).items("Mission");
}

// Without usable definitions an empty container goes on: build() then makes one empty level and no
// mission becomes active.
MissionsData::MissionsData() : MissionsData(MissionContainer::LoadMissionsFromXml().value_or(MissionContainer{})) {}

MissionsData::MissionsData(MissionContainer definitions) : missionsDataXML(std::move(definitions)) { build(); }

void MissionsData::build() {
    // At least 1 even with no missions, so front() and back() on missionsArray are valid.
    // Definitions at levels 1 and 3 alone give three lists, the middle one empty.
    maxDifficultLevel = GetMaxDifficultLevel();
    missionsArray.assign(static_cast<std::size_t>(maxDifficultLevel), {});
    for (const Mission& definition : missionsDataXML.missions) {
        // Level 0 would become index -1 below.
        if (definition.DifficultyLevel() < 1) {
            spdlog::error("Mission {} has difficulty level {}: left out", definition.id, definition.DifficultyLevel());
            continue;
        }
        // Only what defines the mission is taken over: state, progress and reward start afresh.
        missionsArray[static_cast<std::size_t>(definition.DifficultyLevel() - 1)].emplace_back(
            definition.id, definition.Description(), definition.DifficultyLevel(), 0.0f, definition.TargetValue(),
            State::locked, definition.MissionTarget(), definition.FinishCondition(), definition.MissionPlacement(),
            definition.MissionTime());
    }
    // Runs after all lists are filled, because emplace_back can move a list's elements and leave
    // earlier pointers dangling.
    InitActiveMissions();
}

int MissionsData::GetMaxDifficultLevel() const {
    int highest = 1;
    for (const Mission& mission : missionsDataXML.missions) highest = std::max(highest, mission.DifficultyLevel());
    return highest;
}

std::vector<Mission*>& MissionsData::InitActiveMissions() {
    activeMissions.clear();
    for (auto& list : missionsArray)
        for (Mission& mission : list) {
            // Retired before the picking below, which passes over disabled missions until its
            // fallbacks.
            if (mission.MissionState() == State::finished) {
                mission.setMissionState(State::disabled);
                spdlog::info("Mission.MissionStates.disabled");
            }
            if (mission.MissionState() == State::active &&
                activeMissions.size() < static_cast<std::size_t>(maxActiveMissions))
                activeMissions.push_back(&mission);
        }
    // Each pick is appended before the next search, because the kind check reads activeMissions.
    // With a limit of 3 and one mission carried over, two more are sought; a null ends the loop
    // with fewer.
    while (activeMissions.size() < static_cast<std::size_t>(maxActiveMissions)) {
        Mission* next = ActivateNewMission(activeMissions);
        if (!next) break;
        activeMissions.push_back(next);
    }
    return activeMissions;
}

template <class Eligible>
Mission* MissionsData::activateFirst(std::vector<Mission>& list, Eligible eligible) {
    for (Mission& mission : list)
        if (eligible(mission)) {
            mission.setMissionState(State::active);
            return &mission;
        }
    return nullptr;
}

// Tries three sources in turn: a locked or unlocked mission of a kind not yet active, then the
// highest level reopened, then the very first mission. The result is marked active here, but
// adding it to the list is left to the caller.
Mission* MissionsData::ActivateNewMission(std::vector<Mission*>& /*activeMissions*/) {
    for (auto& list : missionsArray)
        if (Mission* next = activateFirst(list, [this](const Mission& m) {
                return (m.MissionState() == State::locked || m.MissionState() == State::unlocked) &&
                       ValideNewMissionTarget(m.MissionTarget());
            }))
            return next;

    // Everything has been played: the highest level is offered again, each mission from the start.
    std::vector<Mission>& highest = missionsArray.back();
    // Also reached when the missions left all share a kind with an active one. Missions that are
    // active or still marked finished keep their state and progress.
    for (Mission& mission : highest)
        if (mission.MissionState() == State::locked || mission.MissionState() == State::disabled) {
            mission.setMissionState(State::unlocked);
            mission.setProgressValue(0);
            mission.setProgressStartValue(0);
        }
    if (Mission* next = activateFirst(highest, [this](const Mission& m) {
            return m.MissionState() == State::unlocked && ValideNewMissionTarget(m.MissionTarget());
        }))
        return next;

    if (missionsArray.front().empty()) return nullptr;
    Mission& first = missionsArray.front().front();
    // This last resort skips the kind check and can return a mission that is already active; its
    // progress is then kept.
    if (first.MissionState() != State::active) {
        first.setProgressValue(0);
        first.setProgressStartValue(0);
    }
    first.setMissionState(State::active);
    return &first;
}

// An empty active list lets any kind through.
bool MissionsData::ValideNewMissionTarget(Mission::MissionTargets kind) const {
    return std::none_of(activeMissions.begin(), activeMissions.end(),
                        [kind](const Mission* m) { return m->MissionTarget() == kind; });
}

int MissionsData::getMissionMeatReward(int difficultyLevel) {
    // Indexed by the level itself, not by level - 1 as in missionsArray: level 9 reads rewards[9].
    if (difficultyLevel >= 1 && difficultyLevel <= 9) return rewards[static_cast<std::size_t>(difficultyLevel)];
    spdlog::error(
        "class: MissionsData, getMissionMeatReward(difficultyLevel): difficultyLevel in rewards out of array bounds");
    return 0;
}

}  // namespace zarn
