#include "platform/storage/PreferencesStore.h"

#include "platform/system/LogHook.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>

namespace zarn {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

std::string readBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeBytes(const fs::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << bytes;
}

std::vector<fs::path> filesStartingWith(const fs::path& folder, const std::string& prefix) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().filename().string().rfind(prefix, 0) == 0) found.push_back(entry.path());
    return found;
}

class PreferencesStoreTest : public ::testing::Test {
protected:
    PreferencesStoreTest() {
        std::string pattern = (fs::temp_directory_path() / "zarn-store-XXXXXX").string();
        folder = mkdtemp(pattern.data());
    }
    ~PreferencesStoreTest() override { fs::remove_all(folder); }

    fs::path file() const { return folder / PreferencesStore::fileName; }

    /// Whether a warning told of `part`. Trouble with the file is told as a warning: the game goes on.
    bool warned(std::string_view part) const {
        for (const auto& line : warnings)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }

    fs::path folder;
    std::vector<std::string> warnings;
    std::vector<std::string> errors;
    LogHook::Subscription logged = LogHook::subscribe([this](LogLevel level, std::string_view message) {
        if (level == LogLevel::Warning) warnings.emplace_back(message);
        if (level == LogLevel::Error) errors.emplace_back(message);
    });
};

TEST_F(PreferencesStoreTest, SavedValuesComeBackExactlyAndUnsavedOnesDoNot) {
    const std::string awkwardKey = "'; DROP TABLE preferences; --";
    const std::string awkwardText = "quote ' and \" and \0 nul, z\xC5\xBC\xC3\xB3\xC5\x82w"s;
    {
        PreferencesStore store(folder);
        ASSERT_TRUE(store.isPersistent());
        store.setString("Settings", "<Settings />");
        store.setInt("DISABLE_ADS", -9000000000LL);
        store.setString(awkwardKey, awkwardText);
        store.setString("Removed", "soon gone");
        ASSERT_TRUE(store.save());
        store.remove("Removed");
        store.setString("Unsaved", "only in memory");
        EXPECT_TRUE(store.has("Unsaved"));
        EXPECT_FALSE(store.has("Removed"));
        ASSERT_TRUE(store.commit({{"Missions", std::string("<ArrayOfArrayOfMission />")}, {"Starts", 3}}));
        store.setString("Unsaved after commit", "lost");
        EXPECT_TRUE(store.hasUnsavedChanges());
    }
    PreferencesStore reopened(folder);
    EXPECT_EQ(reopened.getString("Settings"), "<Settings />");
    EXPECT_EQ(reopened.getInt("DISABLE_ADS"), -9000000000LL);
    EXPECT_EQ(reopened.getString(awkwardKey), awkwardText);
    EXPECT_EQ(reopened.getString("Missions"), "<ArrayOfArrayOfMission />");
    EXPECT_EQ(reopened.getInt("Starts"), 3);
    // commit wrote the earlier unsaved changes in the same transaction.
    EXPECT_EQ(reopened.getString("Unsaved"), "only in memory");
    EXPECT_FALSE(reopened.has("Removed"));
    EXPECT_FALSE(reopened.has("Unsaved after commit"));
    // A value of the other kind reads as the fallback.
    EXPECT_EQ(reopened.getInt("Settings", 7), 7);
    EXPECT_EQ(reopened.getString("Starts", "none"), "none");
    EXPECT_FALSE(reopened.hasUnsavedChanges());
    // Byte 18 of a SQLite file is 2 when it uses a write-ahead log.
    EXPECT_EQ(readBytes(file()).at(18), 2);
    EXPECT_TRUE(errors.empty());
}

TEST_F(PreferencesStoreTest, FailedCommitLeavesEveryOldValueOnDisk) {
    PreferencesStore store(folder);
    ASSERT_TRUE(store.commit({{"HeroGameState", std::string("old hero")}, {"Diamonds", 10}}));

    // Make the disk "full": past this size every file write fails (as EFBIG, which SQLite reports as full).
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit previous{};
    getrlimit(RLIMIT_FSIZE, &previous);
    rlimit tight = previous;
    tight.rlim_cur = 64 * 1024;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &tight), 0);
    const std::string bigHero(1024 * 1024, 'h');
    // "Diamonds" is written first and fits; only the hero record overflows.
    const bool committed = store.commit({{"Diamonds", 20}, {"HeroGameState", bigHero}});
    setrlimit(RLIMIT_FSIZE, &previous);

    EXPECT_FALSE(committed);
    EXPECT_TRUE(warned("not saved"));
    // The game goes on with what it set...
    EXPECT_EQ(store.getInt("Diamonds"), 20);
    EXPECT_TRUE(store.hasUnsavedChanges());
    // ...while the file still holds both old values, not one of each.
    {
        PreferencesStore other(folder);
        EXPECT_EQ(other.getInt("Diamonds"), 10);
        EXPECT_EQ(other.getString("HeroGameState"), "old hero");
    }
    // Once there is room again, the pending changes go through together.
    ASSERT_TRUE(store.save());
    PreferencesStore after(folder);
    EXPECT_EQ(after.getInt("Diamonds"), 20);
    EXPECT_EQ(after.getString("HeroGameState"), bigHero);
    EXPECT_TRUE(errors.empty());
}

struct Damage {
    const char* name;
    void (*apply)(const fs::path& file);
};

void PrintTo(const Damage& damage, std::ostream* out) { *out << damage.name; }

class DamagedStoreTest : public PreferencesStoreTest, public ::testing::WithParamInterface<Damage> {};

TEST_P(DamagedStoreTest, IsMovedAsideAndTheLastGoodCopyIsUsed) {
    {
        PreferencesStore first(folder);
        ASSERT_TRUE(first.commit({{"Settings", std::string("kept")}}));
    }
    {
        // This start copies "kept" aside as the last good state, then saves more.
        PreferencesStore second(folder);
        ASSERT_TRUE(second.commit({{"Settings", std::string("saved after the copy")}, {"Extra", 1}}));
    }
    ASSERT_FALSE(fs::exists(folder / "saves.db-wal"));
    GetParam().apply(file());
    const std::string damagedBytes = fs::is_directory(file()) ? "" : readBytes(file());

    {
        PreferencesStore third(folder);
        EXPECT_TRUE(third.isPersistent());
        EXPECT_EQ(third.getString("Settings"), "kept");
        EXPECT_FALSE(third.has("Extra"));
        EXPECT_TRUE(warned("damaged"));
        ASSERT_TRUE(third.commit({{"After", 5}}));
    }
    const auto movedAside = filesStartingWith(folder, "saves.db.damaged-");
    ASSERT_EQ(movedAside.size(), 1u);
    if (fs::is_directory(movedAside.front()))
        EXPECT_EQ(readBytes(movedAside.front() / "inside"), "kept");
    else
        EXPECT_EQ(readBytes(movedAside.front()), damagedBytes);

    PreferencesStore fourth(folder);
    EXPECT_EQ(fourth.getString("Settings"), "kept");
    EXPECT_EQ(fourth.getInt("After"), 5);
    EXPECT_TRUE(errors.empty());
}

// Bytes from a fixed seed, so that a failure comes back the same.
std::string noise(std::size_t size, unsigned seed) {
    std::mt19937 random(seed);
    std::string bytes(size, '\0');
    for (char& byte : bytes) byte = static_cast<char>(random());
    return bytes;
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, DamagedStoreTest,
    ::testing::Values(Damage{"NotADatabase",
                             [](const fs::path& file) { writeBytes(file, "a text file, not saves\n"); }},
                      Damage{"InconsistentPages",
                             [](const fs::path& file) {
                                 // Page 2 is the preferences table: wipe it and keep the header, so the file still
                                 // opens.
                                 std::string bytes = readBytes(file);
                                 ASSERT_GE(bytes.size(), 3u * 4096);
                                 std::fill(bytes.begin() + 4096, bytes.begin() + 2 * 4096, '\0');
                                 writeBytes(file, bytes);
                             }},
                      Damage{"RandomBytes", [](const fs::path& file) { writeBytes(file, noise(3 * 4096, 7)); }},
                      Damage{"RandomPagesBehindItsHeader",
                             [](const fs::path& file) {
                                 std::string bytes = readBytes(file);
                                 writeBytes(file, bytes.substr(0, 100) + noise(bytes.size() - 100, 11));
                             }},
                      Damage{"CutToItsFirstPage", [](const fs::path& file) { fs::resize_file(file, 4096); }},
                      Damage{"CutInsideItsHeader", [](const fs::path& file) { fs::resize_file(file, 60); }},
                      Damage{"ZeroLength", [](const fs::path& file) { fs::resize_file(file, 0); }},
                      Damage{"AFolderInItsPlace",
                             [](const fs::path& file) {
                                 fs::remove(file);
                                 fs::create_directory(file);
                                 writeBytes(file / "inside", "kept");
                             }}),
    [](const auto& info) { return std::string(info.param.name); });

/// Runs `check` in another process and gives its exit status (0: all held). With `asPlayer`, a child of root
/// gives up root first, so that file permissions hold for it as they do for a player.
int inChildProcess(const fs::path& folder, const std::function<int()>& check, bool asPlayer = false) {
    const pid_t child = fork();
    if (child == 0) {
        if (asPlayer && geteuid() == 0) {
            const uid_t nobody = 65534;
            fs::permissions(folder, fs::perms::all, fs::perm_options::add);
            if (setgid(nobody) != 0 || setuid(nobody) != 0) _exit(90);
        }
        _exit(check());
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 100 + WTERMSIG(status);
}

TEST_F(PreferencesStoreTest, AFileThatCannotBeWrittenStillGivesItsValues) {
    {
        PreferencesStore store(folder);
        ASSERT_TRUE(store.commit({{"Settings", std::string("kept")}, {"Starts", 4}}));
    }
    fs::permissions(file(), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    const std::string before = readBytes(file());
    const int status = inChildProcess(
        folder,
        [&] {
            PreferencesStore store(folder);
            if (store.getString("Settings") != "kept" || store.getInt("Starts") != 4) return 1;
            if (store.commit({{"Settings", std::string("lost")}})) return 2;  // a failed save must not say it saved
            return store.getString("Settings") == "lost" ? 0 : 3;             // the game goes on with what it set
        },
        true);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(readBytes(file()), before);
    EXPECT_TRUE(filesStartingWith(folder, "saves.db.damaged-").empty());
}

TEST_F(PreferencesStoreTest, AFileThatCannotBeReadIsLeftAloneAndTheLastGoodCopyPlayedFrom) {
    {
        PreferencesStore first(folder);
        ASSERT_TRUE(first.commit({{"Settings", std::string("kept")}}));
    }
    PreferencesStore{folder};  // copies "kept" aside as the last good state
    fs::permissions(file(), fs::perms::none);
    const int status = inChildProcess(
        folder,
        [&] {
            PreferencesStore store(folder);
            if (store.isPersistent()) return 1;
            return store.getString("Settings") == "kept" ? 0 : 2;
        },
        true);
    EXPECT_EQ(status, 0);
    fs::permissions(file(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(PreferencesStore(folder).getString("Settings"), "kept");
    EXPECT_TRUE(filesStartingWith(folder, "saves.db.damaged-").empty());
}

TEST_F(PreferencesStoreTest, ASecondCopyOfTheGameReadsTheSavesAndNeverWritesOverThem) {
    PreferencesStore first(folder);
    ASSERT_TRUE(first.commit({{"HeroGameState", std::string("first copy's hero")}}));
    const int status = inChildProcess(folder, [&] {
        PreferencesStore second(folder);
        if (!second.isSecondCopy() || second.isPersistent()) return 1;
        if (second.getString("HeroGameState") != "first copy's hero") return 2;
        if (second.commit({{"HeroGameState", std::string("second copy's older hero")}})) return 3;
        return 0;
    });
    EXPECT_EQ(status, 0);
    ASSERT_TRUE(first.commit({{"Diamonds", 7}}));
    {
        PreferencesStore again(folder);  // of the same process: the lock is its own
        EXPECT_FALSE(again.isSecondCopy());
        EXPECT_EQ(again.getString("HeroGameState"), "first copy's hero");
        EXPECT_EQ(again.getInt("Diamonds"), 7);
    }
    EXPECT_TRUE(errors.empty());
}

TEST_F(PreferencesStoreTest, AGameKilledWhileItHeldTheFolderLeavesItFree) {
    const int status = inChildProcess(folder, [&] {
        PreferencesStore store(folder);
        store.commit({{"Settings", std::string("saved before the kill")}});
        raise(SIGKILL);
        return 1;
    });
    EXPECT_EQ(status, 100 + SIGKILL);
    PreferencesStore next(folder);
    EXPECT_FALSE(next.isSecondCopy());
    EXPECT_EQ(next.getString("Settings"), "saved before the kill");
    EXPECT_TRUE(next.commit({{"After", 1}}));
}

TEST_F(PreferencesStoreTest, AStartKilledWhileItSetADamagedFileAsideComesBackFromTheCopy) {
    {
        PreferencesStore first(folder);
        ASSERT_TRUE(first.commit({{"Settings", std::string("kept")}}));
    }
    PreferencesStore{folder};  // copies "kept" aside as the last good state
    // Where the kill left it: the damaged file aside (with its log), no save file yet.
    fs::rename(file(), folder / "saves.db.damaged-20250101-120000");

    PreferencesStore next(folder);
    EXPECT_TRUE(next.isPersistent());
    EXPECT_EQ(next.getString("Settings"), "kept");
    EXPECT_TRUE(warned("missing"));
    PreferencesStore after(folder);
    EXPECT_EQ(after.getString("Settings"), "kept");  // and the copy of this start is a good one again
    EXPECT_TRUE(errors.empty());
}

TEST_F(PreferencesStoreTest, ALogLeftWithoutItsFileIsNeverReplayedIntoAnother) {
    {
        PreferencesStore first(folder);
        ASSERT_TRUE(first.commit({{"Settings", std::string("kept")}}));
    }
    PreferencesStore{folder};
    fs::remove(file());
    // The write-ahead log of another game's file, with commits in it, as a kill leaves it.
    const fs::path other = folder / "other";
    PreferencesStore elsewhere(other);
    ASSERT_TRUE(elsewhere.commit({{"Settings", std::string("another file's")}, {"Stranger", 1}}));
    fs::copy_file(other / "saves.db-wal", folder / "saves.db-wal");

    PreferencesStore next(folder);
    EXPECT_EQ(next.getString("Settings"), "kept");
    EXPECT_FALSE(next.has("Stranger"));
    EXPECT_EQ(filesStartingWith(folder, "saves.db-wal.damaged-").size(), 1u);
}

TEST_F(PreferencesStoreTest, DamagedFileWithoutACopyStartsEmpty) {
    writeBytes(file(), "garbage");
    {
        PreferencesStore store(folder);
        EXPECT_TRUE(store.isPersistent());
        EXPECT_FALSE(store.has("Settings"));
        EXPECT_TRUE(warned("damaged"));
        ASSERT_TRUE(store.commit({{"Settings", std::string("new")}}));
    }
    EXPECT_EQ(filesStartingWith(folder, "saves.db.damaged-").size(), 1u);
    EXPECT_EQ(PreferencesStore(folder).getString("Settings"), "new");
}

TEST_F(PreferencesStoreTest, UnusableFolderKeepsTheGameGoingInMemory) {
    // A folder whose parent is a plain file can be made by nobody, not even by root.
    writeBytes(folder / "plain-file", "x");
    PreferencesStore store(folder / "plain-file" / "data");
    EXPECT_FALSE(store.isPersistent());
    EXPECT_TRUE(warned("cannot be used"));

    store.setString("Settings", "in memory");
    EXPECT_EQ(store.getString("Settings"), "in memory");
    warnings.clear();
    EXPECT_FALSE(store.save());
    EXPECT_TRUE(warned("not saved"));
    EXPECT_FALSE(store.commit({{"Meat", 1}}));
    EXPECT_EQ(store.getInt("Meat"), 1);
}

}  // namespace
}  // namespace zarn
