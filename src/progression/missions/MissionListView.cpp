/*
 * Fills a list with one row per active mission and later rewrites those rows in place. Both paths
 * fetch the catalogue from the live tracker again and stop when there is none. Row i and active
 * mission i are matched by index alone, so missionRowList has to keep the order of activeMissions.
 */
#include "progression/missions/MissionListView.h"

#include <spdlog/spdlog.h>

#include "platform/content/Assets.h"
#include "platform/scene/World.h"
#include "progression/missions/MissionsManager.h"

namespace zarn {

MissionsManager* MissionListView::Tracker() { return MissionsManager::live(); }

void MissionListView::buildRows(std::string_view rowTemplate, float z) {
    MissionsManager* tracker = Tracker();
    missionsModel = tracker ? &tracker->MissionsModel() : nullptr;
    if (!missionsModel) return;
    const Object* row = world().assets().loadTemplate(rowTemplate);
    if (!row) {
        spdlog::error("{}: no row template {}", object().path(), rowTemplate);
        return;
    }
    const std::vector<Mission*>& active = missionsModel->activeMissions;
    for (size_t i = 0; i < active.size(); ++i) {
        // With the default spacing, rows 0, 1 and 2 land at y 2.3, 1.02 and -0.26.
        const float y = marginTop - rowPaddingY * static_cast<float>(i);
        Object& copy = instantiate(*row, &object(), glm::vec3(0.0f, y, z));
        MissionRow* view = copy.get<MissionRow>();
        if (!view) {
            spdlog::error("{}: the row template {} has no MissionRow", object().path(), rowTemplate);
            destroy(copy);
            return;
        }
        view->InitContent(*active[i]);
        view->Init(active[i]);
        // Rows are appended without clearing the list, so build only while it is empty; a second
        // build would double the rows.
        missionRowList.emplace_back(view);
    }
}

std::vector<std::pair<MissionRow*, Mission*>> MissionListView::refreshRows() {
    std::vector<std::pair<MissionRow*, Mission*>> shown;
    MissionsManager* tracker = Tracker();
    missionsModel = tracker ? &tracker->MissionsModel() : nullptr;
    if (!missionsModel) return shown;
    const std::vector<Mission*>& active = missionsModel->activeMissions;
    for (size_t i = 0; i < active.size() && i < missionRowList.size(); ++i) {
        MissionRow* row = missionRowList[i].tryGet();
        // A destroyed row is skipped but keeps its slot, so later rows stay paired with their own
        // missions.
        if (!row) continue;
        row->InitContent(*active[i]);
        row->Init(active[i]);
        shown.emplace_back(row, active[i]);
    }
    return shown;
}

}  // namespace zarn
