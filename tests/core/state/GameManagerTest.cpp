/*
 * Starts the game's manager on a prepared store and checks what it makes of the four saved
 * records, then what it answers and announces while it lives. A test that needs an earlier state
 * commits records before startManager or restartGame, because the start is what reads them and
 * saves them back. openStore then shows what reached the disk. The later tests set the static
 * level number or the level table by hand and read back the level, chapter and hero stage. The
 * last ones cover events, logging, the camera, missions and popups.
 */
#include <gtest/gtest.h>

#include "CoreFixture.h"
#include "RunJournal.h"
#include "core/state/SerializationExtensions.h"
#include "platform/content/Assets.h"
#include "platform/render/Camera.h"

namespace zarn::test {
namespace {

using Records = SerializationExtensions;

// Adds nothing to the fixture; it only gives these tests a suite name of their own.
class GameManager : public CoreFixture {};

TEST_F(GameManager, AFirstStartTakesEveryDefaultAndSavesAllFourRecords) {
    // A rate other than the default is set first, so that the start can be seen to put it back.
    app_.setTargetFrameRate(30);
    GameManagerScript& manager = startManager();
    EXPECT_EQ(GameManagerScript::Instance(), &manager);
    EXPECT_EQ(app_.targetFrameRate(), AppControl::platformDefaultFrameRate);
    // The list is compared in order and in full. The hero and the achievements each warn twice
    // when missing, the settings and the levels once.
    EXPECT_EQ(warnings(), (std::vector<std::string>{
                              "Settings not loaded From Player Prefs", "GameLevels not loaded From Player Prefs",
                              "HeroGameState not loaded From Player Prefs", "HeroGameState not loaded",
                              "List<Achievement> not loaded From Player Prefs", "Achievements not loaded"}));
    EXPECT_EQ(manager.settings.controlsMode, Settings::ControlsModes::Keyboard);  // no touch screen here
    ASSERT_EQ(manager.gameLevels.gameLevelsArray.size(), 63u);
    EXPECT_EQ(manager.gameLevels.gameLevelsArray[62].LevelNumber, 63);
    ASSERT_EQ(manager.achievementsData()->structure.size(), 2u);
    EXPECT_EQ(manager.achievementsData()->structure[1].title, "Runner");
    // The start has already counted itself and cleared the first-start mark by the time the
    // manager is handed out.
    EXPECT_EQ(manager.heroGameState.gameStartsCounter, 1);
    EXPECT_FALSE(manager.heroGameState.FirstAppStart());

    openStore();  // what is on disk
    // Comparing whole texts also shows that the manager changed nothing in its records after it
    // saved them.
    EXPECT_EQ(store().getString("Settings"), Records::XmlSerializeToString(manager.settings));
    EXPECT_EQ(store().getString("GameLevels"), Records::XmlSerializeToString(manager.gameLevels));
    EXPECT_EQ(store().getString("HeroGameState"), Records::XmlSerializeToString(manager.heroGameState));
    EXPECT_EQ(store().getString("List<Achievement>"),
              Records::XmlSerializeToString(manager.achievementsData()->structure));
}

TEST_F(GameManager, TheNextStartReadsWhatTheLastOneSaved) {
    GameManagerScript* manager = &startManager();
    // One value is changed in each of the four records, so a record that is not read back cannot
    // hide behind the others.
    manager->settings.MusicVolume = 0.1f;
    manager->gameLevels.gameLevelsArray[0].LevelStatus = GameLevel::LevelStatuses::Completed;
    manager->heroGameState.AddDiamonds(7);
    manager->achievementsData()->structure[0].Obtained = true;
    manager->SaveGame();
    // Drops the warnings of the first start, so the empty list below speaks for the second start
    // alone.
    clearLog();
    manager = &restartGame();
    EXPECT_TRUE(warnings().empty());
    EXPECT_FLOAT_EQ(manager->settings.MusicVolume, 0.1f);
    EXPECT_EQ(manager->gameLevels.gameLevelsArray[0].LevelStatus, GameLevel::LevelStatuses::Completed);
    EXPECT_EQ(manager->heroGameState.DiamondsCount(), 7);
    EXPECT_TRUE(manager->achievementsData()->structure[0].Obtained);
    EXPECT_EQ(manager->heroGameState.gameStartsCounter, 2);
}

TEST_F(GameManager, ATouchDeviceKeepsTheStoredControls) {
    // Replaced before the start, which is when the controls are chosen. Without a touch screen the
    // first test gets Keyboard.
    app_ = AppControl(true);
    Settings stored;
    stored.controlsMode = Settings::ControlsModes::ScreenClick;
    store().commit({{"Settings", Records::XmlSerializeToString(stored)}});
    EXPECT_EQ(startManager().settings.controlsMode, Settings::ControlsModes::ScreenClick);
}

TEST_F(GameManager, StartsAreCountedUpToFive) {
    // Six starts give 1, 2, 3, 4, 5 and 5: the counter stops at five instead of going on.
    for (int start = 1; start <= 6; ++start)
        EXPECT_EQ(restartGame().heroGameState.gameStartsCounter, std::min(start, 5));
    GameManagerScript& manager = *GameManagerScript::Instance();
    // The reset changes only memory, and the next start reads the record, so the hero has to be
    // saved in between. The count then begins at 1 again.
    manager.resetGameRuns();
    manager.SaveHero();
    EXPECT_EQ(restartGame().heroGameState.gameStartsCounter, 1);
}

TEST_F(GameManager, AStoredRunNeverContinues) {
    HeroGameState stored;
    // Describes a run that ended badly: 4 life points to begin with and none left, a full rage
    // bar, a low run bar and a score under way.
    stored.initialLifePoints = 4;
    stored.currentLifePoints = 0;
    stored.rageBarValue = 100;
    stored.runBarValue = 5;
    stored.currentScore = 800;
    stored.totalScore = 9000;
    store().commit({{"HeroGameState", Records::XmlSerializeToString(stored)}});
    const HeroGameState& hero = startManager().heroGameState;
    EXPECT_EQ(hero.currentState, HeroGameState::HeroStates::alive);
    // Life is refilled from the stored initial points, 4 here, not from a fixed number.
    EXPECT_EQ(hero.currentLifePoints, 4);
    EXPECT_EQ(hero.rageBarValue, 0);
    // The run bar goes from the stored 5 to 30, its value at the start of a run, while rage and
    // the current score go to 0.
    EXPECT_EQ(hero.runBarValue, 30);
    EXPECT_EQ(hero.currentScore, 0);
    // The total belongs to the player and not to the run, so it is the one score that stays.
    EXPECT_EQ(hero.totalScore, 9000);
}

TEST_F(GameManager, AStoredLevelTableKeepsItsOwnLimits) {
    // A trip through text gives a table of its own to edit, complete with the template's levels,
    // without touching the running manager's.
    GameLevels stored =
        Records::XmlDeserializeFromString<GameLevels>(Records::XmlSerializeToString(startManager().gameLevels));
    // Index 4 is level 5. Limits found in the record win over those of the template, so a stored
    // table keeps the numbers it was saved with.
    stored.gameLevelsArray[4].timeLimit = 77;
    stored.gameLevelsArray[4].scoreLimit = 1234;
    store().commit({{"GameLevels", Records::XmlSerializeToString(stored)}});
    const GameLevel& level = restartGame().gameLevels.gameLevelsArray[4];
    EXPECT_EQ(level.timeLimit, 77);
    EXPECT_EQ(level.scoreLimit, 1234);
}

TEST_F(GameManager, UnreadableRecordsAreKeptAsideWhenDefaultsAreSavedOverThem) {
    // The hero breaks off in a value that is no number, and the settings do not even finish their
    // first tag. Neither holds anything to salvage.
    store().commit({{"HeroGameState", "<HeroGameState><DiamondsCount>lots"}, {"Settings", "<Settings"}});
    GameManagerScript& manager = startManager();
    // The store's warning only: what could be read of the record (nothing, here) is the hero.
    EXPECT_EQ(countLogged(spdlog::level::warn, "HeroGameState not loaded"), 1);
    // Nothing could be read, so this is the default, and the hero saved over the old record is
    // that default one.
    EXPECT_EQ(manager.heroGameState.DiamondsCount(), 0);
    openStore();
    EXPECT_EQ(store().getString("HeroGameState.unreadable"), "<HeroGameState><DiamondsCount>lots");
    EXPECT_EQ(store().getString("Settings.unreadable"), "<Settings");
    // The record itself is replaced by the hero now in use; only the copy under the other key
    // still has the old text.
    EXPECT_EQ(store().getString("HeroGameState"), Records::XmlSerializeToString(manager.heroGameState));
}

TEST_F(GameManager, SavingTheGameStoresNothingWhenARecordCannotBeWritten) {
    GameManagerScript& manager = startManager();
    // Taken before the changes, these texts are what the store must still hold after the save has
    // failed.
    const std::string hero = store().getString("HeroGameState");
    const std::string settings = store().getString("Settings");
    manager.heroGameState.AddDiamonds(5);
    // 7 is meant to have no name among the control modes, so the settings cannot be written as
    // text.
    manager.settings.controlsMode = static_cast<Settings::ControlsModes>(7);
    EXPECT_THROW(manager.SaveGame(), Records::WriteError);
    // The hero alone could have been written, with its 5 new diamonds. It is held back too,
    // because a save stores all the records or none.
    EXPECT_EQ(store().getString("HeroGameState"), hero);
    EXPECT_EQ(store().getString("Settings"), settings);
    // Nothing may be left waiting either, or a later commit would write half of the failed save.
    EXPECT_FALSE(store().hasUnsavedChanges());
}

TEST_F(GameManager, ASecondManagerDestroysItselfAndChangesNothing) {
    GameManagerScript& first = startManager();
    first.heroGameState.AddDiamonds(3);
    // The 3 diamonds are in memory only, so the stored text differs from what a save would write
    // now. Any save caused by the second manager would show.
    const std::string saved = store().getString("HeroGameState");
    instantiate(world().assets().requireTemplate(GameManagerScript::PREFAB_PATH));
    // Logged before the next frame, while the second manager still exists. One repeated line means
    // that it did not add a log callback of its own.
    spdlog::error("while two stand");
    EXPECT_EQ(countLogged(spdlog::level::err, "Condition: while two stand"), 1);
    // The second manager goes only when a frame runs, so the count of managers is taken after it.
    frames(1);
    EXPECT_EQ(world().findAllOfType<GameManagerScript>().size(), 1u);
    EXPECT_EQ(GameManagerScript::Instance(), &first);
    EXPECT_EQ(first.heroGameState.DiamondsCount(), 3);
    EXPECT_EQ(store().getString("HeroGameState"), saved);
}

TEST_F(GameManager, TheManagerOutlivesSceneChanges) {
    write("Scenes/MainMenuScene.xml", R"(<scene><object name="Menu"/></scene>)");
    GameManagerScript& manager = startManager();
    // The scene replaces the objects of the one before; the manager has to be the same object
    // afterwards.
    world().loadSceneNow("MainMenuScene");
    EXPECT_EQ(GameManagerScript::Instance(), &manager);
    // Still 1: a manager started anew by the scene would have counted a second start.
    EXPECT_EQ(manager.heroGameState.gameStartsCounter, 1);
}

TEST_F(GameManager, TheCurrentLevelIsAlwaysOneOfTheTable) {
    GameManagerScript& manager = startManager();
    // Pairs of the number set and the level found. Anything outside 1 to 63 gives level 1, and the
    // edge 63 is still inside.
    const std::pair<int, int> cases[] = {{0, 1}, {64, 1}, {-3, 1}, {5, 5}, {63, 63}};
    for (const auto& [number, found] : cases) {
        GameManagerScript::CurrentLevelNumber = number;
        EXPECT_EQ(manager.GetCurrentLevel()->LevelNumber, found) << number;
        // The lookup also corrects the static number, so later readers see the level that was
        // really used.
        EXPECT_EQ(GameManagerScript::CurrentLevelNumber, found) << number;
        EXPECT_EQ(manager.heroGameState.CurrentLevel(), manager.GetCurrentLevel());
    }
    manager.gameLevels.gameLevelsArray.clear();
    GameManagerScript::CurrentLevelNumber = 70;
    // With no levels there is nothing to fall back on: the result is null, and the number keeps
    // its 70 instead of becoming 1.
    EXPECT_EQ(manager.GetCurrentLevel(), nullptr);
    EXPECT_EQ(GameManagerScript::CurrentLevelNumber, 70);
}

TEST_F(GameManager, ChaptersAreNineLevelsEach) {
    using Chapter = GameManagerScript::ChapterName;
    GameManagerScript& manager = startManager();
    // 63 levels in nines make seven chapters, so 9 is still in the first and 10 opens the second.
    // Both sides of such borders are tried. Numbers outside the table count as the last chapter.
    const std::pair<int, Chapter> cases[] = {{1, Chapter::Maroko},   {9, Chapter::Maroko},    {10, Chapter::Nigeria},
                                             {27, Chapter::Sahara},  {28, Chapter::Algieria}, {45, Chapter::Chad},
                                             {46, Chapter::Sudan},   {63, Chapter::Sawanna},  {0, Chapter::Sawanna},
                                             {64, Chapter::Sawanna}, {-9, Chapter::Sawanna}};
    for (const auto& [number, chapter] : cases) {
        GameManagerScript::CurrentLevelNumber = number;
        EXPECT_EQ(manager.GetCurrentChapter(), chapter) << number;
    }
}

TEST_F(GameManager, UnlockedLevelsChooseTheHeroStage) {
    GameManagerScript& manager = startManager();
    // Each entry holds the last level opened, the highest level reported and the hero stage. The
    // stage rises at 9, 18 and 27, has reached 5 by 45 and stays there at 63. With no level open
    // the answers are 0 and 1.
    const std::tuple<int, int, int> cases[] = {{0, 0, 1},   {8, 8, 1},   {9, 9, 2},  {18, 18, 3},
                                               {27, 27, 4}, {45, 45, 5}, {63, 63, 5}};
    for (const auto& [lastOpen, maxLevel, stage] : cases) {
        // Sets every level, open or locked, so that nothing of the case before remains.
        for (GameLevel& level : manager.gameLevels.gameLevelsArray)
            level.LevelStatus =
                level.LevelNumber <= lastOpen ? GameLevel::LevelStatuses::Completed : GameLevel::LevelStatuses::Locked;
        EXPECT_EQ(manager.MaxUnlockedLevelNo(), maxLevel) << lastOpen;
        EXPECT_EQ(manager.MaxUnlockedHeroState(), stage) << lastOpen;
    }
    // The scan runs from the end: a stray open level counts even with locked ones before it.
    manager.gameLevels.gameLevelsArray[30].LevelStatus = GameLevel::LevelStatuses::Unlocked;
    EXPECT_EQ(manager.MaxUnlockedLevelNo(), 63);
}

TEST_F(GameManager, BonusEventsAreFollowedByThePowerUpEvent) {
    GameManagerScript& manager = startManager();
    RunJournal& heard = world().createObject("Listener").add<RunJournal>();
    heard.listen();
    manager.EventMagnet();
    manager.EventScoreBooster();
    manager.EventFearlessKiller();
    manager.EventUnbeatableSprinter();
    manager.EventEatSmallVekk();
    manager.EventRestartGame();
    for (const char* event :
         {"OnMagnet", "OnScoreBooster", "OnFearlessKiller", "OnUnbeatableSprinter", "OnEatSmallVekk", "OnRestartGame"})
        EXPECT_EQ(heard[event], 1) << event;
    // Six events were raised but only four are bonuses: eating a small vekk and restarting the
    // game do not count as power-ups.
    EXPECT_EQ(heard["OnPowerup"], 4);

    // With nobody listening to the magnet itself, the power-up event still comes.
    int powerUps = 0;
    // Subscribed before the journal goes, and to the power-up event only, so that the magnet event
    // itself is left without a listener.
    GameManagerScript::OnPowerup.subscribe(&manager, [&] { ++powerUps; });
    destroy(heard.object());
    // The frame lets the destruction of the listener take effect before the event is raised again.
    frames(1);
    manager.EventMagnet();
    EXPECT_EQ(powerUps, 1);
}

TEST_F(GameManager, ErrorsAreRepeatedByTheLogCallbackOnceAndWarningsNot) {
    startManager();
    clearLog();
    spdlog::warn("a mere warning");
    spdlog::error("broken pipe");
    const std::vector<std::string> lines = errors();
    // Two lines: the error itself and its repetition by the callback. The repetition is logged as
    // an error too, yet it is not repeated in turn, or the list would go on growing.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "broken pipe");
    EXPECT_EQ(lines[1], "Type: Error\n Condition: broken pipe\n Stack Trace: ");
    EXPECT_EQ(countLogged(spdlog::level::warn, "a mere warning"), 1);
    EXPECT_EQ(countLogged(spdlog::level::err, "Type: Warning"), 0);
}

TEST_F(GameManager, TheManagerStandsWhereTheMainCameraIs) {
    GameManagerScript& manager = startManager();
    frames(1);
    // Without a main camera the manager simply stays at the origin.
    EXPECT_EQ(manager.transform().position(), glm::vec3(0));
    Object& camera = world().createObject("Main Camera");
    // The camera is known by its tag as well as its component, so both are set before the next
    // frame looks for it.
    camera.setTag("MainCamera");
    camera.add<Camera>();
    camera.transform().setPosition(glm::vec3(3, 4, -10));
    frames(1);
    EXPECT_EQ(manager.transform().position(), glm::vec3(3, 4, -10));
    destroy(camera);
    frames(2);
    // Once the camera is gone the manager keeps the last position it took over and does not jump
    // back to the origin.
    EXPECT_EQ(manager.transform().position(), glm::vec3(3, 4, -10));
}

/// Stands in for the mission tracker.
class MissionsJournal final : public IMissionsManager {
public:
    // The methods only count their calls; the test reads the counts to see what the manager asked
    // for and how often.
    void UpdateMissions() override { ++updates; }
    void PrepareRewardRow() override { ++rewardRows; }
    void SaveMission() override { ++saves; }
    // Left empty because the counters belong to the test and are not data to be loaded or saved.
    static void describe(Schema<MissionsJournal>&) {}
    int updates = 0, rewardRows = 0, saves = 0;
};

TEST_F(GameManager, TheMissionTrackerIsAddedOnceAndAskedForTheRewardRowInRunsOnly) {
    write("Scenes/RunnerScene.xml", R"(<scene><object name="GUI"/></scene>)");
    GameManagerScript& manager = startManager();
    clearLog();
    // Called before any tracker is registered: the manager reports it and the game goes on without
    // missions. This has to come before the registration below.
    manager.InitMissionsManager();
    ASSERT_FALSE(errors().empty());
    EXPECT_EQ(errors().front(), "No MissionsManager component is registered: missions are not tracked");

    ComponentType::add<MissionsJournal>(IMissionsManager::componentName);
    // Two calls in a row must leave one tracker in place, while each of them still asks for an
    // update.
    manager.InitMissionsManager();
    manager.InitMissionsManager();
    manager.SaveMission();
    std::vector<MissionsJournal*> trackers;
    manager.object().getAllInChildren(trackers);
    ASSERT_EQ(trackers.size(), 1u);
    EXPECT_EQ(manager.missionsManager.tryGet(), trackers[0]);
    EXPECT_EQ(trackers[0]->updates, 2);
    // No run is on in this scene, so no reward row is asked for yet.
    EXPECT_EQ(trackers[0]->rewardRows, 0);
    EXPECT_EQ(trackers[0]->saves, 1);

    // The tracker hangs under the manager, which outlives scene changes, so the pointer in the
    // list is still good afterwards.
    world().loadSceneNow("RunnerScene");
    manager.InitMissionsManager();
    EXPECT_EQ(trackers[0]->updates, 3);
    // The same call made in the runner scene asks for the reward row as well as for the third
    // update.
    EXPECT_EQ(trackers[0]->rewardRows, 1);
}

TEST_F(GameManager, TheGamesTemplateHoldsTheWholeLevelTable) {
    // Reads the assets the game ships with instead of files written by a test, so an error in the
    // real level table is caught here.
    Assets assets({ZARN_ASSETS_DIR});
    World game(assets);
    const Object& manager = assets.requireTemplate(GameManagerScript::PREFAB_PATH);
    Object& made = instantiate(manager);
    const std::vector<GameLevel>& levels = made.get<GameManagerScript>()->gameLevels.gameLevelsArray;
    ASSERT_EQ(levels.size(), 63u);
    for (std::size_t i = 0; i < levels.size(); ++i) {
        // Numbers have to follow the position, index 0 holding level 1, since the other tests find
        // a level by its number minus one.
        EXPECT_EQ(levels[i].LevelNumber, static_cast<int>(i) + 1);
        // Only the first level is open in a new game.
        EXPECT_EQ(levels[i].LevelStatus,
                  i == 0 ? GameLevel::LevelStatuses::Unlocked : GameLevel::LevelStatuses::Locked);
        // A level without limits would be useless in play, so both must be above zero.
        EXPECT_GT(levels[i].timeLimit, 0);
        EXPECT_GT(levels[i].scoreLimit, 0);
    }
}

TEST_F(GameManager, PopupChecksCompareWithTheLastDayShown) {
    GameManagerScript& manager = startManager();
    EXPECT_TRUE(manager.checkPopupTime(10));
    manager.heroGameState.lastPopupDisplayDay = 10;
    manager.heroGameState.lastPopupPlusVersionDisplayDay = 11;
    // The same day is refused once it has been noted as the last one shown.
    EXPECT_FALSE(manager.checkPopupTime(10));
    // The other popup has a day of its own, 11 here. Day 10 passes although it is earlier, so the
    // check asks whether the day differs, not whether it is later.
    EXPECT_TRUE(manager.checkPopupPlusVersionTime(10));
    EXPECT_FALSE(manager.checkPopupPlusVersionTime(11));
    // The connection is simulated by the fixture, so the answer does not depend on the network of
    // the machine.
    reachability_.set(true);
    EXPECT_TRUE(GameManagerScript::isConnected());
}

}  // namespace
}  // namespace zarn::test
