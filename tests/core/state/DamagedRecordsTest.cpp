// Saved records the game finds damaged or in another layout: cut short, garbled, huge, with members missing,
// added or renamed. The game starts on each, keeps every other record and every member it can read, keeps the
// damaged text aside, and never saves defaults over what could be read.

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>
#include <functional>

#include "CoreFixture.h"
#include "core/state/SerializationExtensions.h"

namespace zarn::test {
namespace {

using Records = SerializationExtensions;
using Status = GameLevel::LevelStatuses;

/// The text cut just after the first `marker` (which must be there).
std::string cutAfter(const std::string& text, const std::string& marker) {
    // The check does not stop the test, so a marker that a changed save layout no longer contains
    // is printed by name among the failures.
    const std::size_t at = text.find(marker);
    EXPECT_NE(at, std::string::npos) << marker;
    return text.substr(0, at + marker.size());
}

/// The text with its first `from` replaced by `to`.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
    // A missing `from` is reported first, with its text, because replace() then throws
    // std::out_of_range on npos and ends the test.
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return text.replace(at, from.size(), to);
}

// savePlayedGame and the expectWhole functions are two halves of one agreement: a value changed in
// the first must change in the second too. The records are picked so that a lost value and a kept
// one cannot look alike.
class DamagedRecords : public CoreFixture {
protected:
    /// What a player has saved before the damage: every record holds something other than its defaults.
    void savePlayedGame(GameManagerScript& manager) {
        manager.heroGameState.setCurrentMeatsCollected(345);
        // AddDiamonds adds to what the hero already has, so the 120 expected later holds only for
        // a manager started without a saved hero.
        manager.heroGameState.AddDiamonds(120);
        manager.heroGameState.totalScore = 9000;
        manager.heroGameState.magnetLevel = 3;
        // The single true sits at index 2, which lets a cut text be placed exactly: the first
        // "true" in the saved collection is its third entry.
        manager.heroGameState.collectionObject[2] = true;
        // Levels 1 to 4 get scores 1000 to 1003, different for each, so a level read into a
        // neighbour's place would show.
        for (int i = 0; i < 4; ++i) {
            GameLevel& level = manager.gameLevels.gameLevelsArray[static_cast<std::size_t>(i)];
            level.LevelStatus = Status::Completed;
            level.bestScore = 1000.0f + static_cast<float>(i);
        }
        // Index 4 is level 5, left open but not completed, so that two different statuses have to
        // survive.
        manager.gameLevels.gameLevelsArray[4].LevelStatus = Status::Unlocked;
        // A different flag is set on each achievement, so that reading one for the other is
        // noticed.
        manager.achievementsData()->structure[0].Obtained = true;
        manager.achievementsData()->structure[1].wasShownToUser = true;
        // 0.3 stands apart from the default 0.5, which the case of random bytes expects when
        // nothing could be read.
        manager.settings.MusicVolume = 0.3f;
        // Only the first two keys are changed; the third keeps its default, which the case cut
        // inside the key map relies on.
        manager.settings.ControlsKeyCodes()[0] = KeyCode::W;
        manager.settings.ControlsKeyCodes()[1] = KeyCode::S;
        manager.SaveGame();
    }

    static void expectWholeHero(const HeroGameState& hero) {
        EXPECT_EQ(hero.CurrentMeatsCollected(), 345);
        EXPECT_EQ(hero.DiamondsCount(), 120);
        EXPECT_EQ(hero.totalScore, 9000);
        EXPECT_EQ(hero.magnetLevel, 3);
        EXPECT_TRUE(hero.collectionObject.at(2));
    }
    static void expectWholeLevels(const GameLevels& levels) {
        // An assertion leaves only this function, not the test, but it does so before the loop can
        // index past a table that is too short.
        ASSERT_EQ(levels.gameLevelsArray.size(), 63u);
        for (std::size_t i = 0; i < 4; ++i) {
            EXPECT_EQ(levels.gameLevelsArray[i].LevelStatus, Status::Completed) << "level " << i + 1;
            // Exact comparison is fine here: 1000 to 1003 have exact float values.
            EXPECT_EQ(levels.gameLevelsArray[i].bestScore, 1000.0f + static_cast<float>(i)) << "level " << i + 1;
        }
        EXPECT_EQ(levels.gameLevelsArray[4].LevelStatus, Status::Unlocked);
    }
    static void expectWholeAchievements(const std::vector<Achievement>& list) {
        // The title checked below is not one that savePlayedGame sets; it comes with the game's
        // own list, which has to stay in step with the saved flags.
        ASSERT_EQ(list.size(), 2u);
        EXPECT_TRUE(list[0].Obtained);
        EXPECT_TRUE(list[1].wasShownToUser);
        EXPECT_EQ(list[1].title, "Runner");
    }
    static void expectWholeSettings(Settings settings) {
        EXPECT_FLOAT_EQ(settings.MusicVolume, 0.3f);
        EXPECT_EQ(settings.ControlsKeyCodes()[0], KeyCode::W);
        EXPECT_EQ(settings.ControlsKeyCodes()[1], KeyCode::S);
    }
};

/// One damaged record: the key, how its saved text is changed, whether the game is to keep the old text aside
/// (it cannot read it whole), and what the game must hold of it after the next start.
struct Damage {
    // Goes into the trace of every failure in the loop, so that one test body can tell its cases
    // apart.
    const char* name;
    // Also decides which record is left out of the checks that the others came through whole.
    const char* key;
    // Gets the text as the game really saved it, so a case damages the present layout and not a
    // copy written by hand. A std::function lets some cases capture the big string.
    std::function<std::string(const std::string&)> change;
    // True as soon as some part could not be read, even when nearly all of it was. Members that
    // are missing or unknown do not count as damage, and such a record stays false.
    bool keptAside;
    // Runs twice for a case: after the start that meets the damage, and again after a further save
    // and start. It must therefore not depend on anything that counts starts.
    std::function<void(GameManagerScript&)> holds;
};

TEST_F(DamagedRecords, TheGameKeepsAllItCanReadOfEachAndSavesNoDefaultsOverIt) {
    // 4 * 1024 * 1024 is 4,194,304 characters, built once and captured by reference in the two
    // cases that use it.
    const std::string megabytes(4 * 1024 * 1024, 'x');
    const Damage damages[] = {
        {"hero cut inside its last value", "HeroGameState",
         [](const std::string& t) { return cutAfter(t, "<DiamondsCount>1"); }, true,
         [](GameManagerScript& m) {
             // The meats stand before the cut, so they are read; the diamonds are the value being
             // cut.
             EXPECT_EQ(m.heroGameState.CurrentMeatsCollected(), 345);
             EXPECT_EQ(m.heroGameState.DiamondsCount(), 0);  // "1" may have been "120": not trusted
             EXPECT_EQ(m.heroGameState.magnetLevel, 3);
         }},
        {"hero cut inside its collection", "HeroGameState",
         [](const std::string& t) { return cutAfter(t, "<boolean>true</boolean>\n    <boolean>fa"); }, true,
         [](GameManagerScript& m) {
             // The marker spans a line break and four spaces, so it depends on the indentation the
             // records are saved with.
             EXPECT_EQ(m.heroGameState.totalScore, 9000);
             // The cut falls in the fourth entry. The three read before it stay, and the list is
             // filled up with false to its nine entries.
             EXPECT_EQ(m.heroGameState.collectionObject,
                       std::vector<bool>({false, false, true, false, false, false, false, false, false}));
             EXPECT_EQ(m.heroGameState.DiamondsCount(), 0);
         }},
        {"hero with a garbled value", "HeroGameState",
         [](const std::string& t) { return replaced(t, "<CurrentMeatsCollected>345<", "<CurrentMeatsCollected>3#5<"); },
         true,
         [](GameManagerScript& m) {
             // "3#5" is not read as 3: a value that cannot be read whole falls back to its
             // default, and its neighbours are untouched.
             EXPECT_EQ(m.heroGameState.CurrentMeatsCollected(), 0);
             EXPECT_EQ(m.heroGameState.DiamondsCount(), 120);
             EXPECT_EQ(m.heroGameState.totalScore, 9000);
         }},
        {"hero with a broken tag in the middle", "HeroGameState",
         [](const std::string& t) { return replaced(t, "</totalDistance>", "</totalDist ance>"); }, true,
         [](GameManagerScript& m) {
             // The closing tag no longer matches its opening one, so reading ends at that point
             // and the members split into those before it and those behind it.
             EXPECT_EQ(m.heroGameState.totalScore, 9000);  // before the fault
             EXPECT_EQ(m.heroGameState.magnetLevel, 3);
             EXPECT_EQ(m.heroGameState.DiamondsCount(), 0);  // after it
         }},
        {"hero of a layout with a power-up state since dropped", "HeroGameState",
         [](const std::string& t) { return replaced(t, "<doubleJumpState>off<", "<doubleJumpState>trial<"); }, true,
         [](GameManagerScript& m) {
             // The text is well formed and only one name is unknown, so a single member falls back
             // to its default. The old text is still kept aside, since "trial" was not understood.
             expectWholeHero(m.heroGameState);
             EXPECT_EQ(m.heroGameState.doubleJumpState, HeroGameState::PowerUpState::off);
         }},
        {"hero of an older layout: a member missing, one unknown, one under another name", "HeroGameState",
         [](const std::string& t) {
             std::string older = replaced(t, "<visitIndiegogoPage>false</visitIndiegogoPage>", "");
             older = replaced(older, "<FirstAppStart>", "<formerMember>3</formerMember><FirstAppStart>");
             // Both the opening and the closing tag are renamed; with only one of them changed the
             // text would be broken XML and test something else.
             return replaced(replaced(older, "<totalScore>", "<allScore>"), "</totalScore>", "</allScore>");
         },
         false,
         [](GameManagerScript& m) {
             EXPECT_EQ(m.heroGameState.CurrentMeatsCollected(), 345);
             EXPECT_EQ(m.heroGameState.DiamondsCount(), 120);
             EXPECT_EQ(m.heroGameState.totalScore, 0);  // a name the game does not know is skipped
             EXPECT_FALSE(m.heroGameState.visitIndiegogoPage);
         }},
        {"hero of megabytes", "HeroGameState",
         [&](const std::string& t) {
             // The big element is closed properly and merely unknown, so it is passed over like
             // any other unknown member, whatever its size.
             return replaced(t, "<FirstAppStart>", "<notes>" + megabytes + "</notes><FirstAppStart>");
         },
         false, [](GameManagerScript& m) { expectWholeHero(m.heroGameState); }},
        {"hero with megabytes in an element never closed", "HeroGameState",
         [&](const std::string& t) { return replaced(t, "<FirstAppStart>", "<notes>" + megabytes); }, true,
         [](GameManagerScript& m) {
             // The members written before the open element are still read, although the text
             // behind it never gets back to the hero's own level.
             EXPECT_EQ(m.heroGameState.totalScore, 9000);
             EXPECT_TRUE(m.heroGameState.collectionObject.at(2));
         }},
        {"level table cut inside level 3", "GameLevels",
         [](const std::string& t) { return cutAfter(t, "<LevelNumber>3</LevelNumber>"); }, true,
         [](GameManagerScript& m) {
             const auto& levels = m.gameLevels.gameLevelsArray;
             ASSERT_EQ(levels.size(), 63u);
             // Level 2 is complete in the text and keeps its saved score of 1001. Level 3 was
             // saved as completed, but the cut comes before its status could be read.
             EXPECT_EQ(levels[1].LevelStatus, Status::Completed);
             EXPECT_EQ(levels[1].bestScore, 1001);
             EXPECT_EQ(levels[2].LevelStatus, Status::Locked);  // the rest of the table is the template's
             EXPECT_EQ(levels[2].timeLimit, 100);
             EXPECT_EQ(levels[62].LevelNumber, 63);
         }},
        {"level table with a garbled best time", "GameLevels",
         [](const std::string& t) { return replaced(t, "<bestTime>0</bestTime>", "<bestTime>0,0</bestTime>"); }, true,
         [](GameManagerScript& m) {
             // Only the first level's best time is garbled. The rest of that level survives with
             // it, its status and score included.
             expectWholeLevels(m.gameLevels);
             EXPECT_EQ(m.gameLevels.gameLevelsArray[0].scoreLimit, 3000);
         }},
        {"level table with a garbled level number", "GameLevels",
         [](const std::string& t) {
             return replaced(t, "<LevelNumber>2</LevelNumber>", "<LevelNumber>2x</LevelNumber>");
         },
         true,
         [](GameManagerScript& m) {
             expectWholeLevels(m.gameLevels);
             // "2x" does not cost the level its place: the entry is still number 2 and keeps its
             // saved status and score.
             EXPECT_EQ(m.gameLevels.gameLevelsArray[1].LevelNumber, 2);
         }},
        {"level table of twenty thousand levels (over a megabyte)", "GameLevels",
         [](const std::string& t) {
             std::string more;
             // One such element has 59 characters, so 20,000 of them add 1,180,000. The table must
             // still come out with 63 levels, the surplus dropped.
             for (int i = 0; i < 20000; ++i) more += "<GameLevel><LevelStatus>Completed</LevelStatus></GameLevel>";
             return replaced(t, "</gameLevelsArray>", more + "</gameLevelsArray>");
         },
         false, [](GameManagerScript& m) { expectWholeLevels(m.gameLevels); }},
        {"achievements cut inside the second", "List<Achievement>",
         [](const std::string& t) { return cutAfter(t, "<title>Run"); }, true,
         [](GameManagerScript& m) {
             const auto& list = m.achievementsData()->structure;
             ASSERT_EQ(list.size(), 2u);
             EXPECT_TRUE(list[0].Obtained);
             // This flag was saved as true but is lost with the cut entry, while the first
             // achievement, complete in the text, keeps its own.
             EXPECT_FALSE(list[1].wasShownToUser);
             EXPECT_EQ(list[1].title, "Runner");  // from the game's table
         }},
        {"settings cut inside the key map", "Settings",
         [](const std::string& t) { return cutAfter(t, "<KeyCode>S</KeyCode>\n    <KeyCode>Le"); }, true,
         [](GameManagerScript& m) {
             // Both changed keys are whole in the text. The third breaks off at "Le" and is taken
             // from the defaults, as are the keys behind it, up to seven.
             expectWholeSettings(m.settings);
             EXPECT_EQ(m.settings.ControlsKeyCodes()[2], KeyCode::LeftArrow);
             EXPECT_EQ(m.settings.ControlsKeyCodes().size(), 7u);
         }},
        {"settings with a control scheme of another layout", "Settings",
         [](const std::string& t) { return replaced(t, "<controlsMode>Keyboard<", "<controlsMode>Gamepad<"); }, true,
         [](GameManagerScript& m) { expectWholeSettings(m.settings); }},
        {"settings of random bytes", "Settings",
         [](const std::string&) { return std::string("\x93\x01<\xff\xfeS\0e", 9); }, true,
         [](GameManagerScript& m) { EXPECT_FLOAT_EQ(m.settings.MusicVolume, 0.5f); }},
    };
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.name);
        // Clears the records and the texts kept aside by the case before. Without it the hero
        // would also start with that case's diamonds, and 120 more would not make 120.
        std::filesystem::remove_all(root_ / "data");
        // A pointer rather than a reference, because every restart yields another manager and the
        // variable has to be set anew.
        GameManagerScript* manager = &restartGame();
        savePlayedGame(*manager);
        const std::string text = store().getString(damage.key);
        const std::string damaged = damage.change(text);
        // Only the damaged key is written; the other three records stay as the played game saved
        // them.
        store().commit({{damage.key, damaged}});
        // The start on an empty folder has warned about missing records. Those lines would spoil
        // the count of exactly one below.
        clearLog();

        manager = &restartGame();
        damage.holds(*manager);
        // The four conditions leave out the damaged record alone, so damage that spreads to any
        // other record fails the case.
        if (std::string(damage.key) != "HeroGameState") expectWholeHero(manager->heroGameState);
        if (std::string(damage.key) != "GameLevels") expectWholeLevels(manager->gameLevels);
        if (std::string(damage.key) != "List<Achievement>")
            expectWholeAchievements(manager->achievementsData()->structure);
        if (std::string(damage.key) != "Settings") expectWholeSettings(manager->settings);
        // Damage is worth a warning, never an error. The message with front() is evaluated only
        // when the check fails, so an empty list is no problem.
        EXPECT_TRUE(errors().empty()) << errors().front();
        EXPECT_EQ(countLogged(spdlog::level::warn, std::string(damage.key) + " not loaded"), damage.keptAside ? 1 : 0);

        // The start saved the game: the damaged text is aside, and the record holds what was read, not defaults.
        openStore();
        // The text aside must equal the damaged one in full, not just the part that could not be
        // read.
        EXPECT_EQ(store().getString(std::string(damage.key) + Records::unreadableSuffix),
                  damage.keptAside ? damaged : "");
        // What was salvaged is now an ordinary record. It has to survive a save and a start
        // without the damaged text to help.
        manager->SaveGame();
        manager = &restartGame();
        damage.holds(*manager);
    }
}

TEST_F(DamagedRecords, ADiskWithNoRoomKeepsTheLastSaveAndTheGameSavesOnceThereIsRoom) {
    GameManagerScript* manager = &startManager();
    savePlayedGame(*manager);
    // From here memory holds 125 diamonds and the disk 120, which tells a failed save from a
    // successful one.
    manager->heroGameState.AddDiamonds(5);

    // No file may grow by a byte: every write fails, as on a full disk (EFBIG, which SQLite takes for one).
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit previous{};
    getrlimit(RLIMIT_FSIZE, &previous);
    rlimit none = previous;
    // Only the soft limit is lowered. The hard limit stays as it was, so the process can raise the
    // soft one again without privileges.
    none.rlim_cur = 1;
    // If the limit cannot be set the save would succeed and the rest would prove nothing, so the
    // test stops here.
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &none), 0);
    manager->SaveGame();
    // Lifted before any check, because the limit holds for the whole process, including whatever
    // else writes a file.
    setrlimit(RLIMIT_FSIZE, &previous);

    EXPECT_EQ(manager->heroGameState.DiamondsCount(), 125);  // the game goes on with what it has
    EXPECT_EQ(countLogged(spdlog::level::warn, "not saved"), 1);
    EXPECT_TRUE(errors().empty()) << errors().front();
    {
        // A second store opened on the same folder shows what is really on disk, not what the
        // running game remembers. The block closes it before the next save.
        PreferencesStore onDisk(root_ / "data");
        EXPECT_EQ(Records::XmlDeserializeFromString<HeroGameState>(onDisk.getString("HeroGameState")).DiamondsCount(),
                  120);
    }
    // Nothing has changed since the failed save, so this passes only if that save was not taken as
    // done.
    manager->SaveGame();  // room again
    manager = &restartGame();
    EXPECT_EQ(manager->heroGameState.DiamondsCount(), 125);
    expectWholeLevels(manager->gameLevels);
}

TEST_F(DamagedRecords, AHeroCutAnywhereHoldsOnlyValuesItWasSavedWith) {
    GameManagerScript& manager = startManager();
    savePlayedGame(manager);
    const HeroGameState& played = manager.heroGameState;
    const std::string text = Records::XmlSerializeToString(played);
    // The names come from the saved text itself, so a member added to the hero later is checked
    // without touching this test.
    std::vector<std::string> members;
    pugi::xml_document document;
    ASSERT_TRUE(document.load_string(text.c_str()));
    for (const pugi::xml_node member : document.document_element().children()) members.emplace_back(member.name());

    const auto& schema = xmlrecord::schemaFor<HeroGameState>();
    // Turns a member into text whatever its type, so that numbers, flags and lists are all
    // compared in the same way.
    const auto valueOf = [&](const HeroGameState& hero, const std::string& member) {
        std::string value;
        xmlrecord::XmlContext context;
        schema.memberText(hero, member, value, context);
        return value;
    };
    const HeroGameState defaults;
    // Runs from the empty text up to and including the whole one, one character at a time.
    for (std::size_t cut = 0; cut <= text.size(); ++cut) {
        HeroGameState read;
        std::vector<std::string> passedOver;
        // A cut so early that no hero can be made of it leaves nothing to compare.
        if (!salvageXml(std::string_view(text).substr(0, cut), read, "HeroGameState", passedOver)) continue;
        read.repair();  // as the game reads it: an array cut short is made whole with defaults
        for (const std::string& member : members) {
            const std::string value = valueOf(read, member);
            // With 120 diamonds saved, a cut after "12" must give 120 or the default, never 12: a
            // shortened number looks valid and would be believed.
            if (value != valueOf(played, member) && value != valueOf(defaults, member))
                ADD_FAILURE() << "cut at " << cut << ": " << member << " is " << value << ", neither saved nor default";
        }
        // What was read saves and reads back as it is, as the next start reads it.
        const std::string saved = Records::XmlSerializeToString(read);
        EXPECT_EQ(Records::XmlSerializeToString(Records::XmlDeserializeFromString<HeroGameState>(saved)), saved);
        // Stops at the first cut that fails, since its neighbours would mostly repeat the same
        // message.
        if (HasFailure()) return;
    }
}

}  // namespace
}  // namespace zarn::test
