#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Schema.h"

namespace zarn {

class RowScrollViewAbilities;
class RowScrollViewPowerups;

/// The abilities list, on its container "ListContainerAbilities": a header, the five abilities at their saved
/// levels, then the multipack and the three power-ups, built once when it starts.
class AbilitiesListGenerator final : public Component {
public:
    static void describe(Schema<AbilitiesListGenerator>& s);

    /// Builds the list, once a visit.
    void CreateAbilitiesList();
    /// Shows a row at a new level. The id and the name are the row's own and not needed.
    void updateLevel(RowScrollViewAbilities& row, const std::string& itemId, const std::string& name, int actualLevel);
    /// Fills a row for a level 0 to 8 of its ability (0 to 4).
    static void fillRow(RowScrollViewAbilities& row, int ability, int level);

    std::vector<Ref<RowScrollViewAbilities>> abilitiesList;
    std::vector<Ref<RowScrollViewPowerups>> powerupsList;
    int rowIndex = 0;
    bool listGenerated = false;
    float startYRow = 3.45f;
    float abilitiesRowYDiferrence = 3.45f;

private:
    void onStart() override { CreateAbilitiesList(); }
};

}  // namespace zarn
