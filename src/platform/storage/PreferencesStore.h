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
/// Trouble never stops the game, and the log says each time, as a warning, what is kept and what is not:
/// - A data folder that cannot be made or written: the store keeps working in memory, and
///   each `save()` that cannot write says so in the log and returns false; the file keeps its earlier saves whole,
///   and the unsaved changes stay pending for the next `save()`.
/// - A damaged `saves.db` (not a database, failing SQLite's quick check, a folder in its place, or emptied of its
///   table while a copy from an earlier start exists): it is moved aside under a name with a time stamp
///   (`saves.db.damaged-YYYYMMDD-hhmmss`, never deleted), and the copy made at the last good start,
///   `saves.db.last-good`, takes its place; without a usable copy the store starts empty. Either way it is logged.
/// - Each successful open refreshes `saves.db.last-good` with SQLite's backup API. A `saves.db` gone missing
///   beside such a copy (a start killed while it put a damaged one aside) is restored from the copy as well. A
///   `saves.db` that cannot be opened or read for another reason than damage (no permission, say) is left as it is, and
///   the run plays on from that copy in memory.
/// - A second copy of the game on the same data folder (the first holds a lock on `saves.db.lock` while its store
///   is open): the second reads the saves as they stand, says so in the log, and keeps its own changes in memory,
///   so that it never writes its older records over the first copy's. It touches no file, damaged or not.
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
    static constexpr const char* lockSuffix = ".lock";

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
    /// Whether changes can reach the file; false means the store lives in memory only for this run.
    bool isPersistent() const { return db_ != nullptr && !secondCopy_; }
    /// Whether another copy of the game held the data folder when this store opened.
    bool isSecondCopy() const { return secondCopy_; }
    const std::filesystem::path& file() const { return file_; }

private:
    struct Statements;

    void open();
    bool lockFolder();
    void openForReading();
    void readLastGood();
    bool holdsNoPreferences();
    std::unique_ptr<SqliteConnection> recoverDamaged(const std::string& problem);
    std::unique_ptr<SqliteConnection> restoreLastGood();
    void setAsideLeftovers();
    bool prepareTable();
    bool loadValues();
    void refreshLastGood();
    bool write(std::string& error);

    std::filesystem::path file_;
    std::unique_ptr<SqliteConnection> db_;
    int lock_ = -1;  // the open lock file; its lock is released when it closes
    bool secondCopy_ = false;
    bool toldNotSaved_ = false;
    std::unique_ptr<Statements> statements_;
    std::map<std::string, Value, std::less<>> values_;
    std::map<std::string, std::optional<Value>, std::less<>> pending_;  // nullopt: remove the key
};

}  // namespace zarn
