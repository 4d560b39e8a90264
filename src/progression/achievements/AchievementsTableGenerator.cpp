/*
 * Builds the achievement table by walking the tier list once and cloning a template row for each
 * tier that should show. It clears old rows first, so it can run again to rebuild. Whether or not
 * rows were made, it ends by scheduling assingChild for the next frame.
 */
#include "progression/achievements/AchievementsTableGenerator.h"

#include <spdlog/spdlog.h>

#include "core/state/GameManagerScript.h"
#include "platform/scene/World.h"

namespace zarn {

void AchievementsTableGenerator::describe(Schema<AchievementsTableGenerator>& s) {
    describeTable(s);
    s.method("tableGenerator", &AchievementsTableGenerator::tableGenerator);
}

void AchievementsTableGenerator::onCreate() { tableGenerator(); }

void AchievementsTableGenerator::tableGenerator() {
    // The search covers the whole world, so rows outside this table are destroyed as well.
    for (AchievementRow* row : world().findAllOfType<AchievementRow>()) destroy(row->object());

    GameManagerScript* manager = GameManagerScript::Instance();
    AchievementData* data = manager ? manager->achievementsData() : nullptr;
    const Object* rowTemplate = app.get();
    if (!data || !rowTemplate) {
        if (!rowTemplate) spdlog::error("AchievementsTableGenerator on {}: no row template", object().path());
        start(assignAfterFrame());
        return;
    }
    // The walk starts as if after a goal, so a list that began with this goal's open tiers would show none of them.
    auto previousGoal = Achievement::Goal::NO_COLLISION;
    int rowCount = 0;
    const std::vector<Achievement>& tiers = data->structure;
    for (size_t index = 0; index < tiers.size(); ++index) {
        const Achievement& tier = tiers[index];
        // Shows one row per goal, provided its tiers stand together in rising order. With tier 1
        // obtained and 2 and 3 open, tier 1 is skipped, tier 2 shown, and tier 3 skipped as the
        // same goal. With all three obtained, only rank 3 shows.
        if (tier.Obtained ? tier.rank != 3 : tier.goal_id == previousGoal) continue;
        previousGoal = tier.goal_id;

        // Placed by rows made, not by list index, so skipped tiers leave no gaps.
        Object& copy = instantiate(*rowTemplate, &object(), {0.0f, zeroPosition - distance * rowCount, 0.0f});
        auto* row = copy.get<AchievementRow>();
        if (!row) {
            spdlog::error("AchievementsTableGenerator: the row template holds no AchievementRow");
            destroy(copy);
            // Every further copy would come from the same template, so the walk ends here.
            break;
        }
        row->achList = data;
        row->originalAchievIndex = static_cast<int>(index);
        row->original = tier;
        row->title = tier.title;
        row->rowName = tier.description;
        row->category = tier.type;
        // An open tier has earned only the medals below it: tier 2 shows one. An obtained tier 3
        // starts at two and gains its third below, once progress reaches 100.
        row->rank = tier.rank - 1;
        row->progress = AchievementData::progress(tier, manager->heroGameState);
        if (row->progress >= 100) {
            for (const char* track : {"bar/BackTexture", "bar/BarTexture"})
                if (Object* o = copy.child(track)) o->setActive(false);
            if (tier.Obtained) ++row->rank;
            if (Object* mark = copy.child(tier.Obtained ? "bar/Complete" : "bar/GetPrize")) mark->setActive(true);
        }
        row->Refresh();
        ++rowCount;
    }
    start(assignAfterFrame());
}

Routine AchievementsTableGenerator::assignAfterFrame() {
    co_await nextFrame();
    assingChild();
}

}  // namespace zarn
