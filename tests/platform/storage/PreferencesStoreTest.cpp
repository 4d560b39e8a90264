#include "platform/storage/PreferencesStore.h"

#include "platform/system/LogHook.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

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

    bool loggedError(std::string_view part) const {
        for (const auto& line : errors)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }

    fs::path folder;
    std::vector<std::string> errors;
    LogHook::Subscription logged = LogHook::subscribe([this](LogLevel level, std::string_view message) {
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
    EXPECT_TRUE(loggedError("not saved"));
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
    const std::string damagedBytes = readBytes(file());

    {
        PreferencesStore third(folder);
        EXPECT_TRUE(third.isPersistent());
        EXPECT_EQ(third.getString("Settings"), "kept");
        EXPECT_FALSE(third.has("Extra"));
        EXPECT_TRUE(loggedError("damaged"));
        ASSERT_TRUE(third.commit({{"After", 5}}));
    }
    const auto movedAside = filesStartingWith(folder, "saves.db.damaged-");
    ASSERT_EQ(movedAside.size(), 1u);
    EXPECT_EQ(readBytes(movedAside.front()), damagedBytes);

    PreferencesStore fourth(folder);
    EXPECT_EQ(fourth.getString("Settings"), "kept");
    EXPECT_EQ(fourth.getInt("After"), 5);
}

INSTANTIATE_TEST_SUITE_P(Kinds, DamagedStoreTest,
                         ::testing::Values(Damage{"NotADatabase",
                                                  [](const fs::path& file) {
                                                      writeBytes(file, "this is a text file, not saves\n");
                                                  }},
                                           Damage{"InconsistentPages",
                                                  [](const fs::path& file) {
                                                      // Page 2 is the preferences table: wipe it and keep the header,
                                                      // so the file still opens.
                                                      std::string bytes = readBytes(file);
                                                      ASSERT_GE(bytes.size(), 3u * 4096);
                                                      std::fill(bytes.begin() + 4096, bytes.begin() + 2 * 4096, '\0');
                                                      writeBytes(file, bytes);
                                                  }}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PreferencesStoreTest, DamagedFileWithoutACopyStartsEmpty) {
    writeBytes(file(), "garbage");
    {
        PreferencesStore store(folder);
        EXPECT_TRUE(store.isPersistent());
        EXPECT_FALSE(store.has("Settings"));
        EXPECT_TRUE(loggedError("damaged"));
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
    EXPECT_TRUE(loggedError("cannot be used"));

    store.setString("Settings", "in memory");
    EXPECT_EQ(store.getString("Settings"), "in memory");
    errors.clear();
    EXPECT_FALSE(store.save());
    EXPECT_TRUE(loggedError("not saved"));
    EXPECT_FALSE(store.commit({{"Meat", 1}}));
    EXPECT_EQ(store.getInt("Meat"), 1);
}

}  // namespace
}  // namespace zarn
