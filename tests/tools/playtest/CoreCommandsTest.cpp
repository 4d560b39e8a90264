// The saved-state commands: what `given` leaves in the saves before the game starts, and the scripts it refuses.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>

#include "AllCommands.h"
#include "CommandTable.h"
#include "Playtest.h"
#include "core/state/GameLevels.h"
#include "core/state/GameManagerScript.h"
#include "core/state/HeroGameState.h"
#include "core/state/SerializationExtensions.h"
#include "core/state/Settings.h"
#include "platform/storage/PreferencesStore.h"

namespace zarn::playtest {
namespace {

using Records = SerializationExtensions;

// Runs scripts through a real Playtest on a data folder of its own, then reads the saves back. A
// test can put saves into the folder before calling run, and a second run in the same test starts
// from what the first one left.
class CoreCommands : public ::testing::Test {
protected:
    void SetUp() override {
        // The test's name and the process id together keep tests that run in parallel processes
        // out of each other's saves.
        data_ = std::filesystem::temp_directory_path() /
                ("zarn-core-commands-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
                 "-" + std::to_string(getpid()));
        // Clears what an earlier process with the same id may have left if it ended before
        // TearDown.
        std::filesystem::remove_all(data_);
        addAllCommands(table_);
    }
    void TearDown() override { std::filesystem::remove_all(data_); }

    // Returns the exit code, which the tests expect to be 0 for a good script and 2 for a bad one,
    // and leaves the error output of this run alone in errors_.
    int run(const std::string& script) {
        PlaytestOptions options;
        options.game.dataFolder = data_;
        options.game.input = InputMode::Keys;
        // A fixed date makes the state that depends on the day predictable: the 14 is what `given
        // familiar` must store as the last popup day.
        options.game.startDate = LocalDateTime::fromFields(2025, 3, 14, 12);
        std::ostringstream out;
        Playtest playtest(options, table_, out);
        std::istringstream in(script);
        ::testing::internal::CaptureStderr();
        // The name serves the error positions, as in "test.play:1:"; the script itself comes from
        // the stream.
        const int code = playtest.run(in, "test.play");
        errors_ = ::testing::internal::GetCapturedStderr();
        return code;
    }

    // Opens a store of its own on each call, so that it sees what the last run left. A missing key
    // is recorded as a failure and gives a default record. EXPECT is used because the ASSERT
    // macros return without a value and so can't stand in a function that returns one.
    template <class T>
    T stored(const char* key) {
        PreferencesStore store(data_);
        const std::string text = store.getString(key);
        EXPECT_FALSE(text.empty()) << key << " is not stored";
        return text.empty() ? T{} : Records::XmlDeserializeFromString<T>(text);
    }

    std::filesystem::path data_;
    CommandTable table_;
    std::string errors_;
};

TEST_F(CoreCommands, GivenHeroEditsTheStoredRecordAndKeepsTheRest) {
    {
        // The inner scope destroys this store before run starts a playtest on the same folder.
        PreferencesStore store(data_);
        HeroGameState hero;
        hero.setDiamondsCount(9);
        hero.totalScore = 1200;
        store.commit({{GameManagerScript::heroKey, Records::XmlSerializeToString(hero)}});
    }
    ASSERT_EQ(run("given hero CurrentMeatsCollected 500\n"
                  "given hero doubleJumpState limited\n"
                  "given hero bestEndlessScore 2.5\n"),
              0)
        << errors_;
    const auto hero = stored<HeroGameState>(GameManagerScript::heroKey);
    EXPECT_EQ(hero.CurrentMeatsCollected(), 500);
    EXPECT_EQ(hero.doubleJumpState, HeroGameState::PowerUpState::limited);
    EXPECT_EQ(hero.bestEndlessScore, 2.5f);
    // These two were never named in the script, so they show that the stored record was edited and
    // not replaced by a new one.
    EXPECT_EQ(hero.DiamondsCount(), 9);
    EXPECT_EQ(hero.totalScore, 1200);
}

TEST_F(CoreCommands, GivenCompletedOpensTheNextLevelOfTheTemplatesTableAndGrantsNothing) {
    // Nothing is stored yet, so the level table has to come from the template. With 2 completed,
    // entries 0 and 1 are completed, entry 2 is unlocked and entry 3 stays locked.
    ASSERT_EQ(run("given completed 2\n"), 0) << errors_;
    const auto levels = stored<GameLevels>(GameManagerScript::levelsKey).gameLevelsArray;
    // Stops the test before the indexing below could run past a table that is too short.
    ASSERT_GT(levels.size(), 3u);
    EXPECT_EQ(levels[0].LevelStatus, GameLevel::LevelStatuses::Completed);
    EXPECT_EQ(levels[1].LevelStatus, GameLevel::LevelStatuses::Completed);
    EXPECT_EQ(levels[2].LevelStatus, GameLevel::LevelStatuses::Unlocked);
    EXPECT_EQ(levels[3].LevelStatus, GameLevel::LevelStatuses::Locked);
    // Only the status may change: progress and scores stay at nothing, and the limits must come
    // through from the template.
    for (const GameLevel& level : levels) {
        EXPECT_EQ(level.levelProgress, GameLevel::LevelProgress::None);
        EXPECT_EQ(level.bestScore, 0);
        EXPECT_GT(level.timeLimit, 0) << "level " << level.LevelNumber << " lost its limits";
        EXPECT_GT(level.scoreLimit, 0) << "level " << level.LevelNumber << " lost its limits";
    }
    EXPECT_EQ(levels[2].LevelNumber, 3);
    // A stored table is edited as it stands: a completed level is not locked again by a smaller count.
    ASSERT_EQ(run("given completed 1\n"), 0) << errors_;
    EXPECT_EQ(stored<GameLevels>(GameManagerScript::levelsKey).gameLevelsArray[1].LevelStatus,
              GameLevel::LevelStatuses::Completed);
}

TEST_F(CoreCommands, GivenFamiliarMarksTheOneTimeThingsSeen) {
    ASSERT_EQ(run("given familiar\n"), 0) << errors_;
    const auto hero = stored<HeroGameState>(GameManagerScript::heroKey);
    // For this flag the familiar state is false, the opposite of those in the next check, so
    // setting all flags to true would be wrong.
    EXPECT_FALSE(hero.vsTutorialShownFirstTime);
    EXPECT_TRUE(hero.tutorialDoubleJumpShown && hero.tutorialToughSkinShown && hero.tutorialTimeSlowShown &&
                hero.tutorialIndestructibilityShown && hero.vsPowerTutorialWasShown &&
                hero.tutorialNewControlsDisplayed);
    EXPECT_FALSE(hero.FirstAppStart());
    EXPECT_FALSE(hero.showRateDialog);
    EXPECT_EQ(hero.lastPopupDisplayDay, 14);
    EXPECT_EQ(hero.lastPopupPlusVersionDisplayDay, 14);
    EXPECT_TRUE(stored<Settings>(GameManagerScript::settingsKey).isAdsButtonTutorialShow);
    // The record is a temporary, but the loop binds to a data member of it, which keeps the whole
    // record alive until the loop ends. An accessor that returned a reference would not do so
    // before C++23.
    for (const GameLevel& level : stored<GameLevels>(GameManagerScript::levelsKey).gameLevelsArray)
        EXPECT_TRUE(level.tutorialShowed);
    PreferencesStore store(data_);
    // The default of -1 tells a key that was never stored from a stored value.
    EXPECT_EQ(store.getInt("ADS_CONSENT", -1), 1);
}

TEST_F(CoreCommands, BadScriptsNameTheirLineAndChangeNoSave) {
    // The errors are searched for as parts of the output, so an entry may leave out the beginning
    // or the end. "there are " stops before the number of levels, which keeps the test independent
    // of the table's size.
    const struct {
        const char* script;
        const char* error;
    } cases[] = {
        {"given hero meat 5\n", "test.play:1: the hero record has no member 'meat'\n"},
        {"given hero CurrentMeatsCollected lots\n",
         "test.play:1: given hero: <CurrentMeatsCollected>: 'lots' is not a valid int\n"},
        {"given hero doubleJumpState on\n", "is not one of off, limited, unlimited\n"},
        {"given hero collectionObject true\n", "'collectionObject' is not a plain value\n"},
        {"given hero CurrentMeatsCollected\n", "test.play:1: missing VALUE\n"},
        {"given completed 2.5\n", "test.play:1: N must be a whole number from 0, not 2.5\n"},
        {"given completed 1000\n", "test.play:1: given completed 1000: there are "},
        {"# a comment\nprint hero meat\n", "test.play:2: the hero record has no member 'meat'\n"},
        {"expect level 0 LevelStatus == Locked\n", "test.play:1: N must be a whole number from 1, not 0\n"},
        {"print level 1 status\n", "test.play:1: the level entry has no member 'status'\n"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(run(c.script), 2) << c.script;
        EXPECT_NE(errors_.find(c.error), std::string::npos) << c.script << errors_;
        // The cases share one folder, so a save written by one bad script would show up in the
        // cases after it too.
        PreferencesStore store(data_);
        EXPECT_FALSE(store.has(GameManagerScript::heroKey)) << c.script;
        EXPECT_FALSE(store.has(GameManagerScript::levelsKey)) << c.script;
    }
}

TEST_F(CoreCommands, GivenAfterTheStartIsABadScript) {
    EXPECT_EQ(run("start\ngiven hero CurrentMeatsCollected 5\n"), 2);
    EXPECT_NE(errors_.find("test.play:2: 'given' comes before 'start'"), std::string::npos) << errors_;
    // stored also fails if there is no hero record, so unlike the scripts above this one must have
    // got far enough to write its saves. The 0 shows that the refused line didn't reach them.
    EXPECT_EQ(stored<HeroGameState>(GameManagerScript::heroKey).CurrentMeatsCollected(), 0);
}

}  // namespace
}  // namespace zarn::playtest
