#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "progression/missions/MissionRow.h"

namespace zarn {

class MissionsData;
class MissionsManager;

/// What the mission panel and the run's mission banner share: one row per active mission of the tracker's
/// catalogue, made from a row template and stacked downwards from `marginTop`, `rowPaddingY` apart.
class MissionListView : public Component {
public:
    /// The tracker on the game manager's object, or null (no game manager, or no tracker yet).
    static MissionsManager* Tracker();

    MissionsData* missionsModel = nullptr;
    float marginTop = 2.3f;
    float rowPaddingY = 1.28f;
    std::vector<Ref<MissionRow>> missionRowList;

protected:
    /// Takes the catalogue again and makes a row from `rowTemplate` for each active mission, at depth `z`.
    void buildRows(std::string_view rowTemplate, float z);
    /// Takes the catalogue again and rewrites row i from active mission i; missions beyond the rows are skipped.
    /// Returns the missions that got a row, in row order.
    std::vector<std::pair<MissionRow*, Mission*>> refreshRows();
};

}  // namespace zarn
