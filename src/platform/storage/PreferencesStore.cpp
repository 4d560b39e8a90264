/*
 * Keeps preferences in memory and in one SQLite file, so that reads are plain lookups in values_.
 * A start takes the folder's lock, opens, replaces or creates the file, loads its rows and then
 * refreshes a second copy that a later start can fall back on. Setters change values_ at once and
 * note the change in pending_; save() writes the noted changes in one transaction and forgets them
 * only once it has committed. When the folder is unusable, the file is out of reach or another
 * process holds the lock, changes still work in memory, but save() returns false for them.
 */
#include "platform/storage/PreferencesStore.h"

#include "platform/storage/SqliteConnection.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>
#include <sqlite3.h>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <system_error>

namespace zarn {

namespace fs = std::filesystem;

// Compiled once by prepareTable() and reused by write() for each pending change; both take the key
// as parameter 1, and upsert takes the value as parameter 2.
struct PreferencesStore::Statements {
    SqliteConnection::Statement upsert;
    SqliteConnection::Statement erase;
};

namespace {

// Like fs::exists, without throwing when the folder cannot be read: then it counts as missing.
bool present(const fs::path& file) {
    std::error_code error;
    return fs::exists(file, error);
}

// Appends to the file name itself, where the / operator would start a new path element: "a/b" with
// "-wal" gives "a/b-wal".
fs::path withSuffix(const fs::path& file, std::string_view suffix) {
    fs::path result = file;
    result += std::string(suffix);
    return result;
}

// Local time with fixed-width fields. tm_year counts from 1900 and tm_mon from 0, hence the two
// additions: a tm_mon of 2 is written as 03.
std::string timeStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return fmt::format("{:04}{:02}{:02}-{:02}{:02}{:02}", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                       local.tm_hour, local.tm_min, local.tm_sec);
}

// Renames `file` (and the write-ahead log and shared-memory files beside it, which belong to it) to a free name
// ending in ".damaged-<time stamp>". Returns the new name, or empty when it could not be moved. The log goes
// first: a game killed in between never leaves one beside a file it does not belong to, where SQLite would
// replay it.
fs::path moveAside(const fs::path& file) {
    const std::string stamp = timeStamp();
    fs::path target = withSuffix(file, ".damaged-" + stamp);
    // A second move within the same second would get the same name, and a rename replaces a file
    // already there, so the number goes up from 2 until the name is free: "-2", then "-3". The
    // "-wal" name is tested too, as the log is about to be moved to it.
    for (int n = 2; present(target) || present(withSuffix(target, "-wal")); ++n)
        target = withSuffix(file, fmt::format(".damaged-{}-{}", stamp, n));
    std::error_code error;
    for (const char* companion : {"-wal", "-shm"}) {
        const fs::path from = withSuffix(file, companion);
        if (present(from)) fs::rename(from, withSuffix(target, companion), error);
    }
    fs::rename(file, target, error);
    if (error) {
        spdlog::warn("Could not move the damaged {} aside: {}", file.string(), error.message());
        return {};
    }
    return target;
}

// The length is passed because a string_view need not end in a null character. SQLITE_TRANSIENT
// makes SQLite take its own copy, so `text` need not outlive the call.
void bindText(sqlite3_stmt* statement, int index, std::string_view text) {
    sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

}  // namespace

// Does not fail when the folder is unusable: the store then runs without a connection, getters
// return what was set during this run or the fallback, and save() reports false.
PreferencesStore::PreferencesStore(const fs::path& dataFolder) : file_(dataFolder / fileName) {
    std::error_code error;
    fs::create_directories(dataFolder, error);
    if (error || !fs::is_directory(dataFolder)) {
        spdlog::warn("Preferences: the data folder {} cannot be used ({}); nothing will be saved this run",
                     dataFolder.string(), error ? error.message() : "it is not a folder");
        return;
    }
    if (lockFolder())
        open();
    else
        openForReading();
}

// Changes still in pending_ are not written here, so save() has to be called before. The lock is
// given up last, after the connection is closed, so that another copy of the game cannot start on
// the file while this one still has it open.
PreferencesStore::~PreferencesStore() {
    statements_.reset();
    db_.reset();
    if (lock_ >= 0) ::close(lock_);
}

// Returns false only when another process holds the lock. When the lock cannot be made or taken
// for a different reason, the answer is true and the game goes on without that protection.
bool PreferencesStore::lockFolder() {
    // A lock of the process (fcntl), which the kernel drops when the game ends however it ends, so that a killed
    // game never leaves the folder locked. Two stores of one process share it: only another process is kept out.
    const fs::path lockFile = withSuffix(file_, lockSuffix);
    // The descriptor stays open in lock_ for the life of the store, because closing it drops the
    // lock.
    lock_ = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (lock_ < 0) {
        // Where no lock can be made, nothing can be written either, and opening for writing says so by itself.
        spdlog::warn("Preferences: {} cannot be made ({}); a second copy of the game would not be noticed",
                     lockFile.string(), std::strerror(errno));
        return true;
    }
    // The braces set l_start and l_len to 0, and a length of 0 means up to the end of the file, so
    // the lock covers the whole of it, even while it is empty.
    struct flock lock {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    // F_SETLK answers at once instead of waiting for the other process. POSIX lets a conflicting
    // lock be reported as either EACCES or EAGAIN, so both mean that another copy is running.
    if (::fcntl(lock_, F_SETLK, &lock) == 0) return true;
    if (errno == EACCES || errno == EAGAIN) return false;
    spdlog::warn("Preferences: {} cannot be locked ({}); a second copy of the game would not be noticed",
                 lockFile.string(), std::strerror(errno));
    return true;
}

void PreferencesStore::openForReading() {
    // Set before the early return below, so that save() refuses to write whether or not there was
    // a file to read.
    secondCopy_ = true;
    spdlog::warn(
        "Preferences: another copy of the game is using {}; this copy reads the saves as they stand and "
        "saves nothing",
        file_.parent_path().string());
    std::error_code error;
    if (!present(file_) || fs::is_directory(file_, error)) return;
    std::string problem;
    db_ = SqliteConnection::open(file_, false, problem);
    if (!db_ || !loadValues())
        spdlog::warn("Preferences: {} could not be read ({}); this copy starts from no saves", file_.string(),
                     db_ ? db_->lastError() : problem);
    db_.reset();  // read once: the other copy goes on writing
}

// Called when the save file itself is missing, before a new or restored one is made under its
// name, since SQLite would take a log lying beside it for its own. Each leftover is moved as a
// file in its own right, so "X-wal" becomes "X-wal.damaged-" and the time stamp.
void PreferencesStore::setAsideLeftovers() {
    for (const char* companion : {"-wal", "-shm"}) {
        const fs::path leftover = withSuffix(file_, companion);
        if (!present(leftover)) continue;
        const fs::path movedTo = moveAside(leftover);
        spdlog::warn("Preferences: {} was left without its save file; it was moved to {}", leftover.string(),
                     movedTo.empty() ? "nowhere" : movedTo.filename().string());
    }
}

// The connection is closed again on every path, so even after a successful load save() finds no
// open file and returns false, and the copy is not written to.
void PreferencesStore::readLastGood() {
    // The file is left alone (it may be whole, only out of reach): this run goes on from the copy, in memory.
    const fs::path lastGood = withSuffix(file_, lastGoodSuffix);
    std::string error;
    if (!present(lastGood) || !(db_ = SqliteConnection::open(lastGood, false, error))) return;
    if (db_->check(error) == SqliteConnection::Health::Healthy && loadValues())
        spdlog::warn("Preferences: this run plays on from {}, the copy made at the last good start",
                     lastGood.filename().string());
    db_.reset();
}

// A query that fails gives false, the same as a file that has the table, so only a definite count
// of 0 can lead to the file being set aside.
bool PreferencesStore::holdsNoPreferences() {
    std::string count;
    std::string error;
    return db_->queryText("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = 'preferences'", count,
                          error) &&
           count == "0";
}

// Chooses between three outcomes: a usable connection to the existing, restored or new file; no
// connection but values read from the last good copy; or neither. Only damage, a folder in the
// file's place or a lost table gets the file moved away. A file that merely cannot be opened or
// read stays where it is.
void PreferencesStore::open() {
    std::string error;
    std::error_code notFolder;
    if (fs::is_directory(file_, notFolder)) {
        db_ = recoverDamaged("a folder stands in its place");
    } else if (!present(file_)) {
        setAsideLeftovers();
        if (present(withSuffix(file_, lastGoodSuffix))) {
            // A start killed while it put a damaged file aside, or a file lost: the copy takes its place, rather
            // than a new empty file whose own copy would take the place of the last good one.
            spdlog::warn("Preferences: {} is missing, though an earlier start left a copy of it", file_.string());
            db_ = restoreLastGood();
        }
    } else {
        db_ = SqliteConnection::open(file_, false, error);
        if (!db_) {
            spdlog::warn("Preferences: {} could not be opened ({}); nothing will be saved this run", file_.string(),
                         error);
            readLastGood();
            return;
        }
        switch (db_->check(error)) {
            case SqliteConnection::Health::Healthy:
                // Every start makes the table before anything else, so a file without it, where an earlier start
                // left a copy, was emptied (cut to nothing, say), not made new.
                if (holdsNoPreferences() && present(withSuffix(file_, lastGoodSuffix))) {
                    // The connection is closed before the file is renamed, so that SQLite is not
                    // left working on files that have moved.
                    db_.reset();
                    db_ = recoverDamaged("it holds no saved preferences, though an earlier start saved some");
                }
                break;
            case SqliteConnection::Health::Damaged:
                db_.reset();
                db_ = recoverDamaged(error);
                break;
            case SqliteConnection::Health::Unavailable:
                // Locked or unreadable is not damage: leave the file as it is for a later run.
                spdlog::warn("Preferences: {} could not be read ({}); nothing will be saved this run", file_.string(),
                             error);
                db_.reset();
                readLastGood();
                return;
        }
    }
    // Still null here when the file was missing with no copy to restore, or when recovery gave
    // nothing; a new empty file is then made.
    if (!db_) db_ = SqliteConnection::open(file_, true, error);
    if (!db_) {
        spdlog::warn("Preferences: {} could not be created ({}); nothing will be saved this run", file_.string(),
                     error);
        return;
    }
    // The order matters: loadValues() selects from the table that prepareTable() creates in a new
    // file.
    if (!prepareTable() || !loadValues()) {
        db_.reset();
        statements_.reset();
        return;
    }
    // Reached only after every row was read without error, so a file that fails to load never
    // replaces the last good copy.
    refreshLastGood();
}

// Null means that there is no restored file, and open() then tries to go on with an empty one.
std::unique_ptr<SqliteConnection> PreferencesStore::recoverDamaged(const std::string& problem) {
    const fs::path movedTo = moveAside(file_);
    if (movedTo.empty()) return nullptr;  // it stays where it is; opening it again below would fail the same way
    spdlog::warn("Preferences: {} was damaged ({}); it was moved to {}", file_.string(), problem,
                 movedTo.filename().string());
    return restoreLastGood();
}

std::unique_ptr<SqliteConnection> PreferencesStore::restoreLastGood() {
    const fs::path lastGood = withSuffix(file_, lastGoodSuffix);
    if (!present(lastGood)) {
        spdlog::warn("Preferences: no copy from an earlier start exists; starting with empty preferences");
        return nullptr;
    }
    std::string error;
    auto copy = SqliteConnection::open(lastGood, false, error);
    std::string copyProblem;
    if (!copy || copy->check(copyProblem) != SqliteConnection::Health::Healthy) {
        // Closed first, then moved rather than left in place, because refreshLastGood() later in
        // this start would rename a new copy over it.
        copy.reset();
        const fs::path copyMovedTo = moveAside(lastGood);
        spdlog::warn("Preferences: the copy from an earlier start is unusable too ({}){}; starting empty",
                     copyProblem.empty() ? error : copyProblem,
                     copyMovedTo.empty() ? "" : "; moved to " + copyMovedTo.filename().string());
        return nullptr;
    }
    auto restored = SqliteConnection::open(file_, true, error);
    if (!restored || !restored->restoreFrom(*copy, error)) {
        spdlog::warn("Preferences: the copy from an earlier start could not be restored ({}); starting empty", error);
        // The connection has to be closed before the half-made file is removed; open() then
        // creates a new one under the same name.
        restored.reset();
        std::error_code ignored;
        fs::remove(file_, ignored);  // a half-made file of ours, not the player's: the damaged one is aside
        return nullptr;
    }
    spdlog::warn(
        "Preferences: restored the copy made at the last good start; what was saved after it is only in "
        "the damaged file");
    return restored;
}

bool PreferencesStore::prepareTable() {
    std::string error;
    std::string mode;
    if (!db_->queryText("PRAGMA journal_mode=WAL", mode, error) || mode != "wal")
        spdlog::warn("Preferences: {} is not in write-ahead-log mode ({})", file_.string(),
                     error.empty() ? mode : error);
    // FULL makes SQLite sync the log at each commit, so a committed save survives a power cut. The
    // timeout lets a statement wait up to 250 ms for a lock before it fails. The value column has
    // no declared type, so SQLite stores text and integers as they are given: the text "12" stays
    // text, and loadValues() relies on that.
    if (!db_->exec("PRAGMA synchronous=FULL", error) || !db_->exec("PRAGMA busy_timeout=250", error) ||
        !db_->exec("CREATE TABLE IF NOT EXISTS preferences(key TEXT PRIMARY KEY, value)", error)) {
        spdlog::warn("Preferences: {} could not be prepared ({}); nothing will be saved this run", file_.string(),
                     error);
        return false;
    }
    statements_ = std::make_unique<Statements>();
    // Prepared after the table exists, because SQLite checks names and the conflict target while
    // compiling. A table from elsewhere without a unique key column is therefore found here and
    // not at the first save.
    statements_->upsert = db_->prepare(
        "INSERT INTO preferences(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = excluded.value",
        error);
    if (statements_->upsert) statements_->erase = db_->prepare("DELETE FROM preferences WHERE key = ?1", error);
    if (!statements_->upsert || !statements_->erase) {
        spdlog::warn("Preferences: {} has an unexpected layout ({}); nothing will be saved this run", file_.string(),
                     error);
        return false;
    }
    return true;
}

bool PreferencesStore::loadValues() {
    std::string error;
    SqliteConnection::Statement select = db_->prepare("SELECT key, value FROM preferences", error);
    if (!select) {
        spdlog::warn("Preferences: {} could not be read ({})", file_.string(), error);
        return false;
    }
    sqlite3_stmt* row = select.get();
    int stepped;
    while ((stepped = sqlite3_step(row)) == SQLITE_ROW) {
        const auto* keyText = reinterpret_cast<const char*>(sqlite3_column_text(row, 0));
        // The size is asked for after the text, as SQLite counts the bytes of the form last
        // fetched. Using it keeps null characters inside a key, and a NULL key becomes the empty
        // string.
        std::string key(keyText ? keyText : "", static_cast<std::size_t>(sqlite3_column_bytes(row, 0)));
        switch (sqlite3_column_type(row, 1)) {
            case SQLITE_INTEGER: values_[std::move(key)] = static_cast<long long>(sqlite3_column_int64(row, 1)); break;
            case SQLITE_TEXT: {
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, 1));
                values_[std::move(key)] =
                    std::string(text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(row, 1)));
                break;
            }
            // Such a row stays in the table but is missing from values_, so has() returns false
            // for it until the key is set.
            default: spdlog::warn("Preferences: the value of '{}' is neither text nor a whole number; ignored", key);
        }
    }
    if (stepped != SQLITE_DONE) {
        spdlog::warn("Preferences: {} could not be read ({})", file_.string(), db_->lastError());
        // Drops the rows read before the error, so that half a set of preferences is never taken
        // for the whole.
        values_.clear();
        return false;
    }
    return true;
}

// A failure is only logged: the store goes on with its open file and the previous copy stays. The
// partial file lies in the same folder, so the rename replaces the old copy in one step.
void PreferencesStore::refreshLastGood() {
    // Made beside the copy and renamed over it, so a crash while copying never spoils the previous copy.
    const fs::path lastGood = withSuffix(file_, lastGoodSuffix);
    const fs::path partial = withSuffix(lastGood, ".partial");
    std::string error;
    std::error_code renameError;
    if (db_->backupTo(partial, error)) {
        fs::rename(partial, lastGood, renameError);
        if (!renameError) return;
        error = renameError.message();
    }
    spdlog::warn("Preferences: the copy {} could not be refreshed ({})", lastGood.filename().string(), error);
    fs::remove(partial, renameError);
}

// The fallback also covers a key that holds a number: after setInt("a", 5), getString("a", "x")
// gives "x" although has("a") is true. No conversion is made.
std::string PreferencesStore::getString(std::string_view key, std::string_view fallback) const {
    const auto found = values_.find(key);
    if (found != values_.end())
        if (const auto* text = std::get_if<std::string>(&found->second)) return *text;
    return std::string(fallback);
}

long long PreferencesStore::getInt(std::string_view key, long long fallback) const {
    const auto found = values_.find(key);
    if (found != values_.end())
        if (const auto* number = std::get_if<long long>(&found->second)) return *number;
    return fallback;
}

bool PreferencesStore::has(std::string_view key) const { return values_.find(key) != values_.end(); }

// The first line copies the value and the second moves it, so they cannot change places. pending_
// keeps one entry per key, so of several changes to a key before a save only the last is written.
void PreferencesStore::setString(std::string_view key, std::string value) {
    values_.insert_or_assign(std::string(key), value);
    pending_.insert_or_assign(std::string(key), Value(std::move(value)));
}

void PreferencesStore::setInt(std::string_view key, long long value) {
    values_.insert_or_assign(std::string(key), value);
    pending_.insert_or_assign(std::string(key), Value(value));
}

void PreferencesStore::remove(std::string_view key) {
    const auto found = values_.find(key);
    if (found != values_.end()) values_.erase(found);
    // An empty optional stands for a deletion. It is noted even when values_ lacks the key, since
    // the table may hold a row that loadValues() ignored; deleting a row that is not there does no
    // harm.
    pending_.insert_or_assign(std::string(key), std::nullopt);
}

// Saves everything pending, including changes made earlier by the setters. On false the entries
// still count in memory and stay pending for the next save.
bool PreferencesStore::commit(std::initializer_list<Entry> entries) {
    for (const Entry& entry : entries) {
        values_.insert_or_assign(entry.key, entry.value);
        pending_.insert_or_assign(entry.key, entry.value);
    }
    return save();
}

bool PreferencesStore::save() {
    // Nothing to write counts as success, even when no file is open.
    if (pending_.empty()) return true;
    if (secondCopy_) {
        if (!toldNotSaved_)
            spdlog::warn("Preferences: changes are not saved: another copy of the game holds {}", file_.string());
        toldNotSaved_ = true;
        return false;
    }
    if (!db_) {
        spdlog::warn("Preferences: {} change(s) not saved: no save file is open this run", pending_.size());
        return false;
    }
    std::string error;
    if (write(error)) {
        pending_.clear();
        return true;
    }
    // SQLite ends the transaction by itself after some errors, and a failed BEGIN never starts
    // one; ROLLBACK would then be an error of its own.
    if (db_->inTransaction()) {
        std::string ignored;
        db_->exec("ROLLBACK", ignored);
    }
    spdlog::warn(
        "Preferences: {} change(s) not saved to {} ({}); the earlier saves are kept, and the changes are tried "
        "again at the next save",
        pending_.size(), file_.string(), error);
    return false;
}

// Makes all pending changes or none: if the third of three fails, save() rolls back the first two
// and all three stay in pending_.
bool PreferencesStore::write(std::string& error) {
    // IMMEDIATE takes the write lock at the start, so a busy database is reported before any
    // change is made.
    if (!db_->exec("BEGIN IMMEDIATE", error)) return false;
    for (const auto& [key, value] : pending_) {
        sqlite3_stmt* statement = value ? statements_->upsert.get() : statements_->erase.get();
        bindText(statement, 1, key);
        if (value) {
            if (const auto* text = std::get_if<std::string>(&*value))
                bindText(statement, 2, *text);
            else
                sqlite3_bind_int64(statement, 2, std::get<long long>(*value));
        }
        const int stepped = sqlite3_step(statement);
        // Reset and cleared before the result is looked at, so that after a failure too the shared
        // statement is ready for the next save and keeps no old values.
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
        if (stepped != SQLITE_DONE) {
            error = db_->lastError();
            return false;
        }
    }
    return db_->exec("COMMIT", error);
}

}  // namespace zarn
