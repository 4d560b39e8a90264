#pragma once

#include "progression/achievements/AchievementRow.h"
#include "progression/achievements/TableGenerator.h"

namespace zarn {

/// The scores scene's table of achievements: one row per goal, showing its first unclaimed tier, or its last
/// tier once every tier is claimed. Built when it wakes and again after each claim; rows never survive a rebuild.
class AchievementsTableGenerator final : public TableGenerator<AchievementRow> {
public:
    static void describe(Schema<AchievementsTableGenerator>& s);

    void tableGenerator() override;

private:
    void onCreate() override;
    Routine assignAfterFrame();
};

}  // namespace zarn
