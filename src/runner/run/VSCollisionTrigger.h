#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Schema.h"

namespace zarn {

/// A battle trigger laid with a pattern: when something the level's layers let in enters it, the run hands
/// over to a battle against `enemyType`. An ordinary trigger fires only for a live hero; a boss trigger in
/// every state but an emptied run bar.
class VSCollisionTrigger final : public Component {
public:
    static void describe(Schema<VSCollisionTrigger>& s) {
        s.field("enemyType", &VSCollisionTrigger::enemyType).field("isBoss", &VSCollisionTrigger::isBoss);
    }

    int enemyType = 0;
    bool isBoss = false;

private:
    void onTriggerEnter(Collider& other) override;
};

}  // namespace zarn
