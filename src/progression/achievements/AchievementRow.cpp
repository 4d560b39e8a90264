/*
 * Copies a row's plain fields into the renderers, medals and bar that display them. onCreate looks
 * the child objects up once, and Refresh pushes the values out; changing a field shows nothing
 * until Refresh is called.
 */
#include "progression/achievements/AchievementRow.h"

#include "core/state/AchievementData.h"
#include "core/ui/BarScript.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextRenderer.h"
#include "progression/achievements/BoneMedal.h"

namespace zarn {

void AchievementRow::describe(Schema<AchievementRow>& s) {
    s.field("title", &AchievementRow::title)
        .field("name", &AchievementRow::rowName)
        .field("category", &AchievementRow::category)
        .field("progress", &AchievementRow::progress)
        .field("rank", &AchievementRow::rank)
        .field("medal", &AchievementRow::medal)
        .field("icons", &AchievementRow::icons);
    s.method("Refresh", &AchievementRow::Refresh);
}

// A child that is absent leaves its reference empty, and Refresh then skips that part.
void AchievementRow::onCreate() {
    Object& o = object();
    if (Object* found = o.child("icon")) icon = found->get<SpriteRenderer>();
    if (Object* found = o.child("name_canvas/name")) nameObj = found->get<TextRenderer>();
    if (Object* found = o.child("name_canvas/TITLE")) titleObj = found->get<TextRenderer>();
    if (Object* found = o.child("bar")) bar = found->get<BarScript>();
    if (bar) bar->currentValue = 0;
}

void AchievementRow::Refresh() {
    for (int i = 0; i < static_cast<int>(medal.size()); ++i)
        if (BoneMedal* m = medal[static_cast<size_t>(i)].tryGet()) {
            // Medals count from 0, so rank 2 scores medals 0 and 1 and clears medal 2.
            m->scored = i < rank;
            m->showScored();
        }
    const auto index = static_cast<size_t>(category);
    // A category without an icon in the list keeps the sprite chosen before.
    if (index < icons.size()) actualSprite = icons[index];
    if (icon) icon->sprite = actualSprite;
    if (nameObj) nameObj->text = rowName;
    if (titleObj) titleObj->text = title;
    if (bar) bar->currentValue = progress;
}

}  // namespace zarn
