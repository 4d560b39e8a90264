#include "RunBot.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "Playtest.h"
#include "app/GameHost.h"
#include "core/state/Constants.h"
#include "core/state/GameManagerScript.h"
#include "platform/input/ScriptedInputSource.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/scene/World.h"

namespace zarn::playtest {

namespace {

constexpr double frameSeconds = 1.0 / Playtest::framesPerSecond;

/// The hero's root stands this high above its soles; its head is this high above them.
constexpr float rootAboveFeet = 0.95f;
constexpr float headAboveFeet = 2.0f;
/// A jump at the run's speed of 10 is about 8.6 long and 3.5 high.
constexpr float jumpSeconds = 0.86f;
constexpr float jumpHeight = 3.5f;

/// What hurts, by the tags the hero's collisions know.
const std::set<std::string, std::less<>> dangerTags{"Thorns",    "PoisonedBushes", "Swamp",      "Lava",
                                                    "Geiser",    "LavaGeiser",     "Snake",      "Stone",
                                                    "LavaStone", "WaspNest",       "BoneTunnel", "Ptero"};

/// The tag that decides what an object is: its own, else its nearest tagged parent's.
const std::string& tagOf(const Object& object) {
    static const std::string none;
    for (const Object* o = &object; o; o = o->parent())
        if (!o->tag().empty() && o->tag() != "Untagged") return o->tag();
    return none;
}

bool overlaps(const Bounds& a, const Bounds& b) {
    return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.y <= b.max.y && b.min.y <= a.max.y;
}

}  // namespace

RunBot::RunBot(BotSkill skill, std::uint32_t seed) : skill_(skill), random_(seed) {}

void RunBot::act(Playtest& playtest) {
    now_ += frameSeconds;
    const std::optional<View> view = look(playtest);
    if (!view) {
        letGo(playtest);
        return;
    }
    // A tap is one frame down; a duck is held until what it ducks under has passed.
    if (holding_ == Move::Jump) release(playtest);
    const Move wanted = choose(*view);
    if (holding_ == Move::Duck && wanted != Move::Duck && now_ - heldSince_ >= 0.35) release(playtest);
    if (wanted == Move::None || wanted == holding_) {
        planned_ = Move::None;
        return;
    }
    if (planned_ != wanted) {
        planned_ = wanted;
        plannedAt_ = now_ + (skill_.missSeconds > 0 ? random_.range(0.0f, static_cast<float>(skill_.missSeconds)) : 0);
    }
    if (now_ < plannedAt_ || now_ - lastTap_ < 1.0 / skill_.tapsPerSecond) return;
    if (holding_ != Move::None) release(playtest);
    press(playtest, wanted);
    planned_ = Move::None;
}

void RunBot::letGo(Playtest& playtest) {
    if (holding_ != Move::None) release(playtest);
    planned_ = Move::None;
}

std::optional<RunBot::View> RunBot::look(Playtest& playtest) {
    World& world = playtest.host().world();
    if (world.activeScene().name() != Constants::GAME_SCENE_RUN || world.time().scale <= 0) return std::nullopt;
    Object* hero = world.findWithTag("Hero");
    Camera* camera = Camera::main();
    if (!hero || !camera) return std::nullopt;

    View view;
    view.hero = glm::vec2(hero->transform().position());
    view.feet = view.hero.y - rootAboveFeet;
    const Rect seen = camera->viewBounds();
    view.screen = Bounds{seen.min, seen.max};
    // Its speed as the screen shows it, smoothed over a few frames.
    const float moved = (view.hero.x - lastHeroX_) / static_cast<float>(frameSeconds);
    if (std::abs(moved) < 40) speed_ += (std::max(moved, 1.0f) - speed_) * 0.2f;
    lastHeroX_ = view.hero.x;

    std::set<const Object*> inView;
    world.forEachActive([&](Object& object) {
        if (object.isDescendantOf(*hero) || &object == hero) return;
        for (const auto& component : object.components()) {
            const auto* collider = dynamic_cast<const Collider*>(component.get());
            if (!collider || !collider->enabled()) continue;
            const Bounds b = collider->bounds();
            if (!overlaps(b, view.screen)) continue;
            inView.insert(&object);
            const std::string& tag = tagOf(object);
            if (dangerTags.contains(tag)) {
                if (!noticed(object)) continue;
                // Dangers whose bottom is above the hero's knees while standing are ducked under.
                if (tag == "Ptero" && b.min.y > view.feet + 0.6f)
                    view.flyers.push_back(b);
                else
                    view.dangers.push_back(b);
            } else if (!collider->trigger() && tag.empty()) {
                view.ground.push_back(b);
            }
        }
    });
    std::erase_if(firstSeen_, [&](const auto& entry) { return !inView.contains(entry.first); });
    return view;
}

bool RunBot::noticed(const Object& object) {
    const auto [entry, fresh] = firstSeen_.try_emplace(&object, now_);
    return now_ - entry->second >= skill_.reactSeconds;
}

bool RunBot::standing(const View& view) const {
    return std::any_of(view.ground.begin(), view.ground.end(), [&](const Bounds& b) {
        return view.hero.x >= b.min.x - 0.3f && view.hero.x <= b.max.x + 0.3f && std::abs(b.max.y - view.feet) < 0.25f;
    });
}

RunBot::Move RunBot::choose(const View& view) const {
    const float speed = std::max(speed_, 2.0f);
    const float jumpLength = speed * jumpSeconds;
    // A gap or a danger on the ground comes first: a fall is the end, a flyer only a hit.
    if (standing(view)) {
        // A danger on the way: take off so that the top of the jump is over its middle.
        for (const Bounds& danger : view.dangers) {
            if (danger.max.x < view.hero.x - 0.4f || danger.min.y > view.feet + jumpHeight) continue;
            if (danger.max.y < view.feet - 0.5f) continue;  // below the ground the hero runs on: a pit's floor
            const float ahead = danger.min.x - view.hero.x;
            const float takeOff = std::max((jumpLength - (danger.max.x - danger.min.x)) * 0.5f, 0.8f);
            if (ahead <= takeOff) return Move::Jump;
        }
        // The end of the ground underfoot with nothing to run on after it: jump from its edge.
        for (const Bounds& under : view.ground) {
            if (view.hero.x < under.min.x - 0.3f || view.hero.x > under.max.x + 0.3f) continue;
            if (std::abs(under.max.y - view.feet) >= 0.25f) continue;
            const bool continues = std::any_of(view.ground.begin(), view.ground.end(), [&](const Bounds& next) {
                return &next != &under && next.min.x <= under.max.x + 0.1f && next.max.x > under.max.x + 0.5f &&
                       std::abs(next.max.y - under.max.y) < 0.3f;
            });
            const float toEdge = under.max.x - view.hero.x;
            if (!continues && toEdge <= std::max(speed * 0.12f, 0.6f)) return Move::Jump;
        }
    }
    for (const Bounds& flyer : view.flyers) {
        const float ahead = flyer.min.x - view.hero.x;
        const bool atHead = flyer.min.y < view.feet + headAboveFeet + 0.3f;
        if (atHead && flyer.max.x > view.hero.x - 1.0f && ahead < speed * 0.6f) return Move::Duck;
    }
    return Move::None;
}

void RunBot::press(Playtest& playtest, Move move) {
    ScriptedInputSource& input = playtest.pointer();
    GameManagerScript* manager = GameManagerScript::Instance();
    if (!manager) return;
    Settings& settings = manager->settings;
    lastTap_ = now_;
    holding_ = move;
    heldSince_ = now_;
    if (playtest.host().inputMode() == InputMode::Keys) {
        const auto control = move == Move::Jump ? Settings::ControlsNames::Jump : Settings::ControlsNames::Crouch;
        input.keyDown(settings.ControlsKeyCodes()[static_cast<size_t>(control)]);
        return;
    }
    // The touch zones are fractions of the screen: the left edge jumps and the strip beside it ducks, or in the
    // other scheme the upper part jumps and the lower part ducks.
    const glm::vec2 screen(Camera::screenSize());
    const float zone = 0.24f * screen.y;
    glm::vec2 at;
    if (settings.controlsMode == Settings::ControlsModes::ScreenClick)
        at = move == Move::Jump ? glm::vec2(screen.x * 0.45f, screen.y * 0.7f)
                                : glm::vec2(screen.x * 0.3f, screen.y * 0.33f);
    else
        at = move == Move::Jump ? glm::vec2(zone * 0.5f, screen.y * 0.5f) : glm::vec2(zone * 1.5f, screen.y * 0.3f);
    input.press(at.x, at.y);
}

void RunBot::release(Playtest& playtest) {
    ScriptedInputSource& input = playtest.pointer();
    if (playtest.host().inputMode() == InputMode::Keys) {
        if (GameManagerScript* manager = GameManagerScript::Instance()) {
            const auto control =
                holding_ == Move::Jump ? Settings::ControlsNames::Jump : Settings::ControlsNames::Crouch;
            input.keyUp(manager->settings.ControlsKeyCodes()[static_cast<size_t>(control)]);
        }
    } else {
        input.release();
    }
    holding_ = Move::None;
}

}  // namespace zarn::playtest
