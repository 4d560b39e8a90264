// The game manager's loading and saving of the player's four records, and its way to the mission tracker.

#include <spdlog/spdlog.h>

#include <algorithm>

#include "core/CoreServices.h"
#include "core/state/Constants.h"
#include "core/state/GameManagerScript.h"
#include "core/state/SerializationExtensions.h"
#include "platform/content/Assets.h"
#include "platform/content/ContentError.h"
#include "platform/scene/World.h"
#include "platform/storage/PreferencesStore.h"
#include "platform/system/SystemServices.h"

namespace zarn {

using Records = SerializationExtensions;

namespace {

// The game's table of achievements, as the template holds it; empty, logged, when it cannot be read.
std::vector<Achievement> achievementTable() {
    const char* path = GameManagerScript::achievementsSourcePath;
    try {
        Object* source = world().assets().loadTemplate(path);
        if (AchievementData* sourceData = source ? source->get<AchievementData>() : nullptr)
            return sourceData->structure;
        spdlog::error("{} holds no AchievementData: the achievement table is empty", path);
    } catch (const ContentError& error) {
        spdlog::error("{}: the achievement table is empty", error.what());
    }
    return {};
}

std::vector<Achievement> withEveryTier(std::vector<Achievement> stored) {
    // What was read of a damaged list, laid over the table: a tier read keeps its state, a tier lost to the damage
    // comes back as the table has it, and an item whose number the table does not know is taken for damage.
    std::vector<Achievement> list;
    for (const Achievement& tier : achievementTable()) {
        const auto read =
            std::find_if(stored.begin(), stored.end(), [&](const Achievement& a) { return a.ID == tier.ID; });
        if (read == stored.end()) {
            list.push_back(tier);
        } else {
            list.push_back(std::move(*read));
            stored.erase(read);
        }
    }
    return list;
}

}  // namespace

void GameManagerScript::LoadGame() {
    LoadSettings();
    LoadLevels();
    LoadHero();
    LoadAchivements();
}

void GameManagerScript::LoadSettings() {
    settings = Records::LoadFromPlayerPrefs<Settings>(settingsKey).value_or(Settings{});
    settings.repair();
    if (!CoreServices::current().system.app.touchSupported()) settings.controlsMode = Settings::ControlsModes::Keyboard;
}

void GameManagerScript::LoadLevels() {
    if (auto stored = Records::LoadFromPlayerPrefs<GameLevels>(levelsKey)) {
        gameLevels = std::move(*stored);
        gameLevels.repair(templateLevels_);
    }
}

void GameManagerScript::LoadHero() {
    if (auto stored = Records::LoadFromPlayerPrefs<HeroGameState>(heroKey)) {
        heroGameState = std::move(*stored);
        heroGameState.repair();
    } else {
        heroGameState = HeroGameState{};
        spdlog::warn("HeroGameState not loaded");
    }
}

void GameManagerScript::LoadAchivements() {
    if (!achievementsData_) {
        AchievementData* holder = object().get<AchievementData>();
        achievementsData_ = holder ? holder : &object().add<AchievementData>();
    }
    bool salvaged = false;
    if (auto stored = Records::LoadFromPlayerPrefs<std::vector<Achievement>>(achievementsKey, &salvaged)) {
        achievementsData_->structure = salvaged ? withEveryTier(std::move(*stored)) : std::move(*stored);
        return;
    }
    achievementsData_->structure = achievementTable();
    spdlog::warn("Achievements not loaded");
    SaveAchievements();
}

void GameManagerScript::SaveGame() {
    // Written first, stored together: a crash between two records must not leave meat paid and its level or
    // achievement unrecorded.
    std::string hero = Records::XmlSerializeToString(heroGameState);
    std::string levels = Records::XmlSerializeToString(gameLevels);
    std::string achievements = Records::XmlSerializeToString(achievementsData_->structure);
    std::string stored = Records::XmlSerializeToString(settings);
    CoreServices::current().store.commit({{heroKey, std::move(hero)},
                                          {levelsKey, std::move(levels)},
                                          {achievementsKey, std::move(achievements)},
                                          {settingsKey, std::move(stored)}});
}

void GameManagerScript::SaveHero() { Records::SaveToPlayerPrefs(heroGameState, heroKey); }

void GameManagerScript::SaveLevels() { Records::SaveToPlayerPrefs(gameLevels, levelsKey); }

void GameManagerScript::SaveAchievements() {
    Records::SaveToPlayerPrefs(achievementsData_->structure, achievementsKey);
}

void GameManagerScript::SaveSettings() { Records::SaveToPlayerPrefs(settings, settingsKey); }

IMissionsManager* GameManagerScript::missions() {
    if (!missionsManager) {
        if (IMissionsManager* existing = object().get<IMissionsManager>()) {
            missionsManager = existing;
        } else if (Component* added = object().add(IMissionsManager::componentName)) {
            missionsManager = dynamic_cast<IMissionsManager*>(added);
            if (!missionsManager) spdlog::error("{} is not a mission tracker", IMissionsManager::componentName);
        } else {
            spdlog::error("No {} component is registered: missions are not tracked", IMissionsManager::componentName);
        }
    }
    return missionsManager.tryGet();
}

void GameManagerScript::InitMissionsManager() {
    IMissionsManager* tracker = missions();
    if (!tracker) return;
    tracker->UpdateMissions();
    if (world().activeScene().name() == Constants::GAME_SCENE_RUN) tracker->PrepareRewardRow();
}

void GameManagerScript::SaveMission() {
    if (IMissionsManager* tracker = missions()) tracker->SaveMission();
}

}  // namespace zarn
