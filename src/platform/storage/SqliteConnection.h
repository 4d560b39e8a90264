#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace zarn {

/// One open SQLite database file, for the stores of this folder. Wraps only what they need: statements with bound
/// parameters, the integrity check, and copies made with SQLite's backup API. Errors come back as text for the log.
class SqliteConnection {
public:
    /// What an integrity check found.
    enum class Health {
        Healthy,      ///< readable and consistent
        Damaged,      ///< not a database, or its pages are inconsistent: the file itself is bad
        Unavailable,  ///< could not be read for another reason (locked, no permission, I/O): the file may be fine
    };

    /// A prepared statement; reset after each use by its owner.
    class Statement {
    public:
        Statement() = default;
        Statement(Statement&& other) noexcept : statement_(other.statement_) { other.statement_ = nullptr; }
        Statement& operator=(Statement&& other) noexcept;
        ~Statement();

        explicit operator bool() const { return statement_ != nullptr; }
        sqlite3_stmt* get() const { return statement_; }

    private:
        friend class SqliteConnection;
        explicit Statement(sqlite3_stmt* statement) : statement_(statement) {}
        sqlite3_stmt* statement_ = nullptr;
    };

    /// Opens `file`, creating it when `create` is set. Null on failure, with the reason in `error`.
    static std::unique_ptr<SqliteConnection> open(const std::filesystem::path& file, bool create, std::string& error);
    ~SqliteConnection();
    SqliteConnection(const SqliteConnection&) = delete;
    SqliteConnection& operator=(const SqliteConnection&) = delete;

    /// Runs SQL that takes no parameters and returns no rows of interest.
    bool exec(const char* sql, std::string& error);
    /// The first column of the first row of `sql` as text (empty when there is none).
    bool queryText(const char* sql, std::string& result, std::string& error);
    Statement prepare(const char* sql, std::string& error);

    /// Runs SQLite's quick integrity check; `problem` says what was wrong.
    Health check(std::string& problem);
    /// Writes a complete copy of this database to `file` (replacing it) with the backup API, as a plain database
    /// file without a write-ahead log.
    bool backupTo(const std::filesystem::path& file, std::string& error);
    /// Overwrites this database with a complete copy of `source`.
    bool restoreFrom(SqliteConnection& source, std::string& error);

    bool inTransaction() const;
    std::string lastError() const;
    sqlite3* handle() const { return db_; }

private:
    explicit SqliteConnection(sqlite3* db) : db_(db) {}
    sqlite3* db_;
};

}  // namespace zarn
