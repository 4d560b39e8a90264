#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/storage/RecordSchema.h"
#include "progression/missions/Mission.h"

namespace zarn {

/// The mission catalogue: every mission of the definitions, one list per difficulty level, and the three active
/// ones. Picking is deterministic: the lowest level first, each list in the definitions' order, no two active
/// missions of one kind while another kind is left. Once everything has been played, the highest level's list
/// is offered again.
///
/// The lists own the records and never change length after the tracker has loaded the player's copies into
/// them, so the pointers of `activeMissions` (and the views' pointers to the same records) stay good.
class MissionsData {
public:
    /// The definitions asset: "MissionCollection" holding "Missions" with one "Mission" each.
    struct MissionContainer {
        std::vector<Mission> missions;

        /// Resource path of the definitions.
        static constexpr const char* resourcePath = "XmlData/Missions";
        /// Reads the definitions from the game's assets; none (logged) when the asset is missing or is not a
        /// mission collection.
        static std::optional<MissionContainer> LoadMissionsFromXml();
        /// Parses definitions from text; none (logged) when it is not a mission collection.
        static std::optional<MissionContainer> Parse(std::string_view text);
        static void describe(RecordSchema<MissionContainer>& s);
    };

    /// Meat paid by difficulty level; index = level, entry 0 is never paid.
    static constexpr std::array<int, 10> rewards{1, 100, 200, 300, 400, 500, 600, 800, 900, 1000};

    /// The catalogue of the game's definitions, with its active missions picked.
    MissionsData();
    /// The catalogue of these definitions, with its active missions picked.
    explicit MissionsData(MissionContainer definitions);

    /// The highest difficulty level among the definitions, at least 1.
    int GetMaxDifficultLevel() const;
    /// Retires finished missions (`disabled`), keeps the active ones and fills up to `maxActiveMissions`.
    std::vector<Mission*>& InitActiveMissions();
    /// Makes the next mission `active` and returns it, looking at this catalogue's `activeMissions` for the kinds
    /// in play; null only when the catalogue holds no mission at all.
    Mission* ActivateNewMission(std::vector<Mission*>& activeMissions);
    /// No active mission has this kind.
    bool ValideNewMissionTarget(Mission::MissionTargets kind) const;
    void MissionFinished(Mission& mission) { mission.setMissionState(Mission::MissionStates::finished); }
    /// The reward table's value for a level from 1 to 9; 0 (and an error logged) for any other.
    static int getMissionMeatReward(int difficultyLevel);
    /// The missions of the definitions.
    const std::vector<Mission>& MissionsXML() const { return missionsDataXML.missions; }

    MissionContainer missionsDataXML;
    /// One list per difficulty level, index = level - 1.
    std::vector<std::vector<Mission>> missionsArray;
    /// The active missions, pointing into `missionsArray`.
    std::vector<Mission*> activeMissions;
    int maxDifficultLevel = 1;
    int maxActiveMissions = 3;

private:
    void build();
    /// Step of ActivateNewMission: the first mission of these lists that `eligible` accepts, made active.
    template <class Eligible>
    Mission* activateFirst(std::vector<Mission>& list, Eligible eligible);
};

}  // namespace zarn
