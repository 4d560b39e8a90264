/*
 * Describes an achievement twice, once for the content table and once for saved records. Both list
 * the same ten members under the same names, so a new member has to be added to both or one of the
 * two forms will not carry it.
 */
#include "core/state/Achievement.h"

namespace zarn {

void Achievement::describe(Schema<Achievement>& s) {
    s.field("Obtained", &Achievement::Obtained).field("wasShownToUser", &Achievement::wasShownToUser);
    s.field("ID", &Achievement::ID).field("rank", &Achievement::rank);
    s.field("title", &Achievement::title).field("description", &Achievement::description);
    s.field("type", &Achievement::type).field("reward_count", &Achievement::reward_count);
    s.field("goal_id", &Achievement::goal_id).field("goal_count", &Achievement::goal_count);
}

// These strings name the elements in saved records, so renaming one would stop it matching saves
// already written.
void Achievement::describe(RecordSchema<Achievement>& s) {
    s.typeName("Achievement");
    s.member("Obtained", &Achievement::Obtained);
    s.member("wasShownToUser", &Achievement::wasShownToUser);
    s.member("ID", &Achievement::ID);
    s.member("rank", &Achievement::rank);
    s.member("title", &Achievement::title);
    s.member("description", &Achievement::description);
    s.member("type", &Achievement::type);
    s.member("reward_count", &Achievement::reward_count);
    s.member("goal_id", &Achievement::goal_id);
    s.member("goal_count", &Achievement::goal_count);
}

}  // namespace zarn
