/*
 * Keeps one manager alive across scenes, with the player's records and the chosen level. On
 * creation a manager either finds a live one and removes itself, or registers, loads the records
 * over the template's values and saves them back. After that the level queries work on the loaded
 * table and the static CurrentLevelNumber, while each frame moves the object to the camera.
 */
#include "core/state/GameManagerScript.h"

#include <spdlog/spdlog.h>

#include <cmath>

#include "core/CoreServices.h"
#include "core/state/Constants.h"
#include "platform/render/Camera.h"
#include "platform/scene/World.h"
#include "platform/system/SystemServices.h"

namespace zarn {

namespace {

const char* logTypeName(LogLevel type) {
    switch (type) {
        case LogLevel::Error: return "Error";
        case LogLevel::Warning: return "Warning";
        case LogLevel::Info: return "Log";
    }
    // Reached only by a value outside the cases; without it the function would run off its end.
    return "Log";
}

}  // namespace

void GameManagerScript::describe(Schema<GameManagerScript>& s) {
    s.field("gameLevels", &GameManagerScript::templateLevels_);
    s.field("spriteDontDestroyOnLoad", &GameManagerScript::spriteDontDestroyOnLoad);
}

bool GameManagerScript::isConnected() { return CoreServices::current().system.reachability.internetReachable(); }

void GameManagerScript::onCreate() {
    SystemServices& system = CoreServices::current().system;
    system.app.setTargetFrameRate(AppControl::platformDefaultFrameRate);
    logCallback_ =
        LogHook::subscribe([this](LogLevel level, std::string_view message) { HandleException(message, {}, level); });
    if (GameManagerScript* other = Instance(); other && other != this) {
        // One manager per game: a second one changes nothing, and its callback must not repeat every error twice
        // until it is gone.
        logCallback_.reset();
        // Leaving before the load keeps the live manager's records and the save file untouched.
        destroy(object());
        return;
    }
    instance_ = this;
    world().keepAcrossScenes(object());

    // Must come before LoadGame, which leaves the table alone when none is stored: a first start
    // then has the template's levels.
    gameLevels.gameLevelsArray = templateLevels_;
    LoadGame();
    heroGameState.ResetLevel();  // a stored run never continues
    // Stops at 5: a stored 4 becomes 5, and 5 stays.
    if (heroGameState.gameStartsCounter <= 4) ++heroGameState.gameStartsCounter;
    if (heroGameState.FirstAppStart()) heroGameState.setFirstAppStart(false);
    SaveGame();
}

void GameManagerScript::onFrame() {
    // The sound sources on this object play where the listener is.
    if (Transform* camera = CameraMainTransform()) transform().setPosition(camera->position());
}

Transform* GameManagerScript::CameraMainTransform() {
    if (!mainCamera_) mainCamera_ = Camera::main();
    Camera* camera = mainCamera_.tryGet();
    return camera ? &camera->transform() : nullptr;
}

void GameManagerScript::EventMagnet() {
    OnMagnet();
    OnPowerup();
}

void GameManagerScript::EventScoreBooster() {
    OnScoreBooster();
    OnPowerup();
}

void GameManagerScript::EventFearlessKiller() {
    OnFearlessKiller();
    OnPowerup();
}

void GameManagerScript::EventUnbeatableSprinter() {
    OnUnbeatableSprinter();
    OnPowerup();
}

GameLevel* GameManagerScript::GetCurrentLevel() {
    std::vector<GameLevel>& levels = gameLevels.gameLevelsArray;
    if (levels.empty()) return nullptr;
    // Writes the shared static, so other readers see the change: with 0, GetCurrentChapter gives
    // Sawanna before this call and Maroko after it.
    if (CurrentLevelNumber < 1 || CurrentLevelNumber > static_cast<int>(levels.size())) CurrentLevelNumber = 1;
    return &levels[static_cast<std::size_t>(CurrentLevelNumber - 1)];
}

GameManagerScript::ChapterName GameManagerScript::GetCurrentChapter() const {
    // Dividing by 9.0 keeps the fraction for rounding up: level 9 gives 1 (Maroko), level 10 gives
    // 1.11 and so 2 (Nigeria).
    const double chapter = std::ceil(CurrentLevelNumber / 9.0);
    if (chapter >= 1 && chapter <= 7) return static_cast<ChapterName>(static_cast<int>(chapter) - 1);
    return ChapterName::Sawanna;
}

int GameManagerScript::MaxUnlockedLevelNo() const {
    const std::vector<GameLevel>& levels = gameLevels.gameLevelsArray;
    // Searches from the end, so locked entries below the last open one do not matter. The index is
    // tested before it is lowered, which ends the loop at 0 without wrapping.
    for (std::size_t i = levels.size(); i-- > 0;)
        if (levels[i].LevelStatus != GameLevel::LevelStatuses::Locked) return static_cast<int>(i) + 1;
    return 0;
}

// Integer division: levels 0 to 8 give stage 1, level 9 gives 2, and 36 or more stay at 5.
int GameManagerScript::MaxUnlockedHeroState() const { return std::min(MaxUnlockedLevelNo() / 9 + 1, 5); }

void GameManagerScript::HandleException(std::string_view condition, std::string_view stackTrace, LogLevel type) {
    if (type != LogLevel::Error) return;
    spdlog::error("Type: {}\n Condition: {}\n Stack Trace: {}", logTypeName(type), condition, stackTrace);
}

}  // namespace zarn
