/*
 * Keeps users and their login sessions in SQLite, in a file or in memory. Users are found or
 * created by e-mail address or mobile number, and issueToken() gives them a bearer token that
 * userForToken() later maps back to an id. The token is stored twice: the latest on the user's
 * row, and one row a login in sessions. Methods that touch the database lock mutex_, and several
 * call each other while holding it, so it has to be recursive. When the database could not be
 * opened, db_ is null and they return empty results.
 */
#include "UserStore.h"

#include "ServiceCipher.h"

#include <sqlite3.h>

#include <algorithm>
#include <array>

namespace devservice {

namespace {
// Both the list of columns that may be set and the column order user() reads by. Each name has to
// exist in the users table, and "id" is left out so that setField() cannot change it.
constexpr std::array kFields = {"first_name", "middle_name", "last_name",     "email",
                                "mobile",     "gender",      "date_of_birth", "token"};

std::string trimmed(const std::string& text)
{
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
        return {};
    // For "  a@b " first is 2 and the last kept position is 4, so the length is 4 - 2 + 1 = 3.
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

struct Statement {
    sqlite3_stmt* stmt = nullptr;
    Statement(sqlite3* db, const std::string& sql) { sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr); }
    ~Statement() { sqlite3_finalize(stmt); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    void bind(int index, const std::string& value)
    {
        // SQLite takes its own copy of the text here, so the caller's string need not outlive the
        // call.
        sqlite3_bind_text(stmt, index, value.c_str(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
    }
    static std::string column(sqlite3_stmt* s, int index)
    {
        const auto* text = sqlite3_column_text(s, index);
        return text ? std::string(reinterpret_cast<const char*>(text)) : std::string();
    }
};
} // namespace

UserStore::UserStore(const std::string& path)
{
    const std::string name = path.empty() ? std::string(":memory:") : path;
    if (sqlite3_open_v2(name.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                        nullptr) != SQLITE_OK) {
        // SQLite usually hands back a handle even when opening fails, and it still has to be
        // closed.
        sqlite3_close(db_);
        db_ = nullptr;
        return;
    }
    // Ids start at 1001 so they look like the real service's.
    const bool ok = exec("CREATE TABLE IF NOT EXISTS users ("
                         "id INTEGER PRIMARY KEY AUTOINCREMENT, first_name TEXT NOT NULL DEFAULT '',"
                         "middle_name TEXT NOT NULL DEFAULT '', last_name TEXT NOT NULL DEFAULT '',"
                         "email TEXT NOT NULL DEFAULT '', mobile TEXT NOT NULL DEFAULT '',"
                         "gender TEXT NOT NULL DEFAULT '', date_of_birth TEXT NOT NULL DEFAULT '',"
                         "token TEXT NOT NULL DEFAULT '')") &&
                    // One row a login: logging in again elsewhere leaves earlier sessions alive.
                    exec("CREATE TABLE IF NOT EXISTS sessions (token TEXT PRIMARY KEY, user_id INTEGER NOT NULL)") &&
                    exec("INSERT INTO sqlite_sequence(name, seq) SELECT 'users', 1000 "
                         "WHERE NOT EXISTS (SELECT 1 FROM sqlite_sequence WHERE name = 'users')");
    // The steps run in order and stop at the first failure: sqlite_sequence exists only once a
    // table with AUTOINCREMENT has been created. Its row is added only when absent, so reopening a
    // file does not reset the ids.
    if (!ok) {
        sqlite3_close(db_);
        db_ = nullptr;
    }
}

UserStore::~UserStore()
{
    sqlite3_close(db_);
}

bool UserStore::isField(const std::string& field)
{
    return std::find(kFields.begin(), kFields.end(), field) != kFields.end();
}

bool UserStore::isEmailAddress(const std::string& emailOrMobile)
{
    return emailOrMobile.find('@') != std::string::npos;
}

bool UserStore::exec(const std::string& sql)
{
    return sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
}

// Gives the first column of the first row, or nullopt when there is none. b is bound only when
// binds is above 1. Ids are bound as text; the INTEGER affinity of the id columns makes "1001"
// match 1001.
std::optional<std::string> UserStore::queryText(const std::string& sql, const std::string& a, const std::string& b,
                                                int binds) const
{
    std::lock_guard lock(mutex_);
    if (!db_)
        return std::nullopt;
    Statement s(db_, sql);
    s.bind(1, a);
    if (binds > 1)
        s.bind(2, b);
    if (sqlite3_step(s.stmt) != SQLITE_ROW)
        return std::nullopt;
    return Statement::column(s.stmt, 0);
}

std::optional<std::string> UserStore::findByAddress(const std::string& emailOrMobile) const
{
    const std::string address = trimmed(emailOrMobile);
    if (address.empty())
        return std::nullopt;
    // E-mail addresses match whatever their ASCII case, mobile numbers only exactly. If several
    // users share an address, the lowest id wins.
    if (isEmailAddress(address))
        return queryText("SELECT id FROM users WHERE lower(email) = lower(?1) ORDER BY id LIMIT 1", address);
    return queryText("SELECT id FROM users WHERE mobile = ?1 ORDER BY id LIMIT 1", address);
}

std::string UserStore::ensure(const std::string& emailOrMobile)
{
    // Held across both the search and the insert, so two first logins at once through this store
    // cannot create the same user twice. It also keeps another insert from changing the row id
    // read at the end.
    std::lock_guard lock(mutex_);
    if (auto id = findByAddress(emailOrMobile))
        return *id;
    const std::string address = trimmed(emailOrMobile);
    if (!db_ || address.empty())
        return {};
    Statement s(db_, isEmailAddress(address) ? "INSERT INTO users(email) VALUES (?1)"
                                             : "INSERT INTO users(mobile) VALUES (?1)");
    s.bind(1, address);
    if (sqlite3_step(s.stmt) != SQLITE_DONE)
        return {};
    return std::to_string(sqlite3_last_insert_rowid(db_));
}

// Does not look for duplicates; otherUserWith() answers that separately.
bool UserStore::setField(const std::string& userId, const std::string& field, const std::string& value)
{
    if (!isField(field))
        return false;
    std::lock_guard lock(mutex_);
    if (!db_)
        return false;
    // The column name comes from the fixed list above, never from a request.
    Statement s(db_, "UPDATE users SET " + field + " = ?1 WHERE id = ?2");
    s.bind(1, value);
    s.bind(2, userId);
    // An update that matches no row still ends in SQLITE_DONE, so the change count is what reveals
    // an unknown id. Writing the value already stored counts as a change.
    return sqlite3_step(s.stmt) == SQLITE_DONE && sqlite3_changes(db_) == 1;
}

nlohmann::json UserStore::user(const std::string& userId) const
{
    std::lock_guard lock(mutex_);
    if (!db_)
        return nullptr;
    std::string sql = "SELECT id";
    for (const char* f : kFields)
        sql += std::string(", ") + f;
    Statement s(db_, sql + " FROM users WHERE id = ?1");
    s.bind(1, userId);
    if (sqlite3_step(s.stmt) != SQLITE_ROW)
        return nullptr;
    nlohmann::json record = {{"id", Statement::column(s.stmt, 0)}};
    // Column 0 is the id, so field i is in column i + 1: "email", at index 3, is read from column
    // 4.
    for (size_t i = 0; i < kFields.size(); ++i)
        record[kFields[i]] = Statement::column(s.stmt, static_cast<int>(i) + 1);
    return record;
}

std::optional<std::string> UserStore::otherUserWith(const std::string& field, const std::string& value,
                                                    const std::string& userId) const
{
    // Unset columns hold '', so a blank value would match other users who never filled in the
    // field.
    if (!isField(field) || trimmed(value).empty())
        return std::nullopt;
    const std::string column = field == "email" ? "lower(email)" : field;
    const std::string param = field == "email" ? "lower(?1)" : "?1";
    return queryText("SELECT id FROM users WHERE " + column + " = " + param + " AND id <> ?2 LIMIT 1", value, userId,
                     2);
}

std::string UserStore::issueToken(const std::string& userId)
{
    std::lock_guard lock(mutex_);
    const std::string fresh = cipher::randomHex(32);
    // Comes first because it fails for an unknown user, and then no session row is added.
    if (!setField(userId, "token", fresh))
        return {};
    Statement add(db_, "INSERT INTO sessions(token, user_id) VALUES (?1, ?2)");
    add.bind(1, fresh);
    add.bind(2, userId);
    if (sqlite3_step(add.stmt) != SQLITE_DONE)
        return {};
    // A user's oldest sessions end once there are more than a few.
    Statement prune(db_, "DELETE FROM sessions WHERE user_id = ?1 AND rowid NOT IN "
                         "(SELECT rowid FROM sessions WHERE user_id = ?1 ORDER BY rowid DESC LIMIT " +
                             std::to_string(kSessionsPerUser) + ")");
    prune.bind(1, userId);
    sqlite3_step(prune.stmt);
    return fresh;
}

// Returns the user's latest token and issues one only if none is set, so repeated calls do not add
// sessions. An unknown user gives "".
std::string UserStore::token(const std::string& userId)
{
    std::lock_guard lock(mutex_);
    const auto current = queryText("SELECT token FROM users WHERE id = ?1", userId);
    if (!current)
        return {};
    return current->empty() ? issueToken(userId) : *current;
}

std::optional<std::string> UserStore::userForToken(const std::string& token) const
{
    // Users who have not logged in hold an empty token, so without this check an empty bearer
    // would match one of them.
    if (token.empty())
        return std::nullopt;
    // A token set directly on the user (tests, older stores) counts as a session too.
    return queryText("SELECT user_id FROM sessions WHERE token = ?1 UNION SELECT id FROM users WHERE token = ?1",
                     token);
}

} // namespace devservice
