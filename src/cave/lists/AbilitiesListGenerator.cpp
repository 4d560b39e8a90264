/*
 * Builds the buying list in one pass: a header, a row per ability, then a row per power-up, each
 * made from a template and filled with texts, costs and pictures. Saved levels and icons come from
 * CaveManager, so its copy of the levels has to be made before CreateAbilitiesList runs.
 * Afterwards updateLevel refills a single ability row through the same fillRow that built it.
 */
#include "cave/lists/AbilitiesListGenerator.h"

#include <algorithm>
#include <cmath>

#include "cave/catalogue/CaveData.h"
#include "cave/catalogue/CaveManager.h"
#include "cave/lists/ListRows.h"
#include "cave/lists/RowScrollViewAbilities.h"
#include "cave/lists/RowScrollViewPowerups.h"
#include "cave/screen/CaveCameraScript.h"
#include "core/state/GameManagerScript.h"
#include "platform/content/Assets.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/World.h"

namespace zarn {

namespace {

/// Where the multipack's three pictures sit on its row.
constexpr glm::vec3 multipackOnRow{-0.23f, 0.2f, 0.0f};
/// The ability icon drawn larger than the others in the atlas.
constexpr const char* largeIcon = "vs_speed";
constexpr float largeIconScale = 0.2f;

// Turns a shop id into its place in CaveManager's ability arrays: "extrapower" gives 2. An id that
// matches none keeps the index passed in.
int abilityOf(const std::string& id, int previous) {
    for (size_t k = 0; k < CaveManager::abilityCount; ++k)
        if (id == CaveManager::abilitiesShopIds[k]) return static_cast<int>(k);
    return previous;
}

bool endsWith(const std::string& text, std::string_view end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

}  // namespace

void AbilitiesListGenerator::describe(Schema<AbilitiesListGenerator>& s) {
    s.field("startYRow", &AbilitiesListGenerator::startYRow)
        .field("abilitiesRowYDiferrence", &AbilitiesListGenerator::abilitiesRowYDiferrence)
        .field("listGenerated", &AbilitiesListGenerator::listGenerated);
}

void AbilitiesListGenerator::CreateAbilitiesList() {
    if (listGenerated) return;
    CaveCameraScript::disableLoadingIcon();
    Object& container = ListRows::container(ListRows::abilitiesTag);
    // The fractions are dropped: the default 3.45 becomes 3 for both values, which puts the header
    // at 3, the abilities at 0, -3, -6, -9 and -12, and the power-ups from -15 down.
    const float top = std::trunc(startYRow);
    const float step = std::trunc(abilitiesRowYDiferrence);
    ListRows::addHeader(container, "ABILITIES", top);

    const CaveManager* cave = CaveManager::Instance();
    for (const ShopItem& item : CaveData::AbilitesList()) {
        rowIndex = abilityOf(item.Id(), rowIndex);
        Object& made = ListRows::add(container, RowScrollViewAbilities::templatePath, top - 3 - rowIndex * step);
        made.setName(item.Name());  // rows go by their item's name in the tree
        auto* row = made.get<RowScrollViewAbilities>();
        if (!row) continue;
        fillRow(*row, rowIndex, CaveManager::abilitiesListLevel[static_cast<size_t>(rowIndex)]);
        row->NameText = item.Name();
        if (cave) row->AbilitiesSprite = cave->abilitiesIconSprites[static_cast<size_t>(rowIndex)];
        // The slash makes the match cover the whole last part of the sprite's name, so a longer
        // name that merely ends in vs_speed is not rescaled.
        if (row->AbilitiesSprite && endsWith(row->AbilitiesSprite->name(), std::string("/") + largeIcon))
            if (Object* icon = made.child("abilities_icon"))
                icon->transform().setLocalScale({largeIconScale, largeIconScale, 1.0f});
        row->RoarSprite = Sprite::load(world().assets(), CaveManager::abilitiesRoarOn);
        abilitiesList.emplace_back(row);
    }

    const auto& powerups = CaveData::PowerupsList();
    for (size_t j = 0; j < powerups.size(); ++j) {
        const float y = top - 3 - static_cast<float>(j + CaveManager::abilityCount) * step;
        Object& made = ListRows::add(container, RowScrollViewPowerups::templatePath, y);
        made.setName(powerups[j].Name());
        auto* row = made.get<RowScrollViewPowerups>();
        if (!row) continue;
        row->NameText = powerups[j].Name();
        // Counts from 0, unlike an ability row's index. The same j picks cost and icon, so
        // PowerupsList has to follow the order of CaveManager's arrays and not outgrow their four
        // entries.
        row->id = row->rowIndex = static_cast<int>(j);
        row->CostMeat = CaveManager::powerupsMeatCost[j];
        row->purchaseID = powerups[j].Id();
        if (static_cast<int>(j) == RowScrollViewPowerups::multipackId)
            instantiate(world().assets().requireTemplate(RowScrollViewPowerups::multipackPath), &made, multipackOnRow);
        else if (cave)
            row->powerupsSprite = cave->powerupsIconSprites[j];
        powerupsList.emplace_back(row);
    }
    listGenerated = true;
    GameManagerScript::isStoreLoaded = true;
}

// Level 3 reads "LVL 3" and fills 3 * 12.5 = 37.5 of the bar; level 8 fills it to 100. The stored
// index is one higher than the ability, since the header takes place 0 in the container.
void AbilitiesListGenerator::fillRow(RowScrollViewAbilities& row, int ability, int level) {
    level = std::clamp(level, 0, CaveManager::maxLevel);  // the record's repair keeps levels in range
    row.LevelText = "LVL " + std::to_string(level);
    row.CostMeat = CaveManager::abilitiesListLevelCost[static_cast<size_t>(level)];
    row.levelBarValue = static_cast<float>(level) * CaveManager::levelBarStep;
    row.rowIndex = ability + 1;
}

void AbilitiesListGenerator::updateLevel(RowScrollViewAbilities& row, const std::string&, const std::string&,
                                         int actualLevel) {
    // Takes off the one that fillRow adds, so the row keeps its index.
    fillRow(row, row.rowIndex - 1, actualLevel);
    row.showLevel();
}

}  // namespace zarn
