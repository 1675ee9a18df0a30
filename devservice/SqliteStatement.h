/*
 * Prepares SQL in the constructor, takes values by index from 1, steps through rows and reads
 * columns by index from 0; the destructor finalizes, so the connection has to outlive the object.
 */
#pragma once

// A prepared SQLite statement that finalizes itself; values are always bound,
// never spliced into the SQL text.

#include <sqlite3.h>

#include <string>

namespace devservice {

struct SqliteStatement {
    sqlite3_stmt* stmt = nullptr;
    // A failed prepare leaves stmt null, and step() then returns neither SQLITE_ROW nor
    // SQLITE_DONE.
    SqliteStatement(sqlite3* db, const std::string& sql) { sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr); }
    ~SqliteStatement() { sqlite3_finalize(stmt); }
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    void bind(int index, const std::string& value)
    {
        // SQLITE_TRANSIENT makes SQLite copy the text, so value may be a temporary.
        sqlite3_bind_text(stmt, index, value.c_str(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
    }
    void bind(int index, long long value) { sqlite3_bind_int64(stmt, index, value); }
    int step() { return sqlite3_step(stmt); }
    std::string text(int index) const { return column(stmt, index); }

    static std::string column(sqlite3_stmt* s, int index)
    {
        const auto* text = sqlite3_column_text(s, index);
        return text ? std::string(reinterpret_cast<const char*>(text)) : std::string();
    }
};

} // namespace devservice
