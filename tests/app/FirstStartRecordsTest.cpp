// What the game itself leaves in its save file after a first start: the four records, each in the stored form
// that the record serializer reads back and writes again to the very same text.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <optional>

#include "app/GameHost.h"
#include "core/state/Achievement.h"
#include "core/state/GameLevels.h"
#include "core/state/GameManagerScript.h"
#include "core/state/HeroGameState.h"
#include "core/state/SerializationExtensions.h"
#include "core/state/Settings.h"
#include "platform/input/ScriptedInputSource.h"
#include "platform/scene/World.h"
#include "platform/storage/PreferencesStore.h"
#include "platform/system/CurlHttpClient.h"
#include "platform/system/Reachability.h"
#include "platform/system/RecordingLinkOpener.h"
#include "progression/adverts/HouseAdPackage.h"

namespace zarn {
namespace {

using Records = SerializationExtensions;

// Checks one saved record: it must exist, open with the declaration, and come out as the same text
// after being read into a T and written again. A failed ASSERT leaves just this helper, so the
// caller still goes on to the other records.
template <class T>
void expectStoredForm(const PreferencesStore& store, const char* key) {
    SCOPED_TRACE(key);
    const std::string text = store.getString(key);
    ASSERT_FALSE(text.empty()) << "the game saved no " << key;
    // Searching backwards from position 0 can match nowhere but at the very start, so 0 means the
    // text begins with the declaration; otherwise the result is npos.
    EXPECT_EQ(text.rfind(R"(<?xml version="1.0" encoding="utf-16"?>)", 0), 0u);
    EXPECT_EQ(Records::XmlSerializeToString(Records::XmlDeserializeFromString<T>(text)), text);
}

TEST(FirstStart, LeavesTheFourRecordsInTheirStoredForm) {
    const auto folder = std::filesystem::temp_directory_path() / ("zarn-first-start-" + std::to_string(getpid()));
    // Data left by an earlier run under the same process id would make this something other than a
    // first start.
    std::filesystem::remove_all(folder);
    {
        // The inner block ends the host's life before the folder is read back. The host is
        // declared last in it, so it is destroyed before the services it was given.
        ScriptedInputSource input;
        CurlHttpClient http;
        RecordingLinkOpener links;
        FixedReachability reachability{false};
        GameOptions options;
        options.dataFolder = folder;
        options.contentRoots = {ZARN_BAKED_DIR};
        GameHost host(options, GameServices{input, AudioDevice::openSilent(), http, links, reachability});
        // Stored ahead of start(), so the start already finds the answer in the store.
        host.store().setInt(HouseAdPackage::consentKey, 1);
        host.start();
        // At most 1200 frames, 20 seconds of game time, and fewer once the menu is up. The ASSERT
        // after the loop tells arrival from running out of frames.
        for (int i = 0; i < 60 * 20 && host.world().activeScene().name() != "MainMenuScene"; ++i)
            host.frame(1.0f / 60.0f);
        ASSERT_EQ(host.world().activeScene().name(), "MainMenuScene");
    }
    // A new store on the same folder sees what reached the disk, not what the host held in memory.
    const PreferencesStore store(folder);
    expectStoredForm<Settings>(store, GameManagerScript::settingsKey);
    expectStoredForm<GameLevels>(store, GameManagerScript::levelsKey);
    expectStoredForm<HeroGameState>(store, GameManagerScript::heroKey);
    expectStoredForm<std::vector<Achievement>>(store, GameManagerScript::achievementsKey);

    const auto levels = Records::XmlDeserializeFromString<GameLevels>(store.getString(GameManagerScript::levelsKey));
    // An ASSERT, because the next two lines index into the array.
    ASSERT_EQ(levels.gameLevelsArray.size(), 63u);
    EXPECT_EQ(levels.gameLevelsArray[0].LevelStatus, GameLevel::LevelStatuses::Unlocked);
    EXPECT_EQ(levels.gameLevelsArray[1].LevelStatus, GameLevel::LevelStatuses::Locked);
    // Not reached after a failed ASSERT in this body; the folder then stays behind.
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace zarn
