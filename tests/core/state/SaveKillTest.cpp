// The game is killed at random moments while it saves, again and again: the save file must always hold each
// record whole, and the four records of one save together.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <random>
#include <thread>

#include "CoreFixture.h"
#include "core/state/SerializationExtensions.h"

namespace zarn::test {
namespace {

using Records = SerializationExtensions;

/// Every save of the child writes one generation number into each of the four records.
struct Generation {
    static void write(GameManagerScript& manager, int n) {
        manager.heroGameState.totalScore = static_cast<float>(n);
        manager.gameLevels.gameLevelsArray[0].bestScore = static_cast<float>(n);
        manager.achievementsData()->structure[0].goal_count = n;
        manager.settings.MusicVolume = std::ldexp(static_cast<float>(n), -20);  // exact in a float
    }
    static int of(const HeroGameState& hero) { return static_cast<int>(hero.totalScore); }
    static int of(const GameLevels& levels) { return static_cast<int>(levels.gameLevelsArray.at(0).bestScore); }
    static int of(const std::vector<Achievement>& list) { return list.at(0).goal_count; }
    static int of(const Settings& settings) { return static_cast<int>(std::ldexp(settings.MusicVolume, 20)); }
};

class SaveKill : public CoreFixture {
protected:
    /// The child: starts the game on the save file, saves a new generation as fast as it can until killed, and
    /// says so on `ready` after its first.
    [[noreturn]] void saveForever(int ready) {
        try {
            openStore();
            GameManagerScript& manager = startManager();
            for (int n = std::max(1, Generation::of(manager.heroGameState) + 1);; ++n) {
                Generation::write(manager, n);
                manager.SaveGame();
                // Ready once a save of its own is done, so that a kill after it lands among saves however slow
                // the machine (a sanitized build under load saves many times slower).
                if (const char byte = 1; ready >= 0) {
                    if (::write(ready, &byte, 1) != 1) _exit(4);
                    ::close(ready);
                    ready = -1;
                }
            }
        } catch (...) {
        }
        _exit(3);
    }

    /// What each record holds where the loop writes its generation, in the saves the game makes as it starts (the
    /// records' defaults), in the order of checkStore's keys.
    std::vector<int> firstStartGenerations;

    /// The generation each of the four records holds in the store now opened; throws when one does not read.
    std::vector<int> generationsOnDisk() {
        return {Generation::of(Records::XmlDeserializeFromString<HeroGameState>(store().getString("HeroGameState"))),
                Generation::of(Records::XmlDeserializeFromString<GameLevels>(store().getString("GameLevels"))),
                Generation::of(Records::XmlDeserializeFromString<std::vector<Achievement>>(
                    store().getString("List<Achievement>"))),
                Generation::of(Records::XmlDeserializeFromString<Settings>(store().getString("Settings")))};
    }

    /// The generation the save file holds, after checking that each record reads whole and all four agree;
    /// -1 when the game's first save is not done yet.
    int checkStore(int killed) {
        openStore();
        const char* keys[] = {"HeroGameState", "GameLevels", "List<Achievement>", "Settings"};
        int present = 0;
        for (const char* key : keys) present += store().has(key);
        if (present == 0) return -1;
        if (present == 1 && store().has("List<Achievement>")) {
            // A first start stores the achievement table at once, before its first save of all four.
            EXPECT_NO_THROW(
                Records::XmlDeserializeFromString<std::vector<Achievement>>(store().getString("List<Achievement>")))
                << "after kill " << killed;
            return -1;
        }
        EXPECT_EQ(present, 4) << "after kill " << killed;
        std::vector<int> generations;
        try {
            generations = generationsOnDisk();
        } catch (const std::exception& error) {
            ADD_FAILURE() << "after kill " << killed << ": " << error.what();
            return -2;
        }
        // The saves the game makes as it starts hold the records as they came up, before any generation of the loop.
        if (generations == firstStartGenerations) return 0;
        for (int g : generations) EXPECT_EQ(g, generations[0]) << "after kill " << killed;
        for (const char* key : keys) EXPECT_FALSE(store().has(std::string(key) + ".unreadable")) << key;
        return generations[0];
    }
};

TEST_F(SaveKill, EveryRecordIsWholeAndTheFourAgreeWhereverTheGameIsKilled) {
    core_.reset();
    store_.reset();  // no database connection may cross the fork
    // Half the kills come at any moment from the start of the game (which opens the file and saves too), half
    // once the game runs.
    // A first start, left to finish, shows what the game's own first save holds.
    {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            openStore();
            startManager();
            _exit(0);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        openStore();
        firstStartGenerations = generationsOnDisk();
        core_.reset();
        store_.reset();
        // The loop starts from no save at all, as a first start does.
        std::filesystem::remove_all(root_ / "data");
    }
    std::mt19937 random(20240310);
    std::uniform_int_distribution<int> fromStart(0, 15000), fromReady(0, 8000);
    int last = -1;
    int advanced = 0;
    for (int kill = 1; kill <= 200; ++kill) {
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(ready[0]);
            saveForever(ready[1]);
        }
        close(ready[1]);
        const bool afterStart = kill % 2 == 0;
        if (afterStart) {
            char byte = 0;
            ASSERT_EQ(read(ready[0], &byte, 1), 1) << "the game did not start";
        }
        std::this_thread::sleep_for(std::chrono::microseconds(afterStart ? fromReady(random) : fromStart(random)));
        ::kill(child, SIGKILL);
        close(ready[0]);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the saving child stopped by itself, status " << status;

        const int generation = checkStore(kill);
        ASSERT_GE(generation, last) << "after kill " << kill << " the save file went back";
        advanced += generation > last;
        last = generation;
        core_.reset();
        store_.reset();
        if (HasFailure()) return;
    }
    // The kills must have landed among saves, not only before the first one.
    EXPECT_GT(advanced, 50);
}

}  // namespace
}  // namespace zarn::test
