#pragma once

#include <filesystem>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace zarn {

class SqliteConnection;

/// The player's saved preferences: text and whole-number values under text keys, kept in the SQLite file
/// `saves.db` of the data folder (table `preferences(key TEXT PRIMARY KEY, value)`, write-ahead log,
/// `synchronous=FULL`, every key and value passed as a bound parameter).
///
/// Memory: every value is read into memory when the store opens, and reads are served from there. Setting or
/// removing a key changes memory only; `save()` writes every change made since the last successful save in one
/// transaction, so a crash keeps either all of them or none. Changes not yet saved are lost if the game ends.
///
/// Trouble never stops the game:
/// - A data folder that cannot be made or written: an error in the log, the store keeps working in memory, and
///   each `save()` that cannot write says so in the log and returns false; the file keeps its earlier saves whole,
///   and the unsaved changes stay pending for the next `save()`.
/// - A damaged `saves.db` (not a database, or failing SQLite's quick check): it is moved aside under a name with
///   a time stamp (`saves.db.damaged-YYYYMMDD-hhmmss`, never deleted), and the copy made at the last good start,
///   `saves.db.last-good`, takes its place; without a usable copy the store starts empty. Either way it is logged.
/// - Each successful open refreshes `saves.db.last-good` with SQLite's backup API.
///
/// Use from one thread (the frame thread). Lives as long as the game; closing it does not save.
class PreferencesStore {
public:
    using Value = std::variant<std::string, long long>;

    /// One key and its new value, for `commit`.
    struct Entry {
        std::string key;
        Value value;
    };

    /// The file's name in the data folder, and the suffix of the copy made at each good start.
    static constexpr const char* fileName = "saves.db";
    static constexpr const char* lastGoodSuffix = ".last-good";

    /// Opens (or creates) the store in `dataFolder`, making the folder if needed.
    explicit PreferencesStore(const std::filesystem::path& dataFolder);
    ~PreferencesStore();
    PreferencesStore(const PreferencesStore&) = delete;
    PreferencesStore& operator=(const PreferencesStore&) = delete;

    /// The text under `key`, or `fallback` when the key is missing or holds a number.
    std::string getString(std::string_view key, std::string_view fallback = {}) const;
    /// The number under `key`, or `fallback` when the key is missing or holds text.
    long long getInt(std::string_view key, long long fallback = 0) const;
    bool has(std::string_view key) const;

    void setString(std::string_view key, std::string value);
    void setInt(std::string_view key, long long value);
    void remove(std::string_view key);

    /// Writes every change since the last successful save, all or nothing. True when they are on disk (or there
    /// was nothing to write); false, logged, when they could not be written: they then stay pending.
    bool save();
    /// Sets every entry and saves at once: `store.commit({{"Settings", text}, {"Starts", 3}})`. Earlier unsaved
    /// changes are written in the same transaction.
    bool commit(std::initializer_list<Entry> entries);

    bool hasUnsavedChanges() const { return !pending_.empty(); }
    /// Whether the file is open; false means the store lives in memory only for this run.
    bool isPersistent() const { return db_ != nullptr; }
    const std::filesystem::path& file() const { return file_; }

private:
    struct Statements;

    void open();
    std::unique_ptr<SqliteConnection> recoverDamaged(const std::string& problem);
    bool prepareTable();
    bool loadValues();
    void refreshLastGood();
    bool write(std::string& error);

    std::filesystem::path file_;
    std::unique_ptr<SqliteConnection> db_;
    std::unique_ptr<Statements> statements_;
    std::map<std::string, Value, std::less<>> values_;
    std::map<std::string, std::optional<Value>, std::less<>> pending_;  // nullopt: remove the key
};

}  // namespace zarn
