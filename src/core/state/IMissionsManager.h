#pragma once

#include "platform/scene/Component.h"

namespace zarn {

/// The mission tracker as the game manager drives it. The tracker is registered under the component name
/// "MissionsManager"; the game manager adds one to its own object on first need, so that one tracker lives
/// across scene changes.
class IMissionsManager : public Component {
public:
    /// The name the tracker's component type is registered under.
    static constexpr const char* componentName = "MissionsManager";

    /// Rebuilds the active missions from the mission table, refreshes the missions view and renews the
    /// tracker's subscriptions to the game events.
    virtual void UpdateMissions() = 0;
    /// Asks the runner scene's missions view to prepare its mission-completed reward row.
    virtual void PrepareRewardRow() = 0;
    /// Writes the missions under the key "Missions" and saves the store.
    virtual void SaveMission() = 0;
};

}  // namespace zarn
