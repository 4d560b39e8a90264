/*
 * Checks the path of a single record between memory and the save file: serialized to XML text,
 * stored under a key, read back and parsed. Tests reopen the store where they must show that
 * something reached the disk and not just the open store. The failure cases fix what a load gives
 * for missing, damaged or foreign text, and that neither a bad load nor a refused save loses what
 * was stored.
 */
#include <gtest/gtest.h>

#include "CoreFixture.h"
#include "core/state/SerializationExtensions.h"

namespace zarn::test {
namespace {

using Records = SerializationExtensions;

class StoredRecords : public CoreFixture {};

TEST_F(StoredRecords, ARecordSavedUnderAKeyIsOnDiskAndLoadsBack) {
    Settings settings;
    settings.MusicVolume = 0.2f;
    Records::SaveToPlayerPrefs(settings, "Settings");
    // The save commits by itself; a change still pending here could be missing from the reopened
    // store.
    EXPECT_FALSE(store().hasUnsavedChanges());
    openStore();
    EXPECT_EQ(store().getString("Settings"), Records::XmlSerializeToString(settings));
    const auto loaded = Records::LoadFromPlayerPrefs<Settings>("Settings");
    ASSERT_TRUE(loaded);
    EXPECT_FLOAT_EQ(loaded->MusicVolume, 0.2f);
    EXPECT_TRUE(warnings().empty());
}

TEST_F(StoredRecords, AKeyNeverWrittenGivesNothingAndItsWarning) {
    EXPECT_FALSE(Records::LoadFromPlayerPrefs<Settings>("Settings"));
    EXPECT_EQ(warnings(), std::vector<std::string>{"Settings not loaded From Player Prefs"});
}

TEST_F(StoredRecords, AnUnreadableRecordIsKeptAsItWasBeforeAnythingIsSavedOverIt) {
    const std::string damaged = "<GameLevels><gameLevelsArray><GameLevel><LevelNumber>x";
    store().commit({{"GameLevels", damaged}});
    // What can be read of it is given: a table cut inside its first level holds none.
    const auto read = Records::LoadFromPlayerPrefs<GameLevels>("GameLevels");
    ASSERT_TRUE(read);
    EXPECT_TRUE(read->gameLevelsArray.empty());
    ASSERT_FALSE(warnings().empty());
    EXPECT_EQ(warnings().front(), "GameLevels not loaded");
    EXPECT_EQ(countLogged(spdlog::level::warn, "GameLevels.unreadable"), 1);

    // The load has already set the damaged text aside, so this save may replace the main key.
    Records::SaveToPlayerPrefs(GameLevels{}, "GameLevels");
    openStore();
    EXPECT_EQ(store().getString("GameLevels.unreadable"), damaged);
    EXPECT_EQ(store().getString("GameLevels"), Records::XmlSerializeToString(GameLevels{}));

    // Found unreadable again (the same text) it is not kept twice; another unreadable text is kept beside it.
    store().commit({{"GameLevels", damaged}});
    Records::LoadFromPlayerPrefs<GameLevels>("GameLevels");
    EXPECT_FALSE(store().has("GameLevels.unreadable.2"));
    store().commit({{"GameLevels", "<GameLevels><gameLevelsArray><GameLevel><bestTime>soon"}});
    // No save follows this load, yet the second copy is there after reopening: the load itself
    // writes it to disk.
    Records::LoadFromPlayerPrefs<GameLevels>("GameLevels");
    openStore();
    EXPECT_EQ(store().getString("GameLevels.unreadable"), damaged);
    EXPECT_EQ(store().getString("GameLevels.unreadable.2"), "<GameLevels><gameLevelsArray><GameLevel><bestTime>soon");
}

TEST_F(StoredRecords, ATextWithoutTheRecordsRootGivesNothing) {
    // The cut table above still had its root and gave an empty record; these give no record at
    // all. The second text is well formed but belongs to another type.
    for (const char* text : {"not a record at all", "<Settings><MusicVolume>0.2</MusicVolume></Settings>"}) {
        store().commit({{"GameLevels", std::string(text)}});
        EXPECT_FALSE(Records::LoadFromPlayerPrefs<GameLevels>("GameLevels")) << text;
    }
}

TEST_F(StoredRecords, ARecordThatCannotBeWrittenLeavesTheKeyAsItWas) {
    Records::SaveToPlayerPrefs(Settings{}, "Settings");
    const std::string before = store().getString("Settings");
    Settings broken;
    // 9 is cast in as a mode the serializer refuses with a WriteError.
    broken.controlsMode = static_cast<Settings::ControlsModes>(9);
    EXPECT_THROW(Records::SaveToPlayerPrefs(broken, "Settings"), Records::WriteError);
    EXPECT_EQ(store().getString("Settings"), before);
    EXPECT_FALSE(store().hasUnsavedChanges());
}

}  // namespace
}  // namespace zarn::test
