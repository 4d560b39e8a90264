#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Bot.h"
#include "platform/physics/Bounds.h"
#include "platform/system/Random.h"

namespace zarn {
class Object;
}

namespace zarn::playtest {

/// The bot's hands and eyes in a run. It sees what the camera shows: the hero, the ground's colliders and
/// whatever is tagged as a danger, and notices a thing only once it has been in view for its reaction time. It
/// jumps over gaps and dangers on the ground, ducks under dangers at head height, and presses as the run's
/// controls take presses: the key map with keys, and the zones of the touch scheme in use with a finger.
class RunBot {
public:
    RunBot(BotSkill skill, std::uint32_t seed);

    /// One look and at most one move, before a frame of the run; outside a run, or while time stands still
    /// (a dialog is up), it lets go and waits.
    void act(Playtest& playtest);
    void letGo(Playtest& playtest);

private:
    enum class Move { None, Jump, Duck };
    /// What is on screen this frame, as the bot reads it.
    struct View {
        glm::vec2 hero{0.0f};  ///< the hero's root
        float feet = 0;        ///< where the hero's soles are
        Bounds screen;
        std::vector<Bounds> ground;   ///< what can be stood on
        std::vector<Bounds> dangers;  ///< on the ground or low in the air: jumped over
        std::vector<Bounds> flyers;   ///< at head height: ducked under
    };

    std::optional<View> look(Playtest& playtest);
    Move choose(const View& view) const;
    bool standing(const View& view) const;
    void press(Playtest& playtest, Move move);
    void release(Playtest& playtest);
    /// Whether an object has been in view long enough to be noticed.
    bool noticed(const Object& object);

    BotSkill skill_;
    Random random_;
    double now_ = 0;             ///< real seconds since the bot started
    double lastTap_ = -1e9;      ///< when it last pressed
    Move planned_ = Move::None;  ///< a move decided and waiting for its moment
    double plannedAt_ = 0;       ///< when it is done, counting the miss
    Move holding_ = Move::None;  ///< what the key or finger is doing now
    double heldSince_ = 0;
    float lastHeroX_ = 0;
    float speed_ = 10;  ///< the hero's speed as seen, units a second
    std::map<const Object*, double> firstSeen_;
};

}  // namespace zarn::playtest
