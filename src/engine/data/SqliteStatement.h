#pragma once
// A prepared SQLite statement, compiled once and reused: bind parameters, step, read columns, reset.
#include <cstdint>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class SqliteStatement {
public:
    SqliteStatement() = default;
    ~SqliteStatement() { Finalize(); }
    SqliteStatement(SqliteStatement&& other) noexcept : stmt_(other.stmt_) { other.stmt_ = nullptr; }
    SqliteStatement& operator=(SqliteStatement&& other) noexcept;
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    /// Compiles `sql` on `db` for repeated use; returns the SQLite result code (SQLITE_OK on success).
    int Prepare(sqlite3* db, const char* sql);
    /// Frees the compiled statement; it must be finalized before its connection closes.
    void Finalize();
    /// True between a successful Prepare and Finalize.
    bool IsPrepared() const { return stmt_ != nullptr; }

    /// Bind a value to parameter `index` (1-based); return the SQLite result code.
    /// BindText does not copy: `text` must stay alive until Reset.
    int BindText(int index, std::string_view text);
    int BindInt64(int index, std::int64_t value);
    int BindDouble(int index, double value);
    int BindNull(int index);

    /// Runs one step: SQLITE_ROW (a row is readable), SQLITE_DONE, or an error code.
    int Step();
    /// Resets the statement and clears its bindings, ready for the next use; ends its implicit transaction.
    void Reset();

    /// Read column `col` (0-based) of the current row; valid only after Step returned SQLITE_ROW.
    int ColumnType(int col) const;
    std::int64_t ColumnInt64(int col) const;
    double ColumnDouble(int col) const;
    std::string ColumnText(int col) const;

    /// Resets the statement when the scope ends, so every return path leaves it ready for reuse and
    /// releases the bound text.
    class ResetGuard {
    public:
        explicit ResetGuard(SqliteStatement& statement) : statement_(statement) {}
        ~ResetGuard() { statement_.Reset(); }
        ResetGuard(const ResetGuard&) = delete;
        ResetGuard& operator=(const ResetGuard&) = delete;

    private:
        SqliteStatement& statement_;
    };

private:
    sqlite3_stmt* stmt_ = nullptr;
};

} // namespace engine
