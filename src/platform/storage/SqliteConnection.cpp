/*
 * Wraps one SQLite connection and its prepared statements so that each handle is released by its
 * owner's destructor. Failures come back as a false, null or empty result with the reason in a
 * string the caller passes, and no SQLite error is thrown. A connection starts in `open`, and the
 * health check, queries and whole-database copies then work on that handle. Statements borrow the
 * connection, so they must be gone before it closes.
 */
#include "platform/storage/SqliteConnection.h"

#include <sqlite3.h>

namespace zarn {

namespace {

bool isDamage(int code) {
    // Extended codes keep the primary code in their low byte: SQLITE_CORRUPT_INDEX is 779, and 779
    // & 0xFF gives 11, SQLITE_CORRUPT.
    const int primary = code & 0xFF;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

// Copies every page of `source` into `destination` in one step.
bool copyDatabase(sqlite3* source, sqlite3* destination, std::string& error) {
    sqlite3_backup* backup = sqlite3_backup_init(destination, "main", source, "main");
    if (!backup) {
        error = sqlite3_errmsg(destination);
        return false;
    }
    const int stepped = sqlite3_backup_step(backup, -1);
    // Finishing releases the backup whatever the step returned. Both results are tested because a
    // step stopped by a busy or locked database can still finish with SQLITE_OK.
    const int finished = sqlite3_backup_finish(backup);
    if (stepped != SQLITE_DONE || finished != SQLITE_OK) {
        error = sqlite3_errmsg(destination);
        return false;
    }
    return true;
}

}  // namespace

SqliteConnection::Statement& SqliteConnection::Statement::operator=(Statement&& other) noexcept {
    if (this != &other) {
        // Frees the statement held so far, which may be null, before taking over the other one;
        // clearing the source keeps it from being finalized twice.
        sqlite3_finalize(statement_);
        statement_ = other.statement_;
        other.statement_ = nullptr;
    }
    return *this;
}

SqliteConnection::Statement::~Statement() { sqlite3_finalize(statement_); }

std::unique_ptr<SqliteConnection> SqliteConnection::open(const std::filesystem::path& file, bool create,
                                                         std::string& error) {
    sqlite3* db = nullptr;
    const int flags = SQLITE_OPEN_READWRITE | (create ? SQLITE_OPEN_CREATE : 0) | SQLITE_OPEN_NOMUTEX;
    const int opened = sqlite3_open_v2(file.c_str(), &db, flags, nullptr);
    if (opened != SQLITE_OK) {
        // SQLite usually hands out a connection even when opening fails, so the message is copied
        // from it before it is closed. The handle is null only when none could be allocated.
        error = db ? sqlite3_errmsg(db) : sqlite3_errstr(opened);
        sqlite3_close(db);
        return nullptr;
    }
    sqlite3_extended_result_codes(db, 1);
    // Another copy of the game may be writing for a moment: wait for it rather than take the file for unreadable.
    sqlite3_busy_timeout(db, 250);
    return std::unique_ptr<SqliteConnection>(new SqliteConnection(db));
}

// `sqlite3_close` refuses with SQLITE_BUSY while a statement is unfinalized, which would leave the
// connection open.
SqliteConnection::~SqliteConnection() { sqlite3_close(db_); }

bool SqliteConnection::exec(const char* sql, std::string& error) {
    char* message = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &message) == SQLITE_OK) return true;
    error = message ? message : sqlite3_errmsg(db_);
    sqlite3_free(message);
    return false;
}

bool SqliteConnection::queryText(const char* sql, std::string& result, std::string& error) {
    Statement statement = prepare(sql, error);
    if (!statement) return false;
    // Only the first column of the first row is read. A NULL value and a result without rows both
    // give an empty string and true.
    const int stepped = sqlite3_step(statement.get());
    if (stepped == SQLITE_ROW) {
        const auto* text = sqlite3_column_text(statement.get(), 0);
        result = text ? reinterpret_cast<const char*>(text) : "";
        return true;
    }
    if (stepped == SQLITE_DONE) {
        result.clear();
        return true;
    }
    error = sqlite3_errmsg(db_);
    return false;
}

SqliteConnection::Statement SqliteConnection::prepare(const char* sql, std::string& error) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db_, sql, -1, &statement, nullptr) != SQLITE_OK) {
        error = sqlite3_errmsg(db_);
        sqlite3_finalize(statement);
        return {};
    }
    return Statement(statement);
}

SqliteConnection::Health SqliteConnection::check(std::string& problem) {
    sqlite3_stmt* statement = nullptr;
    int code = sqlite3_prepare_v2(db_, "PRAGMA quick_check", -1, &statement, nullptr);
    std::string report;
    if (code == SQLITE_OK) {
        while ((code = sqlite3_step(statement)) == SQLITE_ROW) {
            const auto* text = sqlite3_column_text(statement, 0);
            if (!report.empty()) report += "; ";
            report += text ? reinterpret_cast<const char*>(text) : "";
        }
        // Running out of rows is the normal end, so from here on any code but SQLITE_OK means the
        // check itself failed.
        if (code == SQLITE_DONE) code = SQLITE_OK;
    }
    if (code != SQLITE_OK) problem = sqlite3_errmsg(db_);
    sqlite3_finalize(statement);
    // A busy or unreadable file is reported as unavailable, not as damaged.
    if (code != SQLITE_OK) return isDamage(code) ? Health::Damaged : Health::Unavailable;
    if (report != "ok") {
        problem = report.empty() ? "the integrity check gave no answer" : report;
        return Health::Damaged;
    }
    return Health::Healthy;
}

bool SqliteConnection::backupTo(const std::filesystem::path& file, std::string& error) {
    std::unique_ptr<SqliteConnection> destination = open(file, true, error);
    if (!destination) return false;
    if (!copyDatabase(db_, destination->db_, error)) return false;
    // The copy carries the source's write-ahead-log mode; a copy kept aside is better as one self-contained file.
    return destination->exec("PRAGMA journal_mode=DELETE", error);
}

bool SqliteConnection::restoreFrom(SqliteConnection& source, std::string& error) {
    return copyDatabase(source.db_, db_, error);
}

// Autocommit is off from BEGIN until COMMIT or ROLLBACK. Asking SQLite also covers errors after
// which it rolls back by itself.
bool SqliteConnection::inTransaction() const { return sqlite3_get_autocommit(db_) == 0; }

std::string SqliteConnection::lastError() const { return sqlite3_errmsg(db_); }

}  // namespace zarn
