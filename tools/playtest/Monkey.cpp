#include "Monkey.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <functional>
#include <string_view>
#include <utility>

#include "ObjectPath.h"
#include "Playtest.h"
#include "ScriptError.h"
#include "app/GameHost.h"
#include "core/state/Constants.h"
#include "core/state/GameManagerScript.h"
#include "platform/input/PhysicsPointerTargets.h"
#include "platform/input/ScriptedInputSource.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/scene/World.h"
#include "progression/adverts/HouseAdPackage.h"

namespace zarn::playtest {

namespace {

constexpr int fps = Playtest::framesPerSecond;
/// Game time between two looks at the wallet and trips back to the main menu.
constexpr float minCheckSeconds = 240;
constexpr float maxCheckSeconds = 480;
/// How long the way back to the main menu may take: a player's few Backs and taps, the loader and a curtain each.
constexpr double menuLimitSeconds = 90;
/// How often the way back presses something, so that each press has been answered before the next.
constexpr int menuPressFrames = 36;

/// The keys a player of this game presses: the controls' default keys (the key map), Back, and a few that a
/// keyboard player tries on a menu.
constexpr std::array<KeyCode, 12> keys{KeyCode::UpArrow, KeyCode::DownArrow, KeyCode::LeftArrow, KeyCode::RightArrow,
                                       KeyCode::C,       KeyCode::Space,     KeyCode::Z,         KeyCode::Slash,
                                       KeyCode::Escape,  KeyCode::Return,    KeyCode::Tab,       KeyCode::P};

/// What a player taps on the way back to the main menu, in this order when several are shown: leaving a run or a
/// battle, saying no to quitting, closing whatever dialog, hint or comic is up, and the back buttons of screens.
/// Back does the rest, but in the tutorials browser, which is left by its own back button alone.
constexpr std::array<const char*, 20> wayBack{{
    "ExitDialog/ExitNo",
    "MenuLevels",
    "GDPRPopUp/YesButton",
    "ControlsSwitchDialog/CloseButton",
    "CloseControlsDialog",
    "CloseAdsButtonTutorial",
    "ErrorDialog/CloseButton",
    "RateUsNo",
    "closePlusVersionPopup",
    "BtnCloseLowVSPowerDialog",
    "CloseButtonTutorial",
    "backFromPowerUps",
    "btnOk",
    "close_button",
    "DailyReward",
    "SkipBtnContainer",
    "BtnSkip",
    "OKSettings",
    "ButtonBack",
    "back_btn",
}};

/// What comes over a scene, counted among the scenes seen: the comics, and the ends of levels.
constexpr std::array<std::pair<const char*, const char*>, 3> moments{{
    {"a comic", "Cutscene(Clone)"},
    {"a level won", "WinDialog"},
    {"a level lost", "GameOverDialog"},
}};

Object* shown(const std::string& path) {
    Object* o = ObjectPath(path).find(world());
    return o && o->activeInHierarchy() ? o : nullptr;
}

/// Where `object` takes a tap: the middle of its collider, on screen, in pixels from the bottom left.
bool onScreen(const Object& object, glm::vec2& at) {
    const Camera* camera = Camera::main();
    const Collider* collider = object.get<Collider>();
    if (!camera || !collider || !collider->enabled()) return false;
    at = camera->worldToScreen(glm::vec3(collider->bounds().centre(), object.transform().position().z));
    const glm::vec2 screen(Camera::screenSize());
    return at.x >= 0 && at.y >= 0 && at.x < screen.x && at.y < screen.y;
}

void forEachShown(const std::function<void(Object&)>& visit) {
    std::function<void(Object&)> walk = [&](Object& o) {
        if (!o.activeInHierarchy() || o.destroyed()) return;
        visit(o);
        for (auto& child : o.children()) walk(*child);
    };
    for (Scene* scene : {&world().activeScene(), &world().keptScene()})
        for (auto& root : scene->roots()) walk(*root);
}

/// The dialogs, popups and hints open now, for a failure's message.
std::string openDialogs() {
    std::string names;
    forEachShown([&](Object& o) {
        const std::string& name = o.name();
        for (std::string_view word : {"Dialog", "PopUp", "Popup", "Tutorial"}) {
            if (name.find(word) == std::string::npos) continue;
            names += (names.empty() ? "" : ", ") + name;
            break;
        }
    });
    return names.empty() ? "none" : names;
}

bool advertShowing() {
    const HouseAdPackage* advert = HouseAdPackage::current();
    return advert && advert->showing();
}

bool inPlay(const std::string& scene) {
    return scene == Constants::GAME_SCENE_RUN || scene == Constants::GAME_SCENE_VS;
}

}  // namespace

Monkey::Monkey(std::uint32_t seed) : random_(seed), bot_(BotSkill::expert, seed ^ 0x2545f491u) {}

void Monkey::play(Playtest& playtest, double seconds) {
    playtest.host();
    const double end = now_ + seconds;
    if (nextCheck_ == 0) nextCheck_ = now_ + random_.range(minCheckSeconds, maxCheckSeconds);
    while (now_ < end) {
        step(playtest);
        if (now_ >= nextCheck_) {
            letGo(playtest);
            checkWallet(playtest);
            reachMenu(playtest);
            checkWallet(playtest);
            nextCheck_ = now_ + random_.range(minCheckSeconds, maxCheckSeconds);
        }
    }
    // It ends as it checks: where it stands, the main menu must be within reach.
    letGo(playtest);
    checkWallet(playtest);
    reachMenu(playtest);
}

std::string Monkey::seen() const {
    std::string lines;
    for (const auto& [name, frames] : seen_) lines += fmt::format("{} {} s\n", name, frames / fps);
    for (const auto& [what, times] : momentsSeen_)
        lines += fmt::format("{} {} time{}\n", what, times, times == 1 ? "" : "s");
    return lines;
}

void Monkey::note() {
    ++seen_[world().activeScene().name()];
    // What shows over a scene is counted too, once each time it comes.
    for (size_t i = 0; i < moments.size(); ++i) {
        const bool now = shown(moments[i].second) != nullptr;
        if (now && !inMoment_[i]) ++momentsSeen_[moments[i].first];
        inMoment_[i] = now;
    }
}

void Monkey::step(Playtest& playtest) {
    note();
    act(playtest);
    playtest.frames(1);
    now_ += 1.0 / fps;
}

void Monkey::act(Playtest& playtest) {
    if (gesture_.kind != Kind::Suspended && advertShowing()) {
        answerAdvert(playtest);
        return;
    }
    advertWait_ = -1;
    if (goOn(playtest)) return;
    // Quitting would end the game and the soak with it: the monkey says no, by the button or by Back.
    if (Object* no = shown("ExitDialog/ExitNo")) {
        glm::vec2 at;
        if (random_.value() < 0.5f && onScreen(*no, at)) {
            playtest.pointer().press(at.x, at.y);
            gesture_ = {.kind = Kind::Tap, .left = 2};
        } else {
            playtest.pointer().keyDown(KeyCode::Escape);
            gesture_ = {.kind = Kind::Key, .left = 2, .key = KeyCode::Escape};
        }
        return;
    }
    begin(playtest);
}

void Monkey::answerAdvert(Playtest& playtest) {
    // Whatever was held goes up: the advert took the screen from under it.
    if (advertWait_ < 0) {
        letGo(playtest);
        advertWait_ = random_.range(0, 4 * fps);
    }
    if (advertWait_-- > 0) return;
    HouseAdPackage* advert = HouseAdPackage::current();
    const float choice = random_.value();
    if (choice < 0.35f) {
        advert->answer(true);  // watched to its end
    } else if (choice < 0.6f) {
        advert->answer(false);  // skipped
    } else if (choice < 0.8f) {
        playtest.pointer().keyDown(KeyCode::Escape);
        gesture_ = {.kind = Kind::Key, .left = 2, .key = KeyCode::Escape};
    } else if (choice < 0.9f) {
        const glm::vec2 at = anywhere();
        playtest.pointer().press(at.x, at.y);
        gesture_ = {.kind = Kind::Tap, .left = random_.range(1, 6)};
    } else {
        advertWait_ = random_.range(fps, 8 * fps);  // looks on a while; a rewarded one may end by itself
    }
}

bool Monkey::goOn(Playtest& playtest) {
    if (gesture_.kind == Kind::Idle && gesture_.left <= 0) return false;
    const bool last = --gesture_.left <= 0;
    switch (gesture_.kind) {
        case Kind::Idle: break;
        case Kind::Tap:
            if (last) playtest.pointer().release();
            break;
        case Kind::Drag:
            if (last) {
                playtest.pointer().release();
            } else if (gesture_.moves > 0) {
                const glm::vec2 step = (gesture_.to - gesture_.from) / static_cast<float>(gesture_.moves);
                gesture_.from += step;
                --gesture_.moves;
                playtest.pointer().drag(gesture_.from.x, gesture_.from.y);
            }
            break;
        case Kind::Key:
            if (last) playtest.pointer().keyUp(gesture_.key);
            break;
        case Kind::Suspended:
            if (last) playtest.host().pause(false);
            break;
        case Kind::Bot:
            // The bot plays runs and battles; it lets go when the scene leaves them, or its stretch ends.
            if (last || !inPlay(world().activeScene().name())) {
                bot_.letGo(playtest);
                gesture_ = {};
                return false;
            }
            bot_.act(playtest);
            break;
    }
    if (last) gesture_ = {};
    return true;
}

void Monkey::begin(Playtest& playtest) {
    ScriptedInputSource& pointer = playtest.pointer();
    const bool playing = inPlay(world().activeScene().name());
    const float choice = random_.value();
    glm::vec2 at;
    if (playing && choice < 0.7f) {
        gesture_ = {.kind = Kind::Bot, .left = random_.range(20 * fps, 240 * fps)};
    } else if (choice < 0.62f) {
        // A tap, mostly on a button; now and then a long press.
        if (random_.value() < 0.25f || !pickButton(at)) at = anywhere();
        pointer.press(at.x, at.y);
        gesture_ = {.kind = Kind::Tap, .left = random_.value() < 0.9f ? random_.range(1, 8) : random_.range(30, 120)};
    } else if (choice < 0.72f) {
        // A drag: a swipe across a list, a slow pull, or a fling.
        if (random_.value() < 0.5f || !pickButton(at)) at = anywhere();
        const int moves = random_.range(1, 40);
        pointer.press(at.x, at.y);
        gesture_ = {
            .kind = Kind::Drag, .left = moves + random_.range(1, 20), .moves = moves, .from = at, .to = anywhere()};
    } else if (choice < 0.84f) {
        const KeyCode key = keys[static_cast<size_t>(random_.range(0, static_cast<int>(keys.size())))];
        pointer.keyDown(key);
        gesture_ = {.kind = Kind::Key,
                    .left = random_.value() < 0.8f ? random_.range(1, 10) : random_.range(20, 90),
                    .key = key};
    } else if (choice < 0.88f) {
        pointer.keyDown(KeyCode::Escape);
        gesture_ = {.kind = Kind::Key, .left = random_.range(1, 4), .key = KeyCode::Escape};
    } else if (choice < 0.895f) {
        // The application goes behind, for a moment or a long while, and comes back.
        playtest.host().pause(true);
        gesture_ = {.kind = Kind::Suspended,
                    .left = random_.value() < 0.7f ? random_.range(1, 2 * fps) : random_.range(2 * fps, 60 * fps)};
    } else {
        gesture_ = {.kind = Kind::Idle,
                    .left = random_.value() < 0.8f ? random_.range(1, 2 * fps) : random_.range(2 * fps, 20 * fps)};
    }
}

void Monkey::letGo(Playtest& playtest) {
    switch (gesture_.kind) {
        case Kind::Tap:
        case Kind::Drag: playtest.pointer().release(); break;
        case Kind::Key: playtest.pointer().keyUp(gesture_.key); break;
        case Kind::Suspended: playtest.host().pause(false); break;
        case Kind::Bot: bot_.letGo(playtest); break;
        case Kind::Idle: break;
    }
    gesture_ = {};
}

bool Monkey::pickButton(glm::vec2& at) {
    // A button is a shown collider that would take a press at its middle: nothing in front of it there.
    std::vector<glm::vec2> buttons;
    PhysicsPointerTargets targets;
    forEachShown([&](Object& o) {
        glm::vec2 middle;
        if (onScreen(o, middle) && targets.objectAt(middle) == &o) buttons.push_back(middle);
    });
    if (buttons.empty()) return false;
    at = buttons[static_cast<size_t>(random_.range(0, static_cast<int>(buttons.size())))];
    return true;
}

glm::vec2 Monkey::anywhere() {
    const glm::vec2 screen(Camera::screenSize());
    return {random_.range(0.0f, screen.x - 1), random_.range(0.0f, screen.y - 1)};
}

void Monkey::checkWallet(Playtest&) const {
    const GameManagerScript* manager = GameManagerScript::Instance();
    if (!manager) return;
    const HeroGameState& hero = manager->heroGameState;
    const std::array<std::pair<const char*, long long>, 11> wallet{{
        {"meat", hero.CurrentMeatsCollected()},
        {"diamonds", hero.DiamondsCount()},
        {"tickets", hero.lotsCount},
        {"indestructibility", hero.indestructibilityCount},
        {"VS power charges", hero.superAttackCount},
        {"extra lives", hero.extraLifeCount},
        {"double jumps", hero.doubleJumpCount},
        {"tough skins", hero.toughSkinCount},
        {"time slows", hero.timeSlowCount},
        {"meat spent", hero.meatsSpent},
        {"meat gained", hero.totalMeatsCollected},
    }};
    for (const auto& [what, amount] : wallet)
        if (amount < 0)
            throw ScriptFailure(fmt::format("after {:.0f} s the wallet holds {} {}, in {}", now_, amount, what,
                                            world().activeScene().name()));
}

void Monkey::reachMenu(Playtest& playtest) {
    ++checks_;
    const double began = now_;
    int wait = menuPressFrames;
    while (now_ - began < menuLimitSeconds) {
        const std::string scene = world().activeScene().name();
        if (scene == Constants::GAME_SCENE_MAINMENU && !advertShowing() && shown("PlayButton") && !shown("ExitDialog"))
            return;
        note();
        if (goOn(playtest)) {
            // a press of the way back coming up
        } else if (--wait <= 0) {
            wait = menuPressFrames;
            if (HouseAdPackage* advert = HouseAdPackage::current(); advert && advert->showing()) {
                advert->answer(false);
            } else {
                glm::vec2 at;
                Object* button = nullptr;
                for (const char* path : wayBack)
                    if (Object* o = shown(path); o && onScreen(*o, at)) {
                        button = o;
                        break;
                    }
                if (Object* o = shown("Back");
                    !button && scene == Constants::GAME_SCENE_TUTORIALS && o && onScreen(*o, at))
                    button = o;
                if (button) {
                    playtest.pointer().press(at.x, at.y);
                    gesture_ = {.kind = Kind::Tap, .left = 1};
                } else {
                    playtest.pointer().keyDown(KeyCode::Escape);
                    gesture_ = {.kind = Kind::Key, .left = 1, .key = KeyCode::Escape};
                }
            }
        }
        playtest.frames(1);
        now_ += 1.0 / fps;
    }
    letGo(playtest);
    throw ScriptFailure(fmt::format("after {:.0f} s the main menu was not reached in {:.0f} s: in {}, dialogs open: {}",
                                    began, menuLimitSeconds, world().activeScene().name(), openDialogs()));
}

}  // namespace zarn::playtest
