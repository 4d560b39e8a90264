#pragma once

#include <vector>

#include "platform/scene/Component.h"

namespace zarn {

/// An editing aid left in the battle scene: outside play it shows enemy `enemyID` in "EnemyContainer" as the
/// battle would place it; in play it switches itself off.
class VSSpawnerManager final : public Component {
public:
    static void describe(Schema<VSSpawnerManager>& s);

    int enemyID = 2;
    int currentEnemy = 999;
    std::vector<Ref<Object>> tempEnemy;

private:
    void onLateFrame() override;
    void onEdit() override;
    void preview();
};

}  // namespace zarn
