/*
 * Owns one sqlite3_stmt handle and forwards binding, stepping and column reads to the SQLite C
 * API. A caller prepares once, then repeats bind, step, read and reset, checking the result codes
 * that are passed back unchanged. A null stmt_ means nothing is compiled, and Finalize and Reset
 * then do nothing.
 */
#include "engine/data/SqliteStatement.h"

#include <sqlite3.h>

namespace engine {

SqliteStatement& SqliteStatement::operator=(SqliteStatement&& other) noexcept {
    if (this != &other) {
        // Frees the statement held so far, which would leak once stmt_ is overwritten. The
        // self-check above keeps a self-move from destroying the handle.
        Finalize();
        stmt_ = other.stmt_;
        other.stmt_ = nullptr;
    }
    return *this;
}

int SqliteStatement::Prepare(sqlite3* db, const char* sql) {
    Finalize();
    // The -1 makes SQLite read sql up to its terminating zero. On a compile error SQLite sets
    // stmt_ to null, so IsPrepared stays false.
    return sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &stmt_, nullptr);
}

void SqliteStatement::Finalize() {
    if (stmt_ != nullptr) {
        sqlite3_finalize(stmt_);
        stmt_ = nullptr;
    }
}

int SqliteStatement::BindText(int index, std::string_view text) {
    // A zero-length view may carry a null pointer, which SQLite would store as NULL instead of "".
    const char* data = text.empty() ? "" : text.data();
    return sqlite3_bind_text64(stmt_, index, data, text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

int SqliteStatement::BindInt64(int index, std::int64_t value) {
    return sqlite3_bind_int64(stmt_, index, value);
}

int SqliteStatement::BindDouble(int index, double value) {
    return sqlite3_bind_double(stmt_, index, value);
}

int SqliteStatement::BindNull(int index) {
    return sqlite3_bind_null(stmt_, index);
}

int SqliteStatement::Step() {
    return sqlite3_step(stmt_);
}

void SqliteStatement::Reset() {
    if (stmt_ != nullptr) {
        sqlite3_reset(stmt_);
        // sqlite3_reset alone keeps the bound values. Clearing them drops the text pointers, and a
        // parameter not bound again reads as NULL.
        sqlite3_clear_bindings(stmt_);
    }
}

int SqliteStatement::ColumnType(int col) const {
    return sqlite3_column_type(stmt_, col);
}

std::int64_t SqliteStatement::ColumnInt64(int col) const {
    return sqlite3_column_int64(stmt_, col);
}

double SqliteStatement::ColumnDouble(int col) const {
    return sqlite3_column_double(stmt_, col);
}

std::string SqliteStatement::ColumnText(int col) const {
    // sqlite3_column_bytes must follow sqlite3_column_text: it reports the size of that conversion.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, col));
    const int bytes = sqlite3_column_bytes(stmt_, col);
    return text == nullptr ? std::string() : std::string(text, static_cast<std::size_t>(bytes));
}

} // namespace engine
