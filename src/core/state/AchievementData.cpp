#include "core/state/AchievementData.h"

namespace zarn {

void AchievementData::describe(Schema<AchievementData>& s) { s.field("structure", &AchievementData::structure); }

}  // namespace zarn
